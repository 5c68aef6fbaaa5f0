#pragma once
// The program's four windows on Qt's offscreen platform for a benchmark, made
// once, with a settings folder of their own; and the benchmark's main, which
// frees them, then the QApplication, before main returns. Left to the static
// application object's destructor, the windows would go after Qt has unloaded
// its platform plugin, and the program would crash on its way out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "controls/cursors/HandCursors.h"
#include "platform/ui/Application.h"

namespace tresilva::bench {

// `name` is the program's name, which also names its settings folder under the
// temporary folder.
inline void StartOffscreenProgram(const char* name) {
    static bool started = false;
    if (started) return;
    started = true;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / (std::string("tresilva-") + name);
    std::filesystem::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    RegisterHandCursors();
    static std::string programName = name;
    static int argc = 1;
    static char* argv[] = {programName.data(), nullptr};
    Application.Initialize(argc, argv);
    CreateWindows({});
}

// Runs the benchmarks given on the command line, then frees the windows and Qt.
inline int RunThenFinalize(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application.Finalize();
    return 0;
}

}  // namespace tresilva::bench
