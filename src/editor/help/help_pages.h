// What the help overlay has to say.
#pragma once

#include <span>

namespace pavilune::help {

struct HelpPage {
    enum class Kind { Lesson, SettingUp, Tip };

    Kind kind;
    /// See Illustration.
    const char* drawing;
    // Keys of the Dictionary.
    const char* title;
    const char* text;
    const char* explanation = "";
};

/// Those that the settings call for at this start, in order. Mostly there are none.
std::span<const HelpPage> DuePages();

} // namespace pavilune::help
