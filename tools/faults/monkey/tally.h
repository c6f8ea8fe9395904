// What the monkey has reached, as the program's own signals tell it. The monkey owns it.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace pavilune::faults {

class Tally : public QObject {
public:
    /// The editor must be there.
    Tally();

    void Count(const QString& group, const QString& what) { ++_counts[group][what]; }
    void Print() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListenToEditor();
    void OnShown(QWidget& widget);

    QMap<QString, QMap<QString, int>> _counts;
};

} // namespace pavilune::faults
