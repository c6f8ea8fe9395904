/*
 * Gathers the words that describe one border, and compares borders. Take moves the caller's span
 * forward, offering each token to Add until one is refused, which stays at the front.
 */
#include "halcyra/tokens/border_token.h"

namespace halcyra {

BorderToken BorderToken::Take(std::span<const Token>& tokens)
{
    // The span must not be empty, and its first token must hold a BorderPosition.
    BorderToken border{.side = tokens.front().As<BorderPosition>()};
    do
        tokens = tokens.subspan(1);
    while (!tokens.empty() && border.Add(tokens.front()));
    return border;
}

bool BorderToken::Add(const Token& token)
{
    if (token.Is(TokenKind::BorderSpacing))
        padding = token.As<UnitValue>();
    else if (token.Is(TokenKind::BorderWidth))
        width = token.As<UnitValue>();
    else if (token.Is(TokenKind::BorderStyle))
        style = token.As<BorderStyle>();
    else if (token.Is(TokenKind::BorderColor))
        color = token.As<ColorValue>();
    else if (token.Is(TokenKind::BorderShadow))
        shadow = true;
    else
        return false;
    return true;
}

bool BorderToken::SameBorderStyle(const BorderToken& other) const
{
    // Side and padding do not count here, unlike in operator==.
    return width == other.width && style == other.style && color == other.color && shadow == other.shadow;
}

} // namespace halcyra
