// Brings the paper of SettingsCurrent to the pages and the view, and holds the decoded custom picture that all pages
// share. SheetManager owns it.
#pragma once

#include "platform/async/async.h"

#include <QDateTime>
#include <QImage>
#include <QObject>

namespace pavilune::editor {

class SheetList;
class SheetScrollViewer;

class NotePaper : public QObject {
    Q_OBJECT

public:
    NotePaper(SheetList& list, SheetScrollViewer& scrollViewer);

    /// Size, colour, design and margin lines.
    void Apply();
    /// Whether the paper is the custom one, and its file is new or does not fit the page.
    bool NeedsCustomPaper() const;
    /// Then fits the file to the page and shows it, which changes every page. A failure is logged, and the pages keep
    /// the picture that they have.
    Task<> LoadCustomPaperAsync();
    void ForgetCustomPaper();

    QImage Thumbnail() const { return _thumbnail; }

signals:
    void Applied();

private:
    /// Tells one state of the custom paper's file from another.
    struct Source {
        QDateTime modified;
        qint64 bytes = 0;
        QSizeF pageSize;
        bool operator==(const Source&) const = default;
    };

    static Source CurrentSource();
    QImage PaperImage() const;

    SheetList& _list;
    SheetScrollViewer& _scrollViewer;
    QImage _customPaper;
    Source _source;
    QImage _thumbnail;
};

} // namespace pavilune::editor
