// Bounds far beyond any real document. They keep the stack small and the time linear, whatever the input says.
#pragma once

namespace halcyra::Limits {

// More than these is a conversion error.
constexpr int GroupDepth = 200;
constexpr int TableDepth = 32;
constexpr int WalkDepth = 400; ///< Groups, tables, rows and footnotes inside each other.
constexpr int ElementDepth = 400;
constexpr int CellsInRow = 1024;
constexpr int Columns = 4096;

// Beyond these, the oldest in force is forgotten.
constexpr int TabStops = 64;
constexpr int OpenLinks = 16;

} // namespace halcyra::Limits
