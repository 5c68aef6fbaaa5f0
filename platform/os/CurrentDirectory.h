#pragma once
// The process's current directory, as the file system's bytes (not re-encoded,
// whatever the locale): an absolute path without a trailing separator (except
// for the root, "/"). Empty when it cannot be known, for example when the
// directory was removed before the program started.
#include <string>

namespace tresilva {

std::string CurrentDirectory();

}  // namespace tresilva
