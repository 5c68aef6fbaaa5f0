#pragma once
// The start-up of the program, shared by the entry and the tests: the classes
// the layouts name, and the four windows created hidden in their order.
#include <string>
#include <vector>

namespace tresilva {

// Makes every control class of the layouts known to the layout reader.
void RegisterAppClasses();

// Sets the title and creates Form1, taux, apropos and config from their
// layout resources, in that order, all hidden, the main window given
// `helpFolders` (where the help document is looked for when the start-up
// directory lacks it, in order). An unreadable layout raises.
void CreateWindows(std::vector<std::string> helpFolders);

// The help folders of the installed program: its data folder and, in a
// developer build, the source tree's copy (so `make run` finds it from anywhere).
std::vector<std::string> InstalledHelpFolders();

// Frees the four windows (tests create them again).
void DestroyWindows();

}  // namespace tresilva
