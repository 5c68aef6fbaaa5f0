// The kill-during-save check run for many rounds (200 by default, or the
// number given), outside the everyday test suite: `make soak`.
#include "tests/platform/data/KillDuringSave.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    std::string pattern = (fs::temp_directory_path() / "tresilva-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const std::string fault = tresilva::test::KillDuringSaves(pattern, rounds, 20240611);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    if (!fault.empty()) {
        std::printf("settings kill soak: %s\n0 passed, 1 failed\n", fault.c_str());
        return 1;
    }
    std::printf("settings kill soak: %d kills during saves, file always whole, at most one temporary file\n1 passed, 0 failed\n", rounds);
    return 0;
}
