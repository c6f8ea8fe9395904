// The sizes that make every part of the window look like one program, in device-independent pixels.
#pragma once

namespace pavilune::Metrics {

/// The least side of anything that a finger must hit.
inline constexpr int Target = 40;
inline constexpr int Icon = 22;
inline constexpr int ToolbarHeight = 48;

/// Between buttons of one group, between neighbours, inside a flyout, and inside a dialog.
inline constexpr int Gap = 4;
inline constexpr int Spacing = 8;
inline constexpr int Padding = 12;
inline constexpr int Margin = 24;

/// The corners of controls and of cards.
inline constexpr int Radius = 8;
inline constexpr int CardRadius = 12;

} // namespace pavilune::Metrics
