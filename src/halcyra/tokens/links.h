// The two ends of a link, which are both character formats.
#pragma once

#include <QString>

#include <optional>

namespace halcyra {

struct HyperlinkToken {
    QString url;
    QString target;
    QString title;

    /// The link that a field's instruction describes; none for a field of another type.
    static std::optional<HyperlinkToken> FromField(const QString& instruction);
};

struct BookmarkToken {
    QString id;
    bool start = true; ///< False marks the bookmark's end.
};

} // namespace halcyra
