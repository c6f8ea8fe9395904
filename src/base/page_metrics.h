// Measures that every page shares, in page units.
#pragma once

namespace pavilune {

/// The distance between the lines of ruled paper, and of typed text.
inline constexpr double LineHeight = 55;
/// The width of the page margin.
inline constexpr double RedLineOffset = 120;

} // namespace pavilune
