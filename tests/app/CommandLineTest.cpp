// The program's arguments and its display check, on the built binary: none of
// these runs may open a window, so each one ends by itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace tresilva {
namespace {

// Result of one run; status stays -1 when the private folder or the spawn fails, so every row's
// status check then fails instead of passing by accident.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Reads a whole file as raw bytes; a file that was never created yields no characters, so the
// caller gets an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Starts the program with `args` and exactly the environment `env`, and what
// `prepare` adds to it once it has made what it needs in the run's private folder.
Outcome RunProgram(const std::vector<std::string>& args, std::vector<std::string> env,
                   const std::function<std::vector<std::string>(const std::string& dir)>& prepare = {}) {
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array; each run
    // gets its own fresh folder.
    char dir[] = "/tmp/tresilva-cmdline-XXXXXX";
    // Without a folder there is nowhere to capture output, so the default Outcome (status -1,
    // empty texts) goes back to the caller.
    if (::mkdtemp(dir) == nullptr) return {};
    // prepare runs only once the folder exists, so it can create files there and name the folder
    // in the variables it returns.
    if (prepare) {
        for (std::string& e : prepare(dir)) env.push_back(std::move(e));
    }
    const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input comes from /dev/null, so a child that reads input sees end of file at once
    // rather than waiting for input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The child's stdout and stderr go to files in the private folder; they are read back only
    // after waitpid, once the child has ended.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is also the path handed to posix_spawn, which does no PATH search, so
    // TRESILVA_APP_BINARY must name the binary itself.
    std::vector<std::string> argStrings{TRESILVA_APP_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    // data() gives a non-const char* into each string; argStrings and env must stay alive until
    // posix_spawn has copied them.
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child gets only these variables, nothing inherited from the test process, so DISPLAY or
    // WAYLAND_DISPLAY is set only when a row or prepare sets it; pointing XDG_CONFIG_HOME at the
    // private folder keeps any settings the run writes in that folder.
    env.push_back("XDG_CONFIG_HOME=" + std::string(dir));
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    Outcome run;
    pid_t pid;
    // A nonzero return means the child never started; status then stays -1 and the texts come back
    // empty.
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child killed by a signal is reported as 128 plus the signal number, as shells do; an
        // abort (signal 6) gives 134, which matches none of the expected statuses 0, 1 or 2.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Slurp(out);
    run.err = Slurp(err);
    // The folder goes, together with the captured files and any socket that prepare left there,
    // after both texts have been read.
    std::filesystem::remove_all(dir);
    return run;
}

// Matched exactly: as the prefix of the help output, and as the last line of stderr after an
// unknown argument.
const std::string kUsageLine = "Usage : tresilva [--help | --version]\n";

// A display that does not exist: a program that tried to open its window there
// would end in Qt's abort, not with the status these rows expect.
const std::string kDeadDisplay = "DISPLAY=:1999";

// One run of the binary: its name labels the test instance, and status, out and err are the
// expected exit status and streams.
struct Row {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int status;
    std::string out;  // exact; "*usage" stands for "starts with the usage line"
    std::string err;
};

// Lets gtest label a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CommandLine : public ::testing::TestWithParam<Row> {};

// Runs the built program with the row's arguments and environment, then checks its exit status,
// its standard output and its standard error against the row.
TEST_P(CommandLine, StatusAndTexts) {
    const Row& row = GetParam();
    const Outcome run = RunProgram(row.args, row.env);
    EXPECT_EQ(run.status, row.status);
    // Help output is checked loosely: rfind with start position 0 can only match at offset 0, so
    // this tests that the text begins with the usage line, and the next check only asks that
    // --version appears somewhere after it.
    if (row.out == "*usage") {
        EXPECT_EQ(run.out.rfind(kUsageLine, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
    } else {
        EXPECT_EQ(run.out, row.out);
    }
    EXPECT_EQ(run.err, row.err);
}

// The text expected on stderr when no display variable holds a value.
const std::string kNoDisplay =
    "tresilva : aucun affichage graphique (DISPLAY ou WAYLAND_DISPLAY n'est pas défini).\n";

// Rows: an empty DISPLAY or WAYLAND_DISPLAY counts as unset, and QT_QPA_PLATFORM=xcb alone does
// not replace a display. --help succeeds with or without a display, and --version succeeds even
// with a display that does not answer. Unknown words exit with 2, naming the first word that was
// not recognised and then giving the usage line; this includes Qt's own -platform option, a bare
// file name and a second word after --version.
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
    // Fields: name labels the instance, env is the whole environment HasDisplay may see, and
    // hasDisplay is the verdict the row expects.
    const char* name;
    std::map<std::string, std::string> env;
    bool hasDisplay;
};

void PrintTo(const DisplayRow& row, std::ostream* os) { *os << row.name; }

class DisplayCheck : public ::testing::TestWithParam<DisplayRow> {};

TEST_P(DisplayCheck, Rule) {
    const auto& env = GetParam().env;
    // Mirrors getenv: an absent name gives nullptr, and a present one gives a pointer into the
    // parameter's map, which outlives the call.
    const EnvironmentLookup lookup = [&env](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    // HasDisplay sees only this lookup, so the test's own environment cannot change the verdict.
    EXPECT_EQ(HasDisplay(lookup), GetParam().hasDisplay);
}

// Rows: a display variable that exists but is empty counts as absent. QT_QPA_PLATFORM offscreen or
// minimal counts as a display even with no DISPLAY set, and anything after ':' is ignored. xcb
// alone is not enough. A ';' list is judged by its first entry, so wayland;offscreen is false.
// offscreenx is not read as offscreen.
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

// ---------------------------------------------------------------- a display that does not answer

// A Wayland socket left behind by a compositor that is gone: the file is
// there, nobody listens.
void LeaveDeadSocket(const std::string& path) {
    // Binding a Unix stream socket creates its file at path; since it never listens and is closed
    // at once, later connections to that file are refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // strncpy stops one byte short of sun_path, so the zeroed last byte stays as the terminator; a
    // path longer than that would be cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // An ASSERT inside this void helper returns only from the helper, not from the test that
    // called it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// One silent-display run: name labels it, and err is the exact stderr expected alongside status 1
// and empty stdout.
struct SilentRow {
    const char* name;
    std::vector<std::string> env;  // "@" in a value stands for the run's private folder
    bool deadSocket;               // leave "wayland-dead" in that folder
    std::string err;
};

void PrintTo(const SilentRow& row, std::ostream* os) { *os << row.name; }

class SilentDisplay : public ::testing::TestWithParam<SilentRow> {};

// The program itself, before its window: the French line and status 1, never
// the toolkit's abort.
TEST_P(SilentDisplay, FrenchLineAndStatusOne) {
    const SilentRow& row = GetParam();
    // prepare receives the run's folder: for example "XDG_RUNTIME_DIR=@" becomes
    // "XDG_RUNTIME_DIR=/tmp/tresilva-cmdline-abc123"; only the first '@' in each value is
    // replaced.
    const Outcome run = RunProgram({}, {}, [&](const std::string& dir) {
        std::vector<std::string> env;
        // Each value is taken by copy, so replacing the '@' leaves the shared row untouched for
        // other runs.
        for (std::string e : row.env) {
            if (const auto at = e.find('@'); at != std::string::npos) e.replace(at, 1, dir);
            env.push_back(e);
        }
        // The socket is named wayland-dead to match the row's WAYLAND_DISPLAY, so the program
        // finds the file in XDG_RUNTIME_DIR but gets no answer from it.
        if (row.deadSocket) LeaveDeadSocket(dir + "/wayland-dead");
        return env;
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, row.err);
}

// Rows: an X server at :1999 that does not answer, with or without xcb forced; a Wayland socket
// that is absent, or present with no listener; both at once, joined with "et" and a plural verb.
// In the last row, the raw escape and bell bytes of the value never reach stderr; each comes back
// replaced by a three-byte sequence.
INSTANTIATE_TEST_SUITE_P(
    Program, SilentDisplay,
    ::testing::Values(
        SilentRow{"XServerNotThere", {kDeadDisplay}, false,
                  "tresilva : aucun affichage graphique (DISPLAY=:1999 ne répond pas).\n"},
        SilentRow{"XServerNotThereOnTheXcbPlatform", {kDeadDisplay, "QT_QPA_PLATFORM=xcb"}, false,
                  "tresilva : aucun affichage graphique (DISPLAY=:1999 ne répond pas).\n"},
        SilentRow{"WaylandSocketMissing", {"WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=@"}, false,
                  "tresilva : aucun affichage graphique (WAYLAND_DISPLAY=wayland-none ne répond pas).\n"},
        SilentRow{"WaylandSocketLeftBehind", {"WAYLAND_DISPLAY=wayland-dead", "XDG_RUNTIME_DIR=@"}, true,
                  "tresilva : aucun affichage graphique (WAYLAND_DISPLAY=wayland-dead ne répond pas).\n"},
        SilentRow{"BothSilent", {kDeadDisplay, "WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=@"}, false,
                  "tresilva : aucun affichage graphique (DISPLAY=:1999 et WAYLAND_DISPLAY=wayland-none ne "
                  "répondent pas).\n"},
        SilentRow{"ControlCharactersShownVisibly", {"DISPLAY=:1999\x1b]0;x\a"}, false,
                  "tresilva : aucun affichage graphique (DISPLAY=:1999\xE2\x90\x9B]0;x\xE2\x90\x87 ne répond pas).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Which servers the start asks, and what it says, with a stand-in for the servers.
struct ProbeRow {
    // One start decision: env is what the lookup sees, answering lists the kinds the probe answers
    // for, opens is the expected verdict, and asked holds the expected probe calls, in order.
    const char* name;
    std::map<std::string, std::string> env;
    std::set<std::string> answering;  // "x" and/or "wayland"
    bool opens;
    std::vector<std::string> asked;   // in order
};

void PrintTo(const ProbeRow& row, std::ostream* os) { *os << row.name; }

class DisplayProbeRule : public ::testing::TestWithParam<ProbeRow> {};

TEST_P(DisplayProbeRule, AsksTheServersTheToolkitWouldUse) {
    const ProbeRow& row = GetParam();
    const EnvironmentLookup lookup = [&row](const char* name) -> const char* {
        const auto it = row.env.find(name);
        return it == row.env.end() ? nullptr : it->second.c_str();
    };
    std::vector<std::string> asked;
    // Each probe call is recorded as kind, name and, when given, the runtime folder, as in
    // "wayland w-1 in /r"; it answers true only for the kinds in row.answering.
    const DisplayProbe probe = [&](TDisplayServer server, const std::string& name, const std::string& runtimeDir) {
        const std::string kind = server == TDisplayServer::X11 ? "x" : "wayland";
        asked.push_back(kind + " " + name + (runtimeDir.empty() ? "" : " in " + runtimeDir));
        return row.answering.count(kind) != 0;
    };
    // The exit status must follow the verdict: 0 when the window opens, 1 otherwise; decision.err
    // is printed when the verdict differs.
    const StartDecision decision = DecideStart({}, lookup, "1", probe);
    EXPECT_EQ(decision.openWindow, row.opens) << decision.err;
    EXPECT_EQ(decision.exitStatus, row.opens ? 0 : 1);
    EXPECT_EQ(asked, row.asked);
}

// Rows: X is asked first, and Wayland only when X is silent; the runtime folder is passed when it
// is set. Forcing xcb asks only X, even though Wayland would answer. A wayland-egl platform with
// options asks only Wayland. Offscreen, an xcb;offscreen list and an unknown platform ask no
// server and open, leaving the choice to the toolkit.
INSTANTIATE_TEST_SUITE_P(
    Program, DisplayProbeRule,
    ::testing::Values(
        ProbeRow{"XAnswers", {{"DISPLAY", ":0"}}, {"x"}, true, {"x :0"}},
        ProbeRow{"XSilent", {{"DISPLAY", ":0"}}, {}, false, {"x :0"}},
        ProbeRow{"WaylandAnswersInItsFolder", {{"WAYLAND_DISPLAY", "w-1"}, {"XDG_RUNTIME_DIR", "/r"}}, {"wayland"},
                 true, {"wayland w-1 in /r"}},
        ProbeRow{"XSilentWaylandAnswers", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w-1"}}, {"wayland"}, true,
                 {"x :0", "wayland w-1"}},
        ProbeRow{"OnlyXcbAsked_WaylandNotTried", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w-1"}, {"QT_QPA_PLATFORM", "xcb"}},
                 {"wayland"}, false, {"x :0"}},
        ProbeRow{"WaylandPlatformWithOptions", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w-1"},
                 {"QT_QPA_PLATFORM", "wayland-egl:opt=1"}}, {"wayland"}, true, {"wayland w-1"}},
        ProbeRow{"OffscreenNeedsNoServer", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, {}, true, {}},
        ProbeRow{"FallbackToOffscreen_ToolkitDecides", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb;offscreen"}},
                 {}, true, {}},
        ProbeRow{"UnknownPlatform_ToolkitDecides", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "eglfs_kms"}}, {}, true,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tresilva
