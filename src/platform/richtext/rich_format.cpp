/*
 * Keeps list, picture, cell and exact size data as extra properties of Qt's text formats, where
 * they stay with the text they belong to. Each setter has a getter that reads the same properties,
 * and a property that was never set reads as zero or empty, so the getters check for presence
 * where that would mislead. ListCounter turns the list formats of successive paragraphs into
 * numbers, which NumberText() spells out.
 */
#include "platform/richtext/rich_format.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

// Block and character formats share this numbering, which starts where Qt leaves room for a
// program's own properties.
enum Property {
    UnroundedSizeProperty = QTextFormat::UserProperty,
    ListTypeProperty,
    ListLevelProperty,
    ListStartProperty,
    PictureFileProperty,
    PictureTypeProperty,
    PictureStoredSizeProperty,
    PictureImageProperty,
    PictureWholeProperty,
    PictureSizeProperty,
    CellEdgeProperty,
    CellFillProperty,
};

constexpr qreal SmallestSize = 1;
constexpr qreal LargestSize = 1638;
constexpr int LargestRoman = 3999;
constexpr int Alphabet = 26;

QString Roman(int number)
{
    // The values must fall, with pairs such as CM among them, since each is taken as often as it
    // fits: 1994 gives M, CM, XC, IV.
    static constexpr std::pair<int, const char*> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString text;
    for (const auto& [value, numeral] : Numerals) {
        for (; number >= value; number -= value)
            text += numeral;
    }
    return text;
}

QString Letters(int number)
{
    QString text;
    // There is no digit for zero, hence the subtraction: 26 gives Z and stops, while 28 gives B,
    // then A in front of it, so AB.
    for (; number > 0; number = (number - 1) / Alphabet)
        text.prepend(QChar('A' + (number - 1) % Alphabet));
    return text;
}

} // namespace

int ListCounter::Next(const ListFormat& list)
{
    if (list.type == ListType::None) {
        // Any paragraph outside a list ends the lists of all levels.
        _lastItems = {};
        return 0;
    }
    // An item also ends the deeper lists, so a nested list under the next item starts afresh. The
    // level is an index here and has to be below ListFormat::Levels, which SetList() sees to.
    std::fill(_lastItems.begin() + list.level + 1, _lastItems.end(), Item());
    Item& last = _lastItems[list.level];
    // The right side is worked out before `last` is overwritten. An empty Item has type None and
    // so never matches: a list from 3 counts 3, 4, 5 until type, level or start differs.
    last = {list, last.list == list ? last.number + 1 : list.start};
    return last.number;
}

QFont RichFormat::DefaultFont()
{
    QFont font(QStringList{"Noto Sans"});
    font.setPointSizeF(DefaultSize);
    // Hinted widths would hold at one zoom only.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QTextCharFormat RichFormat::Plain()
{
    QTextCharFormat format = Sized(DefaultSize);
    format.setFontFamilies(DefaultFont().families());
    format.setForeground(Qt::black);
    return format;
}

QTextCharFormat RichFormat::Sized(qreal points)
{
    QTextCharFormat format;
    // Doubling before rounding gives half points: 12.3 becomes 24.6, then 25, then 12.5.
    format.setFontPointSize(std::round(2 * std::clamp(points, SmallestSize, LargestSize)) / 2);
    // Stored as asked, before limits and rounding. Growing from 12 to 12.1 still shows 12, but the
    // next step can start from 12.1.
    format.setProperty(UnroundedSizeProperty, points);
    return format;
}

qreal RichFormat::UnroundedSize(const QTextCharFormat& format)
{
    return format.doubleProperty(UnroundedSizeProperty);
}

QTextCharFormat RichFormat::Linked(const QString& address)
{
    // These would end the address in an RTF field.
    QString escaped = address;
    // A percent sign is left alone, so an address that is already encoded isn't encoded twice.
    for (const char* special : {" ", "\"", "\\", "\t"})
        escaped.replace(special, QUrl::toPercentEncoding(special));
    QTextCharFormat format;
    // Both properties are set even for an empty address, because merging a format that lacks them
    // would leave an old link in place.
    format.setAnchor(!address.isEmpty());
    format.setAnchorHref(escaped);
    return format;
}

ListFormat RichFormat::ListOf(const QTextBlockFormat& format)
{
    // A missing type would read as 0, which is Arabic, and turn plain paragraphs into numbered
    // ones.
    if (!format.hasProperty(ListTypeProperty))
        return {};
    return {ListType(format.intProperty(ListTypeProperty)), format.intProperty(ListLevelProperty),
            format.intProperty(ListStartProperty)};
}

void RichFormat::SetList(QTextBlockFormat& format, const ListFormat& list)
{
    const bool isNumbered = list.type != ListType::None && list.type != ListType::Bullet;
    format.setProperty(ListTypeProperty, int(list.type));
    format.setProperty(ListLevelProperty, std::clamp(list.level, 0, ListFormat::Levels - 1));
    // Lists without numbers all get the same start, so that it can't make two of them unequal.
    format.setProperty(ListStartProperty, isNumbered ? list.start : 1);
}

QString RichFormat::NumberText(ListType type, int number)
{
    QString text = QString::number(number);
    // Numbers that the style can't write stay digits: 4000 in Roman gives "4000.", and 0 as a
    // letter gives "0.".
    if ((type == ListType::UpperRoman || type == ListType::LowerRoman) && number > 0 && number <= LargestRoman)
        text = Roman(number);
    else if ((type == ListType::UpperLetter || type == ListType::LowerLetter) && number > 0)
        text = Letters(number);
    return (type == ListType::LowerRoman || type == ListType::LowerLetter ? text.toLower() : text) + '.';
}

std::optional<InlinePicture> RichFormat::PictureOf(const QTextFormat& format)
{
    // The file property alone marks a picture, so it counts even when its image is null.
    if (!format.hasProperty(PictureFileProperty))
        return std::nullopt;
    return InlinePicture{.file = format.property(PictureFileProperty).toByteArray(),
                         .type = format.stringProperty(PictureTypeProperty),
                         .stored = format.property(PictureStoredSizeProperty).toSize(),
                         .image = format.property(PictureImageProperty).value<QImage>(),
                         .isWhole = format.boolProperty(PictureWholeProperty),
                         .size = format.property(PictureSizeProperty).toSizeF()};
}

void RichFormat::SetPicture(QTextCharFormat& format, const InlinePicture& picture)
{
    format.setProperty(PictureFileProperty, picture.file);
    format.setProperty(PictureTypeProperty, picture.type);
    format.setProperty(PictureStoredSizeProperty, picture.stored);
    format.setProperty(PictureImageProperty, picture.image);
    format.setProperty(PictureWholeProperty, picture.isWhole);
    format.setProperty(PictureSizeProperty, picture.size);
}

CellFormat RichFormat::CellOf(const QTextCharFormat& format)
{
    // Without these properties the edge is 0 and the colour invalid, which the layout draws as no
    // fill.
    return {format.doubleProperty(CellEdgeProperty), format.colorProperty(CellFillProperty)};
}

void RichFormat::SetCell(QTextCharFormat& format, const CellFormat& cell)
{
    format.setProperty(CellEdgeProperty, cell.rightEdge);
    format.setProperty(CellFillProperty, cell.fill);
}

} // namespace pavilune
