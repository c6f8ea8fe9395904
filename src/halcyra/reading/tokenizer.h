// Cuts a source into tokens, in one pass. It fills the document's font and colour tables as it goes, since the
// words that follow refer to them and the fonts choose the code page.
#pragma once

#include "halcyra/reading/control_words.h"
#include "halcyra/reading/rtf_reader.h"
#include "halcyra/reading/text_encoding.h"
#include "halcyra/reading/value_buffers.h"
#include "halcyra/tokens/color_value.h"
#include "halcyra/tokens/token.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace halcyra {

class Tokenizer {
public:
    /// Receives each token in turn. An opening brace is a Group token without a value.
    using Sink = std::function<void(Token)>;

    Tokenizer(const RtfSource& source, Document& document, Clock clock, Sink sink);

    void Run();

private:
    enum class HeaderTable { None, Fonts, Colors };

    /// The state of one open group.
    struct EncodingContext {
        int codePage = TextEncoding::AnsiCodePage;
        int asciiFallbackChars = 1;
        HeaderTable table = HeaderTable::None;

        // A nested group does not inherit these.
        bool hasDestination = false;
        bool isPicture = false;
        bool skipsNextGroup = false;
        Font* font = nullptr;
        ColorValue color;
    };

    int Read();
    EncodingContext& Top();

    void OpenGroup();
    void CloseGroup();
    void SkipGroup();
    void ReadEscape();
    void ReadByte();
    void ReadControlWord();
    std::optional<int> ReadNumber();
    void ApplyWord(std::string_view name, std::optional<int> number = std::nullopt);
    void AddCharacter(QChar character);
    bool SkipsAsFallback();

    void Flush();
    void ConsumeToken(Token token);
    void AddToFontTable(const Token& token);
    void AddToColorTable(const Token& token);

    RtfReader _reader;
    Document& _document;
    Clock _clock;
    Sink _sink;
    std::vector<EncodingContext> _context;
    StringBuffer _textBuffer;
    HexBuffer _hexBuffer;
    int _fallbackLeft = 0; ///< Characters still to skip, which repeat the last \u for older readers.
};

} // namespace halcyra
