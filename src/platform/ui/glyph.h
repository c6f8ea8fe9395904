// Every icon of the program, by meaning. Each is drawn in one colour that follows the theme and the state of its
// button. To add one, add a row to the table in glyph.cpp.
#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

namespace pavilune {

enum class Glyph {
    // Getting around
    Menu,
    More,
    Back,
    Forward,
    Up,
    Down,
    Close,
    Check,
    Add,
    Search,
    Refresh,
    Settings,
    Help,
    FullScreen,
    ExitFullScreen,
    Link,

    // Editing
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Clone,
    Delete,
    Edit,
    Rename,
    Reset,

    // Notes and files
    Gallery,
    NewNote,
    Folder,
    NewFolder,
    OpenFolder,
    NewProject,
    Project,
    Save,
    Import,
    Insert,
    Export,
    Pdf,
    Mail,
    Share,
    Print,
    Move,
    Merge,
    Picture,
    Camera,
    SwitchCamera,
    Log,
    SmallThumbnails,
    MediumThumbnails,

    // Pages
    AddPage,
    Paper,
    Portrait,
    Landscape,
    Color,
    NewLine,

    // Tools
    Eraser,
    PointEraser,
    SmallDot,
    MediumDot,
    LargeDot,
    Lasso,
    SelectRectangle,
    OnePageSpacing,
    TwoPagesSpacing,
    Ruler,
    Protractor,
    Hand,
    Freehand,
    InkToShape,
    InkToShapeAndLine,
    Text,
    Recognize,

    // Text
    Bold,
    Italic,
    Underline,
    Strikethrough,
    FontLarger,
    FontSmaller,
    Bullets,
    Numbering,
    Indent,
    Outdent,
    TextLeft,
    TextCenter,
    TextRight,

    // Arranging
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignTop,
    AlignMiddle,
    AlignBottom,
    DistributeHorizontally,
    DistributeVertically,

    Count
};

/// In the theme's colours, or always in `color` when that is valid.
QIcon GlyphIcon(Glyph glyph, const QColor& color = {});

/// The same for an icon that code draws, in any opaque colour, into a square of Metrics::Icon units.
QIcon DrawnIcon(std::function<void(QPainter&)> draw, const QColor& color = {});

} // namespace pavilune
