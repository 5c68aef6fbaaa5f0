#pragma once
// Gives a fuzz target its dictionary and seed inputs from tests/fuzz, so a
// plain run (as `make fuzz` starts it) begins from meaningful text. Flags
// given on the command line still come after and win.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tresilva::fuzz {

inline void AddSeeds(int* argc, char*** argv, const char* dict, const char* seeds) {
    static std::vector<std::string> storage;
    static std::vector<char*> args;
    storage = {std::string("-dict=") + TRESILVA_FUZZ_DIR + "/" + dict,
               std::string("-seed_inputs=") + TRESILVA_FUZZ_DIR + "/seeds/" + seeds};
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, {storage[0].data(), storage[1].data()});
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

// Starts a fuzz target from every file of tests/fuzz/seeds/<folder> (no
// dictionary), for binary formats whose seeds are whole sample files.
inline void AddSeedFolder(int* argc, char*** argv, const char* folder) {
    static std::string seeds;
    static std::vector<char*> args;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TRESILVA_FUZZ_DIR) + "/seeds/" + folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    seeds = "-seed_inputs=";
    for (const std::string& f : files) seeds += (&f == &files.front() ? "" : ",") + f;
    args.assign(*argv, *argv + *argc);
    if (!files.empty()) args.insert(args.begin() + 1, seeds.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

}  // namespace tresilva::fuzz
