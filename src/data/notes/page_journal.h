// Makes a change to many page files happen whole or not at all, wherever the program is cut off.
//
// A journal is a hidden folder with a plan and one slot for each step. New pages are written into their slots, and
// existing ones are parked in theirs. Renaming the plan commits it. Then each slot goes to its target. So a page is
// always exactly one file, and recovery only has to empty the slots: backwards before the commit, forwards after it.
// Nothing is ever renamed over another file. PageChange owns a journal and drives it, from one thread at a time.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pavilune {

class PageJournal {
public:
    struct Step {
        /// Empty for a new page.
        QString from;
        /// Empty for a page that goes to the trash.
        QString to;
        /// What a new page is a copy of. Without it the page is empty.
        QString original;
    };

    /// The journal's folder will be in `home`, which is where Recover has to look for it.
    PageJournal(const QString& home, std::vector<Step> steps);
    ~PageJournal();

    PageJournal(const PageJournal&) = delete;
    PageJournal& operator=(const PageJournal&) = delete;

    // In this order. Park and Place only rename; the others wait for the disk.
    void Prepare();
    void Park();
    void Commit();
    void Place();
    /// Never fails: the change has happened, and the next recovery clears up whatever is left.
    void Finish();
    /// After a failure of any of the first four. What it can't take back is left to the next recovery.
    void Undo();

    /// Where the file of a step is now.
    QString PathOf(size_t step) const { return _paths[step]; }

    /// Settles every journal in `home` that no running change owns, and returns the messages of those that resist.
    /// Safe to call on a worker.
    static QStringList Recover(const QString& home);

private:
    /// Opens a journal that was left behind.
    PageJournal(const QString& home, const QString& name);

    QString Slot(size_t step) const;
    void MoveStep(size_t step, const QString& to);
    void SyncFolders() const;
    void WritePlan() const;
    void ReadPlan();
    void Settle();
    void SettleSlot(size_t step);

    QString _home;
    QString _folder;
    std::vector<Step> _steps;
    std::vector<QString> _paths;
    bool _committed = false;
};

} // namespace pavilune
