// Turns the interpreter's reports into HTML. Sections, tables, lists and paragraphs are opened by the first thing
// that needs them, and closed by breaks. It serves one conversion.
#pragma once

#include "halcyra/html/html_settings.h"
#include "halcyra/html/tag_stack.h"
#include "halcyra/interpreting/i_html_writer.h"

#include <map>
#include <optional>

namespace halcyra {

class HtmlWriter : public IHtmlWriter {
public:
    HtmlWriter(HtmlTextWriter& writer, RtfHtmlSettings settings);

    void AddText(const FormatContext& format, const QString& text) override;
    void AddBreak(const FormatContext& format, TokenKind token, int count) override;
    void AddPicture(const FormatContext& format, const Picture& picture) override;
    void EnsureCell(const FormatContext& format) override;
    void Close() override;

private:
    /// What the last paragraph break left open.
    enum class WriteState { Other, NeedListEnd, NeedParagraphStart };

    struct ListKey {
        int list;
        int level;

        auto operator<=>(const ListKey&) const = default;
    };

    void EndParagraph(const FormatContext& format);
    void EndCell(const FormatContext& format);
    void WriteLineBreak(const FormatContext& format);
    void WriteTab(const FormatContext& format, int count);

    void EnsureSection(bool onNewPage = false);
    void EnsureParagraph(const FormatContext& format);
    void EnsureTables(const FormatContext& format);
    void OpenCell(const FormatContext& format);
    void EnsureList(const FormatContext& format);
    void LeaveListItems(ListKey key);
    void EnsureBorders(const FormatContext& format);
    void WriteBlock(Element element, const FormatContext& format);
    FormatContext WithInheritedUndone(FormatContext format) const;

    HtmlTextWriter& _writer;
    RtfHtmlSettings _settings;
    TagStack _tags;
    WriteState _state = WriteState::Other;
    bool _startOfLine = true;
    std::optional<UnitValue> _singleLineIndent; ///< Stands for the tabs that begin the next paragraph.
    std::map<ListKey, qint64> _listPositions;   ///< The number of the last item.
    std::optional<ListKey> _lastListLevel;
    int _attachIndex = 0;
};

} // namespace halcyra
