/*
 * Turns the characters of an RTF source into tokens and hands them to a sink. Run looks at one
 * character at a time: braces push and pop an EncodingContext, a backslash leads to ReadEscape,
 * and other characters gather in the text or the picture buffer. Control words end up in
 * ApplyWord. Text, words and data pass through ConsumeToken, which updates the open group's state
 * and the font or colour table before the sink sees them, while braces go to the sink directly.
 * Flush has to come before any such token, or the text gathered so far would arrive after it.
 */
#include "halcyra/reading/tokenizer.h"

#include "halcyra/reading/document.h"
#include "halcyra/rtf_error.h"
#include "halcyra/rtf_limits.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace halcyra {
namespace {

bool IsLetter(int character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsDigit(int character)
{
    return character >= '0' && character <= '9';
}

// A font whose entry names no code page gives none, which leaves the one in force unchanged.
std::optional<int> CodePageOf(const Token& token)
{
    switch (token.Kind()) {
    case TokenKind::DefaultNamedCodePage:
    case TokenKind::DefaultCodePage:
    case TokenKind::CodePage:
    case TokenKind::FontCharSet:
        return token.As<int>();
    case TokenKind::Font:
        return token.As<Font>().codePage;
    default:
        return std::nullopt;
    }
}

} // namespace

Tokenizer::Tokenizer(const RtfSource& source, Document& document, Clock clock, Sink sink)
    : _reader(source), _document(document), _clock(std::move(clock)), _sink(std::move(sink))
{}

void Tokenizer::Run()
{
    // A zero ends the document too: the clipboard often carries one, with rubbish after it.
    for (int character = Read(); character > 0; character = Read()) {
        // Line breaks in the source mean nothing and are dropped. A tab is the word \tab inside a
        // group; outside one it falls through to AddCharacter, which ignores it as white space.
        if (character == '{')
            OpenGroup();
        else if (character == '}')
            CloseGroup();
        else if (character == '\\')
            ReadEscape();
        else if (character == '\t' && !_context.empty())
            ApplyWord("tab");
        else if (character != '\r' && character != '\n')
            AddCharacter(QChar(character));
    }
    // Emits what is still buffered when the source ends inside an open group.
    Flush();
}

int Tokenizer::Read()
{
    return _reader.Read(_context.empty() ? TextEncoding::AnsiCodePage : _context.back().codePage);
}

Tokenizer::EncodingContext& Tokenizer::Top()
{
    if (_context.empty())
        throw RtfError("Non-whitespace characters were found after the end of the file");
    return _context.back();
}

void Tokenizer::OpenGroup()
{
    _fallbackLeft = 0;
    Flush();
    if (_context.empty()) {
        _context.emplace_back();
    } else if (std::exchange(Top().skipsNextGroup, false)) {
        // SkipGroup also consumes the closing brace, so no context is pushed and the sink hears of
        // neither brace. The flag is cleared, so only one group is lost.
        SkipGroup();
        return;
    } else if (_context.size() < Limits::GroupDepth) {
        // Code page, fallback length and table pass to the nested group. At a GroupDepth of 200,
        // the 200th open group still fits and the next one throws.
        _context.push_back(
            {.codePage = Top().codePage, .asciiFallbackChars = Top().asciiFallbackChars, .table = Top().table});
    } else {
        throw RtfError("The document's groups are nested too deeply.");
    }
    _sink(TokenKind::Group);
}

void Tokenizer::CloseGroup()
{
    _fallbackLeft = 0;
    // Must precede the pop: the buffered token belongs to the closing group, whose table and font
    // ConsumeToken consults.
    Flush();
    _sink(TokenKind::GroupEnd);
    if (!_context.empty())
        _context.pop_back();
}

void Tokenizer::SkipGroup()
{
    // The opening brace has been read already, hence the depth of 1. The character after a
    // backslash is read blindly, so that an escaped brace does not count. The end of the source,
    // or a zero, stops the loop as well.
    for (qsizetype depth = 1; depth > 0 && _reader.Peek() > 0;) {
        const int character = Read();
        if (character == '\\')
            Read();
        else if (character == '{')
            ++depth;
        else if (character == '}')
            --depth;
    }
}

void Tokenizer::ReadEscape()
{
    if (IsLetter(_reader.Peek())) {
        ReadControlWord();
        return;
    }
    switch (const int symbol = Read()) {
    // A backslash at the end of a line is another way to write \par.
    case '\r':
    case '\n':
        ApplyWord("par");
        break;
    case '\'':
        ReadByte();
        break;
    case '\\':
    case '{':
    case '}':
        AddCharacter(QChar(symbol));
        break;
    case '-':
    case '_':
    case '~':
        if (!SkipsAsFallback())
            ApplyWord(std::string(1, static_cast<char>(symbol)));
        break;
    case '*':
    case ':':
    case '|':
        ApplyWord(std::string(1, static_cast<char>(symbol)));
        break;
    default:
        break;
    }
}

void Tokenizer::ReadByte()
{
    std::optional<int> byte;
    // A braced list is evaluated from left to right, so the high digit is read first. One blank is
    // tolerated: \'e9 gives 14 * 16 + 9 = 233, and a blank followed by 9 gives 9.
    for (const int character : {Read(), Read()}) {
        if (const std::optional<int> digit = HexDigit(character)) {
            byte = byte.value_or(0) * 16 + *digit;
        } else if (character != ' ') {
            byte.reset();
            break;
        }
    }
    if (!byte)
        throw RtfError("The document has a \\' that no hexadecimal number follows.");
    if (Top().isPicture)
        AddCharacter(QChar(*byte));
    else if (!SkipsAsFallback())
        _textBuffer.AppendByte(static_cast<char>(*byte), Top().codePage);
}

void Tokenizer::ReadControlWord()
{
    std::string name;
    while (IsLetter(_reader.Peek()))
        name += static_cast<char>(Read());
    const std::optional<int> number = ReadNumber();
    // One blank after a word only delimits it; a second one is text.
    if (_reader.Peek() == ' ')
        Read();
    ApplyWord(name, number);
}

std::optional<int> Tokenizer::ReadNumber()
{
    std::string digits;
    // A minus counts only at the front. A lone one, or a value too large for an int, makes
    // from_chars fail.
    while (IsDigit(_reader.Peek()) || (digits.empty() && _reader.Peek() == '-'))
        digits += static_cast<char>(Read());
    if (digits.empty())
        return std::nullopt;
    int number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        throw RtfError("A control word of the document has a number that is malformed or too large.");
    return number;
}

void Tokenizer::ApplyWord(std::string_view name, std::optional<int> number)
{
    EncodingContext& context = Top();
    _fallbackLeft = name == "u" ? context.asciiFallbackChars : 0;
    if (name == "upr") {
        // The group that follows says in the code page what the one after it says in Unicode.
        context.skipsNextGroup = true;
        return;
    }
    if (name == "uc")
        context.asciiFallbackChars = number.value_or(0);

    Token token = GetControlWord(name, number, _document, _clock);
    // Words that yield text join the current run instead of ending it.
    if (token.Is(TokenKind::Text)) {
        if (!context.isPicture)
            _textBuffer.Append(token.As<QString>());
        return;
    }
    Flush();
    // Has to be read before the token is moved away. The data is then fetched at once, because Run
    // would take a brace among the raw bytes for a group.
    const bool dataFollows = token.Is(TokenKind::PictureBinaryLength);
    ConsumeToken(std::move(token));
    if (dataFollows)
        ConsumeToken({TokenKind::Binary, _reader.ReadBinary(number.value_or(0))});
}

void Tokenizer::AddCharacter(QChar character)
{
    // Blanks outside all groups are harmless, but any other character there makes Top throw.
    if (SkipsAsFallback() || (_context.empty() && character.isSpace()))
        return;
    if (Top().isPicture)
        _hexBuffer.Append(character);
    else
        _textBuffer.Append(QStringView(&character, 1));
}

// A true answer uses up one place, so callers ask exactly once per character.
bool Tokenizer::SkipsAsFallback()
{
    if (_fallbackLeft <= 0)
        return false;
    --_fallbackLeft;
    return true;
}

void Tokenizer::Flush()
{
    if (!_textBuffer.IsEmpty())
        ConsumeToken({TokenKind::Text, _textBuffer.Take()});
    if (QByteArray data = _hexBuffer.Take(); !data.isEmpty())
        ConsumeToken({TokenKind::Binary, std::move(data)});
}

void Tokenizer::ConsumeToken(Token token)
{
    EncodingContext& context = Top();
    // Applies to the bytes that follow in this group and to groups opened from here on.
    if (const std::optional<int> codePage = CodePageOf(token))
        context.codePage = *codePage;
    else if (token.Is(TokenKind::FromHtml) || token.Is(TokenType::HtmlFormat))
        _document.hasHtml = true;
    else if (token.Is(TokenKind::Picture))
        context.isPicture = true;

    if (context.table == HeaderTable::Fonts) {
        AddToFontTable(token);
    } else if (context.table == HeaderTable::Colors) {
        // Only the first word of a group, not counting \*, can open a table. That word itself is
        // not added to the table, but nested groups inherit the setting, so their tokens are.
        AddToColorTable(token);
    } else if (token.IsWord() && !token.Is(TokenKind::IgnoreUnrecognized) && !context.hasDestination) {
        context.hasDestination = true;
        if (token.Is(TokenKind::FontTable))
            context.table = HeaderTable::Fonts;
        else if (token.Is(TokenKind::ColorTable))
            context.table = HeaderTable::Colors;
    }
    _sink(std::move(token));
}

void Tokenizer::AddToFontTable(const Token& token)
{
    // Either kind starts a fresh entry, replacing one with the same id, and the rest of the group
    // fills it. A group nested inside an entry has no font of its own, so its text is not mistaken
    // for the name.
    if (token.Is(TokenKind::FontRef) || token.Is(TokenKind::Font)) {
        const int id = token.Is(TokenKind::Font) ? token.As<Font>().id : token.As<int>();
        if (_document.fontTable.empty())
            _document.firstFont = id;
        Top().font = &(_document.fontTable[id] = Font{.id = id});
    } else if (Top().font) {
        Top().font->Add(token);
    }
}

void Tokenizer::AddToColorTable(const Token& token)
{
    ColorValue& color = Top().color;
    if (token.Is(TokenKind::Red)) {
        color.red = token.As<int>();
    } else if (token.Is(TokenKind::Green)) {
        color.green = token.As<int>();
    } else if (token.Is(TokenKind::Blue)) {
        color.blue = token.As<int>();
    } else if (token.Is(TokenKind::Text) && !token.As<QString>().trimmed().isEmpty()) {
        // Each semicolon ends one colour, and text without any counts as one. For
        // {\colortbl;\red255;} the first semicolon stores black and the second stores red; the
        // exchange resets the colour in between.
        for (qsizetype ended = std::max<qsizetype>(token.As<QString>().count(u';'), 1); ended > 0; --ended)
            _document.colorTable.push_back(std::exchange(color, ColorValue::Black()));
    }
}

} // namespace halcyra
