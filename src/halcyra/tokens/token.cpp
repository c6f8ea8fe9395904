/*
 * Compares tokens by kind first and then by value, looking through the shared pointers of three
 * kinds, which the variant would otherwise compare by address.
 */
#include "halcyra/tokens/token.h"

#include "halcyra/tokens/border_token.h"
#include "halcyra/tokens/font.h"

namespace halcyra {

bool Token::operator==(const Token& other) const
{
    if (_kind != other._kind)
        return false;
    switch (_kind) {
    case TokenKind::Font:
        // The id alone decides, whatever else the two fonts hold.
        return As<Font>().id == other.As<Font>().id;
    case TokenKind::Border:
        return As<BorderToken>() == other.As<BorderToken>();
    case TokenKind::Generic:
        return As<GenericWord>() == other.As<GenericWord>();
    default:
        return _value == other._value;
    }
}

} // namespace halcyra
