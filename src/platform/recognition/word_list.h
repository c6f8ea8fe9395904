// The words of a language as a tree of their lower-case letters, with how unlikely each word is.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace pavilune {

class WordList {
public:
    struct Node {
        QChar letter;
        /// Places in the list; 0, the root's own, stands for none.
        int firstChild = 0;
        int nextSibling = 0;
        /// Of the word that ends here, as a negative logarithm.
        std::optional<float> cost;
    };

    /// Without any word.
    WordList() = default;
    /// The system's list; just the commonest words where that is not installed.
    static WordList English();

    bool IsEmpty() const { return _nodes.size() == 1; }
    const Node& At(int node) const { return _nodes[node]; }

private:
    void Add(QStringView word, float cost);

    std::vector<Node> _nodes{Node()};
};

} // namespace pavilune
