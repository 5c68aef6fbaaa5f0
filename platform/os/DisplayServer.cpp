/*
 * Checks whether a display server accepts a connection by opening one and closing it at once. X11
 * goes through the xcb library's own connect with the display string; Wayland goes through a Unix
 * stream socket connected to the named path. Nothing is kept, so each call pays for a full
 * connection.
 */
#include "platform/os/DisplayServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace tresilva {

namespace {

bool X11Answers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // A failed xcb connect is reported through its error flag, and the connection object is still
    // released below.
    const bool answers = connection != nullptr && xcb_connection_has_error(connection) == 0;
    if (connection != nullptr) xcb_disconnect(connection);
    return answers;
}

// The socket a Wayland client connects to: the name itself when absolute,
// otherwise the name in the runtime folder (no folder: no socket).
bool WaylandAnswers(const std::string& name, const std::string& runtimeDir) {
    std::string path;
    if (!name.empty() && name.front() == '/') {
        path = name;
    } else if (!runtimeDir.empty()) {
        path = runtimeDir + "/" + name;
    } else {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, so a path of exactly its size is refused
    // rather than cut short.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers;
}

}  // namespace

bool DisplayServerAnswers(TDisplayServer server, const std::string& name, const std::string& runtimeDir) {
    if (server == TDisplayServer::X11) return X11Answers(name);
    return WaylandAnswers(name, runtimeDir);
}

}  // namespace tresilva
