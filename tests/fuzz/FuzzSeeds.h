#pragma once
// Gives a fuzz target its dictionary and seed inputs from tests/fuzz, so a
// plain run (as `make fuzz` starts it) begins from meaningful text, and its
// longest input. Flags given on the command line still come after and win.
#include <algorithm>
#include <filesystem>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tresilva::fuzz {

// Puts `flags` first after the program's name.
inline void AddFlags(int* argc, char*** argv, std::vector<std::string> flags) {
    static std::vector<std::string> storage;
    static std::vector<char*> args;
    storage = std::move(flags);
    args.assign(*argv, *argv + *argc);
    std::vector<char*> added;
    for (std::string& f : storage) added.push_back(f.data());
    args.insert(args.begin() + 1, added.begin(), added.end());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

// `maxLength`, unless 0: the longest input tried. An input costs at least its
// length, and past what the code under test reads a longer one finds nothing new.
inline void AddSeeds(int* argc, char*** argv, const char* dict, const char* seeds, std::size_t maxLength = 0) {
    std::vector<std::string> flags = {std::string("-dict=") + TRESILVA_FUZZ_DIR + "/" + dict,
                                      std::string("-seed_inputs=") + TRESILVA_FUZZ_DIR + "/seeds/" + seeds};
    if (maxLength != 0) flags.push_back("-max_len=" + std::to_string(maxLength));
    AddFlags(argc, argv, std::move(flags));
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
