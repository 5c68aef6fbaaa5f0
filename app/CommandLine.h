#pragma once
// What the program does with its arguments before any window exists: it takes
// no options but --help and --version, and it needs a display to open its window.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/DisplayServer.h"

namespace tresilva {

struct StartDecision {
    bool openWindow = false;  // true: go on and create the application
    int exitStatus = 0;       // when openWindow is false
    std::string out;          // text for standard output
    std::string err;          // text for standard error
};

// Reads an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Whether a display server answers: DisplayServerAnswers, or a test's stand-in.
using DisplayProbe = std::function<bool(TDisplayServer, const std::string& name, const std::string& runtimeDir)>;

// The arguments (without the program name) decide first, so --help and --version
// work without a display; with none, the environment must offer a display, and
// one of the servers it names that the toolkit would use must answer.
StartDecision DecideStart(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                          std::string_view version, const DisplayProbe& answers = DisplayServerAnswers);

// True when the environment lets Qt open a window: DISPLAY or WAYLAND_DISPLAY is
// set, or QT_QPA_PLATFORM first names a platform that draws without a display server.
bool HasDisplay(const EnvironmentLookup& environment);

}  // namespace tresilva
