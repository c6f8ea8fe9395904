// Sample libraries, and what a library holds. A page is known by the number of its strokes, so no two have the same.
#pragma once

#include "platform/files/storage_item.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace pavilune::faults::Library {

/// The strokes on each page, by the note's path in the library.
using State = QMap<QString, QList<int>>;

/// In place of the strokes of a page.
inline constexpr int Missing = -1;
inline constexpr int Broken = -2;

/// Where the program has its library unless it is told otherwise.
StorageFolder Root();

/// Writes these notes through the real saver.
void Make(const State& state);
/// Every note that the running program knows of, the temporary one too, as its files are now.
State Read();
/// The paths of journals, and of files that belong to none of those notes. A staged file is none: the library leaves
/// it alone until it is old.
QStringList Strays();
/// Broken unless both the picture and the content of the page can be read whole.
int StrokesIn(const StorageFile& page);

/// One line.
QString ToText(const State& state);
State FromText(const QString& text);

} // namespace pavilune::faults::Library
