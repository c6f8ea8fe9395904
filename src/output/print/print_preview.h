// Shows one page at a time as it will lie on the paper. Its dialog owns it.
#pragma once

#include "output/print/print_job.h"
#include "platform/async/async.h"

#include <QImage>
#include <QWidget>

namespace pavilune {

class PrintPreview : public QWidget {
    Q_OBJECT

public:
    /// The note's paper, on which its pages lie.
    explicit PrintPreview(const PaperSettings& notePaper) : _notePaper(notePaper) {}

    /// Only the proportions count.
    void SetPaper(QSizeF paper);
    /// The picture is read on a worker. An empty path gives an empty sheet.
    void SetPage(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Task<> LoadAsync();
    PrintedPage PageFor(QSizeF sheet);

    const PaperSettings _notePaper;
    QSizeF _paper;
    QString _path;
    bool _loading = false;
    PrintedPage _page;
    /// The picture at the size at which it was last painted.
    QImage _scaled;
    QString _failure;
};

} // namespace pavilune
