#include "platform/recognition/speller.h"

#include "platform/recognition/word_list.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

namespace pavilune {
namespace {

// Costs, as negative logarithms.
constexpr double MissedSpace = 4;
constexpr double UnlistedWord = 3;
constexpr double UnlistedLetter = 1.5;
constexpr double Number = 3;
constexpr double Digit = 1;
constexpr double Sign = 1;
constexpr double RareSign = 5;
constexpr double BeamWidth = 14;

constexpr size_t MostPaths = 120;

// Where a path stands: a positive state is a node of the word list, in the middle of a word.
constexpr int BeforeWord = 0;
constexpr int InUnlistedWord = -1;
constexpr int InNumber = -2;
constexpr int AfterSign = -3;

/// One letter of a path, which is a chain of them from its end.
struct Step {
    int previous;
    QChar letter;
    size_t place;
};

struct Path {
    double cost;
    int lastStep;
};

using Beam = std::unordered_map<int, Path>;

/// What it costs to take one place for this or that lower-case letter, or for nothing.
class LetterCosts {
public:
    explicit LetterCosts(const LetterPlace& place) : _nothing(place.ChanceOfNothing())
    {
        for (const auto& [read, chance] : place.chances) {
            const QChar letter = read.front().toLower();
            _chances[letter] += chance;
            // The reader invents signs more readily than spaces, and spaces more readily than letters.
            _nothing += chance * (letter.isSpace() ? 0.1 : letter.isLetterOrNumber() ? 0.02 : 0.2);
            _anyLetter += chance * (letter.isSpace() ? 0.001 : 0.012);
        }
    }

    double Of(QChar letter) const { return -std::log(_chances.value(letter) + _anyLetter); }
    /// The reader passes over many letters of a hand, so even a few votes for one speak strongly against nothing.
    double OfNothing() const { return -3.4 * std::log(_nothing); }

private:
    QHash<QChar, double> _chances;
    double _nothing;
    double _anyLetter = 1e-6;
};

/// A beam search through the places of a reading.
class Search {
public:
    Search(const Reading& reading, const WordList& words) : _reading(reading), _words(words) {}

    std::vector<Step> Run()
    {
        Beam beam{{BeforeWord, {0, -1}}};
        for (_place = 0; _place < _reading.size(); ++_place)
            beam = WithMissedSpace(Pruned(Advanced(beam)));

        Beam ended;
        for (const auto& [state, path] : beam)
            EndWord(ended, state, path, BeforeWord, ' ', 0);
        std::vector<Step> steps;
        for (int step = ended.empty() ? -1 : ended[BeforeWord].lastStep; step >= 0; step = _steps[step].previous)
            steps.push_back(_steps[step]);
        return {steps.rbegin(), steps.rend()};
    }

private:
    void Offer(Beam& beam, const Path& path, int state, QChar letter, double cost)
    {
        const auto [known, isNew] = beam.try_emplace(state, path);
        if (!isNew && known->second.cost <= path.cost + cost)
            return;
        known->second = {path.cost + cost, path.lastStep};
        if (!letter.isNull()) {
            known->second.lastStep = static_cast<int>(_steps.size());
            _steps.push_back({path.lastStep, letter, std::min(_place, _reading.size() - 1)});
        }
    }

    void EndWord(Beam& beam, int state, const Path& path, int nextState, QChar letter, double cost)
    {
        if (const auto wordCost = state > 0 ? _words.At(state).cost : 0)
            Offer(beam, path, nextState, letter, cost + *wordCost);
    }

    void ContinueWord(Beam& beam, int state, const Path& path, const LetterCosts& costs)
    {
        for (int child = state >= 0 ? _words.At(state).firstChild : 0; child != 0; child = _words.At(child).nextSibling)
            Offer(beam, path, child, _words.At(child).letter, costs.Of(_words.At(child).letter));
    }

