#include "platform/os/CurrentDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tresilva {

std::string CurrentDirectory() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) break;
        if (errno != ERANGE || buffer.size() >= (std::size_t{1} << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
    std::string dir(buffer.data());
    // Older C libraries report an unreachable directory as "(unreachable)/...".
    if (dir.empty() || dir[0] != '/') return {};
    return dir;
}

}  // namespace tresilva
