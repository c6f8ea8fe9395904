// What rich text keeps in Qt's character and block formats beyond their own properties, and the units that it is
// measured in. Only what RTF can store exactly is ever put there.
#pragma once

#include <QImage>
#include <QTextFormat>

#include <array>
#include <optional>

namespace pavilune {

/// Numbered as RTF numbers them.
enum class ListType { None = -1, Arabic, UpperRoman, LowerRoman, UpperLetter, LowerLetter, Bullet = 23 };

/// A paragraph's part in a list. Every paragraph has a level, which it keeps when it joins or leaves a list.
struct ListFormat {
    static constexpr int Levels = 9;

    ListType type = ListType::None;
    int level = 0;
    int start = 1; ///< The number of the first of the consecutive items that agree in all three fields.

    bool operator==(const ListFormat&) const = default;
};

/// Numbers the paragraphs of a text, given in order.
class ListCounter {
public:
    int Next(const ListFormat& list);

private:
    struct Item {
        ListFormat list;
        int number = 0;
    };
    std::array<Item, ListFormat::Levels> _lastItems;
};

/// A picture within the text. It is the format of an object replacement character. Its file is kept as it came,
/// whether it can be shown or not, and written back so.
struct InlinePicture {
    QByteArray file;
    /// The RTF words of its type, such as "\\pngblip".
    QString type;
    /// Its own size, in the units of its type: pixels for PNG and JPEG. Empty when unknown.
    QSize stored;
    /// As large as it may be shown, or a little larger. Null when it can't be shown, and then its place is marked.
    QImage image;
    /// False when the image is not all of it, or null.
    bool isWhole = true;
    QSizeF size;
};

/// A table's cell. Each row divides its width in its own way.
struct CellFormat {
    qreal rightEdge = 0; ///< From the left of the table.
    QColor fill;
};

namespace RichFormat {

constexpr qreal PixelsPerPoint = 96.0 / 72;
constexpr qreal TwipsPerPixel = 15;
constexpr qreal DefaultSize = 31;
/// Between the indent of a list item and its text, at the default size.
constexpr qreal MarkerRoom = 60;

/// Plain black text in the standard typeface and size.
QTextCharFormat Plain();
QFont DefaultFont();

/// A format that only sets the size: the nearest half point that can be stored.
QTextCharFormat Sized(qreal points);
/// The size that was asked of Sized(), so that many small steps of scaling add up.
qreal UnroundedSize(const QTextCharFormat& format);

/// A format that only sets the link; an empty address removes it.
QTextCharFormat Linked(const QString& address);

ListFormat ListOf(const QTextBlockFormat& format);
void SetList(QTextBlockFormat& format, const ListFormat& list);
/// Such as "3." or "iv.".
QString NumberText(ListType type, int number);

std::optional<InlinePicture> PictureOf(const QTextFormat& format);
void SetPicture(QTextCharFormat& format, const InlinePicture& picture);

CellFormat CellOf(const QTextCharFormat& format);
void SetCell(QTextCharFormat& format, const CellFormat& cell);

} // namespace RichFormat

} // namespace pavilune
