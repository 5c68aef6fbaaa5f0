#pragma once
// Saves killed at random moments: a child process saves two long keys
// together, over and over, until it is killed after a random delay. After
// every kill the file must be one complete state (both keys from the same
// save, every other line as it was) and at most one temporary file may lie
// beside it. Shared by the data tests and the longer soak program.
#include "platform/data/IniDocument.h"
#include "platform/data/IniFile.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tresilva::test {

// Empty when every round passed, else what went wrong first.
inline std::string KillDuringSaves(const std::filesystem::path& dir, int rounds, unsigned seed) {
    namespace fs = std::filesystem;
    const std::string section = "Propri\xC3\xA9t\xC3\xA9s";
    const fs::path file = dir / "Tresilva.ini";
    const std::string header = "; kept\r\n[Autre]\r\nx=" + std::string(4000, 'o') + "\r\n";
    std::ofstream(file, std::ios::binary) << header;
    const auto value = [](long n) { return std::to_string(n) + ":" + std::string(2000 + static_cast<std::size_t>(n % 1000), 'v'); };
    const auto save = [&](TIniFile& ini, long n) {
        ini.BeginUpdate();
        ini.WriteString(section, "a", value(n));
        ini.WriteString(section, "b", value(n));
        ini.EndUpdate();
    };
    {
        TIniFile ini(file.string());
        save(ini, 0);
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 4000);
    for (int round = 0; round < rounds; ++round) {
        const std::string where = "round " + std::to_string(round) + ": ";
        const pid_t child = ::fork();
        if (child < 0) return where + "fork failed";
        if (child == 0) {
            try {
                TIniFile writer(file.string());
                long n = std::stol(writer.ReadString(section, "b", "0").substr(0, 12));
                for (;;) save(writer, ++n);
            } catch (...) {
                ::_exit(1);
            }
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) return where + "a save failed";

        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const TIniDocument document(bytes);
        const std::string a = document.Find(section, "a").value_or("");
        const std::string b = document.Find(section, "b").value_or("");
        const long n = std::stol("0" + a.substr(0, a.find(':')));
        if (a != b) return where + "the two keys of one save differ";
        if (bytes != header + "[Propri\xE9t\xE9s]\r\na=" + value(n) + "\r\nb=" + value(n) + "\r\n") {
            return where + "damaged file";
        }
        int others = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name == "Tresilva.ini") continue;
            if (name != ".Tresilva.ini.tmp") return where + "unexpected file " + name;
            ++others;
        }
        if (others > 1) return where + std::to_string(others) + " temporary files";
    }
    return {};
}

}  // namespace tresilva::test