    /// Takes a letter just as it was read, whether or not that makes a listed word.
    void TakeAsRead(Beam& beam, int state, const Path& path, QChar letter, double cost)
    {
        const double doubt = _words.IsEmpty() ? 0 : 1;
        const bool starts = state == BeforeWord;
        if (letter.isSpace()) {
            EndWord(beam, state, path, BeforeWord, letter, cost);
        } else if (letter.isDigit()) {
            if (state <= 0)
                Offer(beam, path, InNumber, letter, cost + doubt * (Digit + (state == InNumber ? 0 : Number)));
        } else if (letter.isLetter() || letter.isMark()) {
            if (state <= 0)
                Offer(beam, path, InUnlistedWord, letter,
                      cost + doubt * (UnlistedLetter + (state == InUnlistedWord ? 0 : UnlistedWord)));
        } else {
            const bool isCommon = !starts && state != AfterSign && QStringView(u".,;:?!-").contains(letter);
            const bool opens = letter == '-' || letter == '/' || (starts && QStringView(u"(\"$").contains(letter));
            const int next = opens ? BeforeWord : state == InNumber ? InNumber : AfterSign;
            EndWord(beam, state, path, next, letter, cost + doubt * (isCommon ? Sign : RareSign));
        }
    }

    Beam Advanced(const Beam& beam)
    {
        const LetterCosts costs(_reading[_place]);
        Beam next;
        for (const auto& [state, path] : beam) {
            Offer(next, path, state, QChar(), costs.OfNothing());
            ContinueWord(next, state, path, costs);
            for (const auto& [read, chance] : _reading[_place].chances)
                TakeAsRead(next, state, path, read.front().toLower(), costs.Of(read.front().toLower()));
        }
        return next;
    }

    /// Adds the paths that go on with a space which no reading has.
    Beam WithMissedSpace(const Beam& beam)
    {
        if (_words.IsEmpty())
            return beam;
        Beam next = beam;
        for (const auto& [state, path] : beam)
            EndWord(next, state, path, BeforeWord, ' ', MissedSpace);
        return next;
    }

    /// Paths outside the list always stay, so that some path reaches the end.
    static Beam Pruned(Beam beam)
    {
        std::vector<double> costs;
        costs.reserve(beam.size());
        for (const auto& [state, path] : beam)
            costs.push_back(path.cost);
        std::ranges::sort(costs);
        const double limit = std::min(costs.front() + BeamWidth, costs[std::min(MostPaths, costs.size() - 1)]);
        std::erase_if(beam, [&](const auto& entry) { return entry.first > 0 && entry.second.cost > limit; });
        return beam;
    }

    const Reading& _reading;
    const WordList& _words;
    std::vector<Step> _steps;
    size_t _place = 0;
};

bool WasReadAsCapital(const LetterPlace& place, QChar letter)
{
    const auto chanceOf = [&](QChar form) { return place.chances.contains(form) ? place.chances.at(form) : 0; };
    return chanceOf(letter.toUpper()) > chanceOf(letter);
}

/// In a hand, these differ from their capitals by size alone, which the reader judges badly.
bool LooksLikeItsCapital(QChar letter)
{
    return QStringView(u"ckmopsuvwxyz").contains(letter);
}

SpelledWord ToWord(std::span<const Step> steps, const Reading& reading, bool beginsLine)
{
    SpelledWord word{{}, reading[steps.front().place].x, reading[steps.back().place].x};
    int letters = 0;
    int capitals = 0;
    for (const Step& step : steps) {
        word.text += step.letter;
        letters += step.letter.isLetter() ? 1 : 0;
        capitals += WasReadAsCapital(reading[step.place], step.letter) ? 1 : 0;
    }

    const Step& first = steps.front();
    if (letters > 1 && 4 * capitals > 3 * letters)
        word.text = word.text.toUpper();
    else if (word.text == "i" || word.text.startsWith("i'") ||
             (WasReadAsCapital(reading[first.place], first.letter) &&
              (beginsLine || !LooksLikeItsCapital(first.letter))))
        word.text[0] = first.letter.toUpper();
    return word;
}

} // namespace

std::vector<SpelledWord> Spell(const Reading& reading, const WordList& words)
{
    if (reading.empty())
        return {};
    const std::vector<Step> steps = Search(reading, words).Run();
    std::vector<SpelledWord> spelled;
    for (auto begin = steps.begin(); begin != steps.end();) {
        const auto end = std::find_if(begin, steps.end(), [](const Step& step) { return step.letter.isSpace(); });
        if (begin != end)
            spelled.push_back(ToWord({begin, end}, reading, spelled.empty()));
        begin = end == steps.end() ? end : end + 1;
    }
    return spelled;
}

} // namespace pavilune
