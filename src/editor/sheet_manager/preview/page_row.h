// How a row of the page preview list looks: a small page on the note's paper, with its number beneath.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace pavilune::editor {

struct PageImage;

class PageRow {
public:
    static constexpr int PictureWidth = 150;

    enum class Mark {
        None,
        /// The page on screen, or the one that the menu is about.
        Current,
        /// These two are for multiple selection.
        Unchecked,
        Checked,
    };

    /// Both follow the open note's paper.
    static QSize PictureSize();
    static int Height();

    static QRect PictureRect(const QRect& row);
    /// Where the current row offers the menu.
    static QRect MenuButtonRect(const QRect& row);

    /// Stands in for pages without a picture.
    void SetPaper(const QImage& paper) { _paper = paper; }

    void Paint(QPainter& painter, const QRect& row, const PageImage& page, int number, Mark mark) const;
    void PaintPicture(QPainter& painter, const QRect& rect, const PageImage& page) const;

private:
    QImage _paper;
};

} // namespace pavilune::editor
