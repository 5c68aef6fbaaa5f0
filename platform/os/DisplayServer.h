#pragma once
// Whether the display server the environment names answers, asked before the
// window toolkit starts: the toolkit ends the process with an abort when its
// display cannot be reached, and the program wants to say so in French and end
// with status 1 instead.
#include <string>

namespace tresilva {

enum class TDisplayServer { X11, Wayland };

// Connects to the server as the toolkit's platform would, then lets go.
// X11: `name` is the DISPLAY value (the X library's own parsing, sockets and
// authorisation). Wayland: `name` is the WAYLAND_DISPLAY value, an absolute
// socket path or a socket name in `runtimeDir` (XDG_RUNTIME_DIR).
bool DisplayServerAnswers(TDisplayServer server, const std::string& name, const std::string& runtimeDir);

}  // namespace tresilva
