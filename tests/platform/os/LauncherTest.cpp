#include "platform/os/Launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tresilva {
namespace {
namespace fs = std::filesystem;

// Records each call as "open <url>" or "start <program>" instead of acting on it.
class Recorder : public TLauncher {
public:
    std::vector<std::string> calls;
    void OpenUrl(const std::string& url) override { calls.push_back("open " + url); }
    void StartDetached(const std::string& program) override { calls.push_back("start " + program); }
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override { SetLauncher(&recorder); }
    void TearDown() override { SetLauncher(nullptr); }
    Recorder recorder;
};

TEST(WebAddress, AnAddressWithoutSchemeIsAWebAddress) {
    struct Row {
        const char* address;
        const char* expected;
    };
    const Row rows[] = {
        {"www.tresilva.example/telechargement.html", "http://www.tresilva.example/telechargement.html"},
        {"http://www.tresilva.example/", "http://www.tresilva.example/"},
        {"https://x.example", "https://x.example"},
        {"mailto:contact@tresilva.example", "mailto:contact@tresilva.example"},
        {"file:///tmp/a.html", "file:///tmp/a.html"},
        {"localhost:8080/p", "http://localhost:8080/p"},
        {"www.x.example:80/p", "http://www.x.example:80/p"},
        {"x.example/a:b", "http://x.example/a:b"},
        {"", "http://"},
    };
    for (const Row& row : rows) EXPECT_EQ(WebAddress(row.address), row.expected) << row.address;
}

TEST_F(LauncherTest, LaunchesGoThroughTheInstalledLauncher) {
    OpenAddress("www.tresilva.example/telechargement.html");
    // Blanks, ";", "$(...)" and quotes reach the launcher unchanged, as one string.
    EXPECT_TRUE(StartProgram("/home/u/my dir;$(touch x) 'q'/marvessa.exe"));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"open http://www.tresilva.example/telechargement.html",
                                                        "start /home/u/my dir;$(touch x) 'q'/marvessa.exe"}));
    SetLauncher(nullptr);
    EXPECT_NE(&CurrentLauncher(), &recorder);
}

TEST_F(LauncherTest, ProgramPathOver255CharactersIsNotStarted) {
    // With one more leading "/" the path is 256 characters and is refused below.
    const std::string dir = "/" + std::string(241, 'd') + "/";  // 243 + "marvessa.exe" = 255
    ASSERT_EQ((dir + "marvessa.exe").size(), 255u);
    EXPECT_TRUE(StartProgram(dir + "marvessa.exe"));
    EXPECT_FALSE(StartProgram("/" + dir + "marvessa.exe"));
    // This gives 509 bytes but 255 characters and is accepted, so the limit counts characters.
    std::string accented = "/";  // "/" and 254 characters of two bytes each
    for (int i = 0; i < 254; ++i) accented += "\xC3\xA9";
    EXPECT_TRUE(StartProgram(accented));
    EXPECT_FALSE(StartProgram(accented + "x"));
    // Only the two accepted paths reached the recorder, and the first is the 255-character one.
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0], "start " + dir + "marvessa.exe");
}

TEST_F(LauncherTest, OnlyAnAbsolutePathIsStarted) {
    // " /marvessa.exe" is refused too: a leading blank is not trimmed away to make the path
    // absolute.
    for (const char* path : {"", "marvessa.exe", "./marvessa.exe", "bin/marvessa.exe", " /marvessa.exe"}) {
        EXPECT_FALSE(StartProgram(path)) << path;
    }
    EXPECT_TRUE(recorder.calls.empty());
}

// The desktop's launcher starts the one file the path names, blanks and shell
// characters included, and nothing at all for a missing one.
TEST(DesktopLauncher, StartsExactlyThatFileWithoutAShell) {
    std::string pattern = (fs::temp_directory_path() / "tresilva-launch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = fs::path(pattern) / "my dir;$(false) & 'q'";
    fs::create_directories(dir);
    const fs::path program = dir / "marvessa.exe";
    {
        std::ofstream script(program);
        // $0 is the script's own path and "$#" its argument count, so the marker beside it records
        // how many arguments it got.
        script << "#!/bin/sh\necho \"$#\" > \"$0.ran\"\n";
    }
    fs::permissions(program, fs::perms::owner_all);
    ASSERT_NE(&CurrentLauncher(), nullptr);
    EXPECT_TRUE(StartProgram(program.string()));
    // A missing file still gives true, because the launcher is only asked and does not report
    // failure.
    EXPECT_TRUE(StartProgram((dir / "absent.exe").string()));  // asked, nothing happens, no error

    const fs::path marker = program.string() + ".ran";
    // The start is detached and returns before the script runs, so this polls for up to 200 × 50
    // ms = 10 s.
    for (int i = 0; i < 200 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(marker));
    // A short pause lets the echo finish writing before the line is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream in(marker);
    std::string arguments;
    std::getline(in, arguments);
    // "0" means no arguments were passed, so the path was not split at its blanks or shell
    // characters.
    EXPECT_EQ(arguments, "0");
    fs::remove_all(pattern);
}

// The bytes of a name that is not UTF-8 reach the system as they are: the
// Latin-1 "caf\xE9" runs, never its twin named with U+FFFD. And a relative
// name handed to the launcher itself starts nothing: not looked up in PATH, nor
// taken from the working directory where a file of that name stands.
TEST(DesktopLauncher, StartsTheFileItsBytesNameAndNothingFromPath) {
    std::string pattern = (fs::temp_directory_path() / "tresilva-launch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root(pattern);
    auto write = [](const fs::path& dir) {
        fs::create_directories(dir);
        std::ofstream(dir / "marvessa.exe") << "#!/bin/sh\n: > \"$0.ran\"\n";
        fs::permissions(dir / "marvessa.exe", fs::perms::owner_all);
        return (dir / "marvessa.exe").string() + ".ran";
    };
    const std::string latin1 = write(root / "caf\xE9");
    // The twin is the name a lossy conversion of the byte \xE9 would produce, so a marker here
    // would show the bytes were changed.
    const std::string twin = write(root / "caf\xEF\xBF\xBD");
    const std::string onPath = write(root / "bin");
    const std::string inWorkingDir = write(root / "here");
    // setenv changes the whole process's environment, so PATH is saved here and put back right
    // after the call.
    const std::string savedPath = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (root / "bin").c_str(), 1);
    // This is a relative name while PATH points at bin, and bin's script must not run.
    CurrentLauncher().StartDetached("marvessa.exe");
    ::setenv("PATH", savedPath.c_str(), 1);
    const fs::path savedDir = fs::current_path();
    fs::current_path(root / "here");
    // The working directory holds a marvessa.exe, and neither the plain name nor the "./" name may
    // start it.
    CurrentLauncher().StartDetached("marvessa.exe");
    CurrentLauncher().StartDetached("./marvessa.exe");
    fs::current_path(savedDir);
    EXPECT_TRUE(StartProgram((root / "caf\xE9" / "marvessa.exe").string()));

    for (int i = 0; i < 200 && !fs::exists(latin1); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(fs::exists(latin1));
    // These starts are detached and never waited on, so the extra 300 ms gives any wrongly started
    // script time to leave its marker before the absences are checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(twin));
    EXPECT_FALSE(fs::exists(onPath));
    EXPECT_FALSE(fs::exists(inWorkingDir));
    fs::remove_all(root);
}

}  // namespace
}  // namespace tresilva
