// Tresilva 99: the euro converter calculator. It reads no options but --help and
// --version, and refuses to start without a display rather than let Qt abort.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "controls/cursors/HandCursors.h"
#include "platform/gfx/FontWarmUp.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    using namespace tresilva;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const StartDecision start = DecideStart(args, [](const char* name) { return std::getenv(name); }, TRESILVA_VERSION);
    if (!start.openWindow) {
        std::cout << start.out << std::flush;
        std::cerr << start.err << std::flush;
        return start.exitStatus;
    }
    // The hand pointers go into the cursor table before the application object
    // starts, as the controls expect to find them there from the first window on.
    RegisterHandCursors();
    Application.Initialize(argc, argv);
    // Installed faces are listed on a second thread while the layouts are read.
    StartFontWarmUp();
    int status = 0;
    try {
        CreateWindows(InstalledHelpFolders());
    } catch (const std::exception& error) {
        status = Application.StartupFailed(error);
    }
    if (status == 0) Application.Run();
    Application.Finalize();
    return status;
}
