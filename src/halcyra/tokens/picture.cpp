/*
 * Turns a picture group's tokens into one value: its bytes, type, shown size and stored size. The
 * constructor makes a single pass, gathering the width and height words in two Extent values, and
 * works out the sizes only after the loop. MimeType and TypeWords then derive their text from the
 * type found there.
 */
#include "halcyra/tokens/picture.h"

#include "halcyra/tokens/group.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace halcyra {
namespace {

/// What a picture's words say about its width, or about its height.
struct Extent {
    UnitValue natural;
    UnitValue goal;
    int percent = 100;

    // A goal takes precedence over the natural length, and the percentage applies to whichever was
    // taken: a goal of 2880 twips at 50 percent gives 1440 twips. A percentage of zero or less is
    // ignored. With neither length the result stays empty, as scaling keeps the unit.
    UnitValue Shown() const
    {
        const UnitValue length = goal.HasValue() ? goal : natural;
        return percent > 0 ? length * percent / 100 : length;
    }
};

} // namespace

Picture::Picture(const Group& group)
{
    Extent across;
    Extent down;
    for (const Token& token : group.contents) {
        switch (token.Kind()) {
        case TokenKind::PictureWidth:
            across.natural = token.As<UnitValue>();
            break;
        case TokenKind::PictureHeight:
            down.natural = token.As<UnitValue>();
            break;
        case TokenKind::PictureWidthGoal:
            across.goal = token.As<UnitValue>();
            break;
        case TokenKind::PictureHeightGoal:
            down.goal = token.As<UnitValue>();
            break;
        case TokenKind::PictureScaleX:
            across.percent = token.As<int>();
            break;
        case TokenKind::PictureScaleY:
            down.percent = token.As<int>();
            break;
        case TokenKind::Binary:
            bytes = token.As<QByteArray>();
            break;
        default:
            if (token.Is(TokenType::PictureTypeTag)) {
                type = token.Kind();
                // The number is set anew with each type word, so a later word without one clears
                // what an earlier word left.
                typeNumber = token.Holds<int>() ? std::optional(token.As<int>()) : std::nullopt;
            } else if (!token.Is(TokenKind::Picture))
                attributes.push_back(token);
        }
    }
    // The words may come in any order, so the scale can be applied only once all of them have been
    // read.
    width = across.Shown();
    height = down.Shown();
    storedWidth = across.natural;
    storedHeight = down.natural;
}

QString Picture::MimeType() const
{
    switch (type) {
    case TokenKind::EmfBlip:
        return "image/x-emf";
    case TokenKind::PngBlip:
        return "image/png";
    case TokenKind::JpegBlip:
        return "image/jpeg";
    case TokenKind::WmMetafile:
        return "windows/metafile";
    case TokenKind::MacPict:
        return "image/x-pict";
    default:
        return "image/bmp";
    }
}

QString Picture::TypeWords() const
{
    static constexpr std::pair<TokenKind, const char*> Names[] = {
        {TokenKind::EmfBlip, "emfblip"}, {TokenKind::PngBlip, "pngblip"},      {TokenKind::JpegBlip, "jpegblip"},
        {TokenKind::MacPict, "macpict"}, {TokenKind::WmMetafile, "wmetafile"}, {TokenKind::PmMetafile, "pmmetafile"},
        {TokenKind::WBitmap, "wbitmap"}, {TokenKind::DiBitmap, "dibitmap"},
    };
    // Looks the kind up by the first half of each pair. A kind that is not in the table gives a
    // null string rather than a lone backslash.
    const auto* name = std::ranges::find(Names, type, &std::pair<TokenKind, const char*>::first);
    if (name == std::end(Names))
        return {};
    return '\\' + QLatin1String(name->second) + (typeNumber ? QString::number(*typeNumber) : QString());
}

} // namespace halcyra
