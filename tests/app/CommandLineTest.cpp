// The program's arguments and its display check, on the built binary: none of
// these runs may open a window, so each one ends by itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace tresilva {
namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Starts the program with `args` and exactly the environment `env`.
Outcome RunProgram(const std::vector<std::string>& args, std::vector<std::string> env) {
    char dir[] = "/tmp/tresilva-cmdline-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return {};
    const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argStrings{TRESILVA_APP_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    env.push_back("XDG_CONFIG_HOME=" + std::string(dir));
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    Outcome run;
    pid_t pid;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Slurp(out);
    run.err = Slurp(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    ::rmdir(dir);
    return run;
}

const std::string kUsageLine = "Usage : tresilva [--help | --version]\n";

// A display that does not exist: a program that tried to open its window there
// would end in Qt's abort, not with the status these rows expect.
const std::string kDeadDisplay = "DISPLAY=:1999";

struct Row {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int status;
    std::string out;  // exact; "*usage" stands for "starts with the usage line"
    std::string err;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CommandLine : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLine, StatusAndTexts) {
    const Row& row = GetParam();
    const Outcome run = RunProgram(row.args, row.env);
    EXPECT_EQ(run.status, row.status);
    if (row.out == "*usage") {
        EXPECT_EQ(run.out.rfind(kUsageLine, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
    } else {
        EXPECT_EQ(run.out, row.out);
    }
    EXPECT_EQ(run.err, row.err);
}

const std::string kNoDisplay =
    "tresilva : aucun affichage graphique (DISPLAY ou WAYLAND_DISPLAY n'est pas défini).\n";

INSTANTIATE_TEST_SUITE_P(
    Program, CommandLine,
    ::testing::Values(
        Row{"NoDisplay", {}, {}, 1, "", kNoDisplay},
        Row{"EmptyDisplay", {}, {"DISPLAY=", "WAYLAND_DISPLAY="}, 1, "", kNoDisplay},
        Row{"PlatformThatNeedsADisplay", {}, {"QT_QPA_PLATFORM=xcb"}, 1, "", kNoDisplay},
        Row{"Help", {"--help"}, {}, 0, "*usage", ""},
        Row{"HelpWithADisplay", {"--help"}, {kDeadDisplay}, 0, "*usage", ""},
        Row{"Version", {"--version"}, {kDeadDisplay}, 0, "tresilva " TRESILVA_VERSION "\n", ""},
        Row{"UnknownOption", {"--frobnicate"}, {kDeadDisplay}, 2, "",
            "tresilva : argument non reconnu : --frobnicate\n" + kUsageLine},
        Row{"QtOptionIsNotOurs", {"-platform", "offscreen"}, {kDeadDisplay}, 2, "",
            "tresilva : argument non reconnu : -platform\n" + kUsageLine},
        Row{"FileName", {"notes.txt"}, {}, 2, "", "tresilva : argument non reconnu : notes.txt\n" + kUsageLine},
        Row{"SecondArgument", {"--version", "x"}, {kDeadDisplay}, 2, "",
            "tresilva : argument non reconnu : x\n" + kUsageLine}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the display check

struct DisplayRow {
    const char* name;
    std::map<std::string, std::string> env;
    bool hasDisplay;
};

void PrintTo(const DisplayRow& row, std::ostream* os) { *os << row.name; }

class DisplayCheck : public ::testing::TestWithParam<DisplayRow> {};

TEST_P(DisplayCheck, Rule) {
    const auto& env = GetParam().env;
    const EnvironmentLookup lookup = [&env](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(HasDisplay(lookup), GetParam().hasDisplay);
}

INSTANTIATE_TEST_SUITE_P(
    Program, DisplayCheck,
    ::testing::Values(DisplayRow{"Nothing", {}, false},
                      DisplayRow{"X", {{"DISPLAY", ":0"}}, true},
                      DisplayRow{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
                      DisplayRow{"EmptyValues", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
                      DisplayRow{"Offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
                      DisplayRow{"OffscreenWithOptions", {{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, true},
                      DisplayRow{"Minimal", {{"QT_QPA_PLATFORM", "minimal"}}, true},
                      DisplayRow{"Xcb", {{"QT_QPA_PLATFORM", "xcb"}}, false},
                      DisplayRow{"FirstChoiceNeedsAServer", {{"QT_QPA_PLATFORM", "wayland;offscreen"}}, false},
                      DisplayRow{"OffscreenPrefixIsNotOffscreen", {{"QT_QPA_PLATFORM", "offscreenx"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tresilva
