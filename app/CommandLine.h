#pragma once
// What the program does with its arguments before any window exists: it takes
// no options but --help and --version, and it needs a display to open its window.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tresilva {

struct StartDecision {
    bool openWindow = false;  // true: go on and create the application
    int exitStatus = 0;       // when openWindow is false
    std::string out;          // text for standard output
    std::string err;          // text for standard error
};

// Reads an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The arguments (without the program name) decide first, so --help and --version
// work without a display; with none, the environment must offer a display.
StartDecision DecideStart(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                          std::string_view version);

// True when the environment lets Qt open a window: DISPLAY or WAYLAND_DISPLAY is
// set, or QT_QPA_PLATFORM first names a platform that draws without a display server.
bool HasDisplay(const EnvironmentLookup& environment);

}  // namespace tresilva
