#pragma once
// The system's close keystroke. Alt+F4 is the window manager's: where one runs,
// the program never sees it. Where none does (a bare X server, a kiosk), the
// keystroke reaches the program, and acts on the window it reached as the
// window manager's close request would: a form closes through its own close
// sequence, a message box as its Escape button, the help window closes.
namespace tresilva {

// Installs the rule for every window of the application; idempotent. Needs
// the application object of the toolkit.
void InstallCloseKeystroke();

}  // namespace tresilva
