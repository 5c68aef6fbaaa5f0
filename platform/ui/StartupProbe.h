#pragma once
// A measuring hook for the start-up benchmark: with TRESILVA_QUIT_AFTER_FIRST_FRAME
// set in the environment, the program ends (status 0, nothing saved) as soon as
// the first frame of a window has been put on the screen. Without it, nothing
// is installed and nothing runs.
namespace tresilva {

// Installs the hook when the environment asks for it; needs the application object.
void InstallStartupProbe();

}  // namespace tresilva
