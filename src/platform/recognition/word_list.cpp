/*
 * Builds a tree of words in one flat vector, whose nodes refer to one another by index with the
 * root at 0. English adds the system's words at two fixed costs, then the common ones at a cost
 * that grows with their rank. Add follows or extends the tree letter by letter.
 */
#include "platform/recognition/word_list.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

constexpr auto SystemList = "/usr/share/dict/american-english";

constexpr float WordCost = 4;
constexpr float RareWordCost = 6;
constexpr float RankCost = 0.4F;

// The system's list does not say how common a word is. These make up half of any text, the commonest first.
constexpr auto CommonWords =
    "the of and to a in is that it for you i was on with he as be are this have at not by but from or they we his an "
    "had will she all there one can what so if her my were which do has their would about out up no been more when "
    "who me your them some like time said him just into than then its our other could only new now how also two any "
    "these get people first over after may very well know see way make even back most much should because good where "
    "those go think us down did many through before here such it's don't i'm work years year being too still made "
    "take day going right own off same last need come want use great between life say both each under never while "
    "really must long world little why another might around three does part again look place things home against "
    "without used something find next few got thing every small since always man end help give during high old put "
    "number school house away system point different found came went set best better big left week today call "
    "can't didn't doesn't that's let keep tell ask try feel show start read write list plan meeting note notes idea "
    "question problem please thanks yes am love name money book water night morning tomorrow buy check";

} // namespace

WordList WordList::English()
{
    WordList list;
    QFile file(SystemList);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString& word : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            // Most very short entries are abbreviations, which would fit any scribble.
            const bool isRare = word.front().isUpper() || word.size() < 3 || word.endsWith("'s");
            // One-letter entries are left out; "a" and "i" come in with the common words.
            if (word.size() > 1)
                list.Add(word.toLower(), isRare ? RareWordCost : WordCost);
        }
    }
    // Starting at 10 keeps the costs close together: the first word costs 0.4 * ln 10 = 0.92, the
    // second 0.96. All stay well below WordCost, so they win over the same word from the system's
    // list.
    float rank = 10;
    for (const QString& word : QString(CommonWords).split(' '))
        list.Add(word, RankCost * std::log(rank++));
    return list;
}

void WordList::Add(QStringView word, float cost)
{
    int node = 0;
    for (const QChar letter : word) {
        int child = _nodes[node].firstChild;
        while (child != 0 && _nodes[child].letter != letter)
            child = _nodes[child].nextSibling;
        if (child == 0) {
            child = static_cast<int>(_nodes.size());
            // The new node becomes the first of its siblings. push_back may move the vector, so
            // nodes are held by index here, not by reference.
            _nodes.push_back({.letter = letter, .nextSibling = _nodes[node].firstChild});
            _nodes[node].firstChild = child;
        }
        node = child;
    }
    // A word added once at 6 and once at 4 ends up at 4, in whichever order.
    _nodes[node].cost = std::min(cost, _nodes[node].cost.value_or(cost));
}

} // namespace pavilune
