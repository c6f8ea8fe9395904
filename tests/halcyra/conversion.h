// Converts a fragment of RTF, and compares tables of them with their HTML.
#pragma once

#include "halcyra/rtf.h"
#include "support/test_support.h"

#include <QRegularExpression>

#include <functional>
#include <initializer_list>

namespace halcyra::test {

/// What the section of a document with red and blue as colours 1 and 2 holds.
inline QString Html(const QString& body)
{
    const QString section = R"(<div style="font-size:12pt;">)";
    const QString html =
        Rtf::ToHtml(R"({\rtf1\ansi{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})" + body + "}");
    return html.startsWith(section) && html.endsWith("</div>") ? html.sliced(section.size()).chopped(6) : html;
}

/// The same without styles and column groups.
inline QString Structure(const QString& body)
{
    return Html(body).remove(QRegularExpression(R"(<colgroup>.*?</colgroup>| style="[^"]*")"));
}

struct Case {
    QString rtf;
    QString expected;
};

inline void ExpectAll(const std::function<QString(const QString&)>& convert, std::initializer_list<Case> cases)
{
    for (const Case& row : cases)
        EXPECT_EQ(convert(row.rtf), row.expected) << row.rtf.toStdString();
}

} // namespace halcyra::test
