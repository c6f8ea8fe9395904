// A choice of paper: which design, on which colour.
#pragma once

#include <QColor>
#include <QString>

namespace pavilune {

/// The paper name that stands for the user's own picture.
inline const QString CustomPaperName = QStringLiteral("custom");

struct PaperDataType {
    /// The one-byte paper code of old page files.
    enum class LegacyType { Blank, Ruler, Math, Black, Music, Custom };

    /// An unknown code leaves the name and the source as they are.
    void SetDataFromPaperType(int code);

    QString name;
    /// "Square" for a paper that suits both orientations, else "Portrait" or "Landscape".
    QString type;
    /// The paper name as settings and page files keep it.
    QString source;
    QColor color;
};

} // namespace pavilune
