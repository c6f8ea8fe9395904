#include "bench/figures.h"
#include "entities/text/text_snapshot.h"
#include "rendering/text/draw_text_session.h"

#include <QImage>
#include <QPainter>

namespace pavilune::bench {
namespace {

constexpr int ShortWords = 3'000;
constexpr int ShortWordLength = 20'000;
constexpr int Rounds = 3;

/// Plain words of many lengths in one paragraph, as a pasted article gives them.
QString Rtf(int words)
{
    static constexpr const char* Words[] = {"a",   "notebook", "of",   "pages",    "that", "keeps", "its",      "ink",
                                            "and", "typed",    "text", "together", "in",   "one",   "ordinary", "file"};
    QString rtf = R"({\rtf1\ansi )";
    rtf.reserve(words * 8);
    for (int index = 0; index < words; ++index)
        rtf += QLatin1StringView(Words[index * 7 % std::size(Words)]) + u' ';
    return rtf + u'}';
}

/// One word without a place to break it, as a pasted key or checksum gives it.
QString UnbrokenRtf(int length)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString rtf = R"({\rtf1\ansi )";
    rtf.reserve(length + 16);
    for (int index = 0; index < length; ++index)
        rtf += QLatin1Char(Letters[index * 7 % (std::size(Letters) - 1)]);
    return rtf + u'}';
}

/// As a page is saved: the box is laid out anew and drawn word by word.
double TimeToDraw(const QString& rtf)
{
    const TextSnapshot text({.p1 = {100, 100}, .p2 = {1300, 1800}}, rtf);
    QImage blank(1400, 1900, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    QImage page = blank;
    QPainter painter(&page);
    const double time = Time([&] { DrawTextSession(painter).Draw(text); });
    painter.end();
    Require(page != blank, "The text was not drawn.");
    return time;
}

} // namespace

Ratio TextLayoutScale()
{
    return Compare(Rounds, [] { return TimeToDraw(Rtf(10 * ShortWords)); }, [] { return TimeToDraw(Rtf(ShortWords)); });
}

Ratio UnbrokenTextScale()
{
    return Compare(
        Rounds, [] { return TimeToDraw(UnbrokenRtf(10 * ShortWordLength)); },
        [] { return TimeToDraw(UnbrokenRtf(ShortWordLength)); });
}

} // namespace pavilune::bench
