/*
 * Turns the stream of tokens into a tree by keeping the open groups on a stack. A group is read
 * for lists or information when it closes, as its inner groups are then complete, and moves into
 * its parent; the outermost one gives its contents to the document. Lists are held by id until an
 * override ties them to the number that paragraphs use, so a definition has to come before its
 * override.
 */
#include "halcyra/reading/parser.h"

#include "halcyra/reading/tokenizer.h"

#include <utility>

namespace halcyra::Parser {
namespace {

int NumberOf(const Group& group, TokenKind kind, int absent)
{
    const Token* token = group.Find(kind);
    return token ? token->As<int>() : absent;
}

ListStyle ReadListStyle(const Group& list)
{
    ListStyle style{.id = NumberOf(list, TokenKind::ListId, 0),
                    .templateId = NumberOf(list, TokenKind::ListTemplateId, 0)};
    for (const Token& token : list.contents) {
        // Levels are copied, since the list group itself still goes into the tree, and keep their
        // order.
        if (const Group* level = Group::Of(token); level && level->HasDestination(TokenKind::ListLevel))
            style.levels.push_back(*level);
    }
    return style;
}

QDateTime ReadTime(const Group& entry)
{
    using enum TokenKind;
    // A lone \yr2024 becomes midnight on 1 January 2024. A missing year counts as 0, which the
    // test below rejects.
    const QDate date(NumberOf(entry, Year, 0), NumberOf(entry, Month, 1), NumberOf(entry, Day, 1));
    const QTime time(NumberOf(entry, Hour, 0), NumberOf(entry, Minute, 0), NumberOf(entry, Second, 0));
    constexpr int LastYear = 9999;
    return date.year() > 0 && date.year() <= LastYear && time.isValid() ? QDateTime(date, time) : QDateTime();
}

class TreeBuilder {
public:
    explicit TreeBuilder(Document& document) : _document(document) {}

    void Add(Token token)
    {
        if (token.Is(TokenKind::Group))
            _open.emplace_back();
        else if (token.Is(TokenKind::GroupEnd))
            CloseGroup();
        else
            _open.back().contents.push_back(std::move(token));
    }

    void Finish()
    {
        // Groups that the source leaves open are closed from the innermost outwards, so that their
        // contents still reach the document.
        while (!_open.empty())
            CloseGroup();
    }

private:
    void CloseGroup()
    {
        if (_open.empty())
            return;
        // Taken off the stack first, so that back() below is the parent.
        Group group = std::move(_open.back());
        _open.pop_back();

        if (group.HasDestination(TokenKind::ListDefinition)) {
            // Shared, as several overrides may point to one list. A later definition with the same
            // id replaces this one for the overrides still to come.
            const auto style = std::make_shared<const ListStyle>(ReadListStyle(group));
            _lists[style->id] = style;
        } else if (group.HasDestination(TokenKind::ListOverride)) {
            ReadListOverride(group);
        } else if (group.HasDestination(TokenKind::Info)) {
            ParseInfo(group);
        }

        if (!_open.empty())
            _open.back().contents.emplace_back(TokenKind::Group, std::move(group));
        else if (_document.contents.empty())
            _document.contents = std::move(group.contents);
        else
            std::ranges::move(group.contents, std::back_inserter(_document.contents));
    }

    void ReadListOverride(const Group& group)
    {
        const Token* list = group.Find(TokenKind::ListId);
        const Token* number = group.Find(TokenKind::ListStyleId);
        if (!list || !number)
            return;
        // A paragraph that refers to a list that is not defined is a plain paragraph.
        if (const auto style = _lists.find(list->As<int>()); style != _lists.end())
            _document.listStyles[number->As<int>()] = style->second;
    }

    void ParseInfo(const Group& info)
    {
        // A second information group replaces the first instead of adding to it.
        _document.information.clear();
        for (const Token& token : info.contents) {
            const Group* entry = Group::Of(token);
            if (!entry) {
                RecordNumber(token);
                continue;
            }
            const std::vector<Token>& parts = entry->contents;
            // Entries are kept in three shapes: a lone word with a number, as {\nofpages3}, a word
            // with one text, as {\title Report}, and a word followed by a date that starts with
            // its year. Others are left out.
            if (parts.size() == 1) {
                RecordNumber(parts[0]);
            } else if (parts.size() == 2 && parts[1].Is(TokenKind::Text)) {
                Record(parts[0], parts[1].As<QString>());
            } else if (parts.size() > 1 && parts[1].Is(TokenKind::Year)) {
                // Word processors write "never" as a date of zeros.
                if (const QDateTime time = ReadTime(*entry); time.isValid())
                    Record(parts[0], time);
            }
        }
    }

    void RecordNumber(const Token& word)
    {
        if (word.Holds<int>())
            Record(word, word.As<int>());
        else if (word.Is(TokenKind::Generic) && word.As<GenericWord>().number)
            Record(word, *word.As<GenericWord>().number);
    }

    void Record(const Token& word, Document::InformationValue value)
    {
        using Key = Document::InformationKey;
        // Unknown words share the kind Generic, so under that key they would overwrite one
        // another; their names keep them apart.
        const Key key = word.Is(TokenKind::Generic) ? Key(word.As<GenericWord>().name) : Key(word.Kind());
        _document.information[key] = std::move(value);
    }

    Document& _document;
    std::vector<Group> _open;
    std::map<int, std::shared_ptr<const ListStyle>> _lists;
};

} // namespace

Document Parse(const RtfSource& source, const Clock& clock)
{
    Document document;
    TreeBuilder builder(document);
    // The tokenizer and the builder work on one document, so Finish has to run before it is
    // returned.
    Tokenizer(source, document, clock, [&](Token token) { builder.Add(std::move(token)); }).Run();
    builder.Finish();
    return document;
}

} // namespace halcyra::Parser
