// The settings file seen from the program: whatever stands at its place,
// start-up completes after reading it once, and the close saves all six keys
// in the file's own encoding or, when it cannot, says so and never traps the
// user. No test here goes near a real device: the odd places are made in the
// test's own folder, and the fixture fails loudly if /dev/zero or /dev/null
// changed.
#include <sys/inotify.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/data/IniFile.h"
#include "tests/TestRows.h"
#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

using test::PrintTo;

// The process's peak resident memory, in KiB.
long PeakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// A FIFO that never runs dry once a reader opens it: the stand-in for an
// endless device, fed by a thread of the test's own.
class EndlessFifo {
public:
    explicit EndlessFifo(const fs::path& path) : path_(path) {
        if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path.string());
        thread_ = std::thread([this] { Feed(); });
    }
    ~EndlessFifo() {
        stop_ = true;
        thread_.join();
    }

private:
    void Feed() {
        // A reader that goes away must end a write with EPIPE, not the test program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const std::string zeros(1 << 16, '\0');
        int fd = -1;
        while (!stop_) {
            if (fd < 0) fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            const ssize_t n = fd < 0 ? -1 : ::write(fd, zeros.data(), zeros.size());
            if (n < 0 && fd >= 0 && errno == EPIPE) fd = (::close(fd), -1);
            if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (fd >= 0) ::close(fd);
    }

    fs::path path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

enum class Place { Folder, Fifo, EndlessFifo, Device, LinkToDevice, FileOverTheCap };

struct OddPlace {
    const char* name;
    Place place;
};

class OddSettingsPlaceTest : public AppTest, public testing::WithParamInterface<OddPlace> {};

// A folder, a FIFO (opening it for reading would wait for a writer), an
// endless one, a device node (/dev/zero's numbers, made in the test's own
// folder), a link to it and a file past the cap: start-up reads the defaults
// without waiting and without growing, installs the rates, makes the euro
// current and converts. As nothing can ever be saved there, the first close
// asks whether to quit without saving; "Non" keeps the window, "Oui" ends it,
// and the place is never written over.
TEST_P(OddSettingsPlaceTest, StartUpCompletesWithTheDefaultsAndTheCloseOffersToQuit) {
    const fs::path place = configDir / "Tresilva.ini";
    const fs::path own = root / "own";
    fs::create_directories(own);
    std::optional<EndlessFifo> endless;
    switch (GetParam().place) {
        case Place::Folder: fs::create_directory(place); break;
        case Place::Fifo: ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0); break;
        case Place::EndlessFifo: endless.emplace(place); break;
        case Place::Device:
        case Place::LinkToDevice: {
            if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs the superuser";
            const fs::path node = GetParam().place == Place::Device ? place : own / "zero";
            ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), 0) << std::strerror(errno);
            if (node != place) fs::create_symlink(node, place);
            break;
        }
        case Place::FileOverTheCap:
            WriteSettings("monnaie=5\r\n");
            fs::resize_file(place, TIniFile::kMaxFileSize + 1);
            break;
    }
    const auto kind = fs::symlink_status(place).type();
    const long before = PeakMemoryKiB();
    ::alarm(60);  // a start-up that waits ends the test program instead of hanging it
    Start();
    ::alarm(0);
    EXPECT_LT(PeakMemoryKiB() - before, 256 * 1024);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(config->monnaie().ItemIndex(), 11);
    EXPECT_EQ(config->USD().Text(), "1,15455");
    EXPECT_EQ(Form1->Converter().Current(), 12);
    EXPECT_EQ(Form1->Converter().Rate(13), core::Float48::Store(1.15455L));
    EXPECT_EQ(Panel(12).Color(), clRed);
    Type("2");
    EXPECT_EQ(PanelText(13), "2,30910");
    EXPECT_EQ(PanelText(6), "13,11914");

    apropos->afficher().SetChecked(true);
    answer = mrNo;
    Click(*Form1, "BmpTransparent3");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, kQuitQuestion);
    EXPECT_EQ(dialogs[0].buttons, MsgDlgButtons({mbYes, mbNo}));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(Form1->Widget()->isVisible());
    answer = mrYes;
    Click(*Form1, "BmpTransparent3");
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(Form1->Widget()->isVisible());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(fs::symlink_status(place).type(), kind);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(configDir), fs::directory_iterator()),
              std::vector<fs::path>{place});
}

INSTANTIATE_TEST_SUITE_P(Places, OddSettingsPlaceTest,
                         testing::Values(OddPlace{"Folder", Place::Folder}, OddPlace{"Fifo", Place::Fifo},
                                         OddPlace{"EndlessFifo", Place::EndlessFifo},
                                         OddPlace{"Device", Place::Device},
                                         OddPlace{"LinkToDevice", Place::LinkToDevice},
                                         OddPlace{"FileOverTheCap", Place::FileOverTheCap}),
                         RowName());

// A save that fails where a file could be written: the first close says so
// and keeps the window (the user may make room and close again); from the
// second, the user is asked, "Non" (the default) keeping the window and
// "Oui" ending the run. Nothing is written on the way out.
struct QuitRow {
    const char* name;
    std::vector<TModalResult> answers;  // to the question, close after close
    std::vector<std::string> shown;     // per close: "error", "question" or "" (closed)
    bool visibleAtTheEnd;
};

class FailedSaveQuitTest : public AppTest, public testing::WithParamInterface<QuitRow> {};

TEST_P(FailedSaveQuitTest, SecondFailedCloseAsks) {
    const QuitRow& row = GetParam();
    WriteSettings("apropos=1\r\n");
    Start();
    fs::permissions(configDir, fs::perms::owner_read | fs::perms::owner_exec);  // read-only, even for root
    std::size_t answered = 0;
    for (const std::string& expected : row.shown) {
        const std::size_t errorsBefore = errors.size(), dialogsBefore = dialogs.size();
        answer = answered < row.answers.size() ? row.answers[answered] : mrNo;
        Click(*Form1, "BmpTransparent3");
        if (expected == "error") {
            ASSERT_EQ(errors.size(), errorsBefore + 1);
            EXPECT_EQ(errors.back(), "Tresilva 99|Ne peut \xC3\xA9" "crire dans Tresilva.ini.");
            EXPECT_EQ(dialogs.size(), dialogsBefore);
        } else {
            ASSERT_EQ(dialogs.size(), dialogsBefore + 1);
            EXPECT_EQ(dialogs.back().text, kQuitQuestion);
            EXPECT_EQ(dialogs.back().type, mtConfirmation);
            EXPECT_EQ(errors.size(), errorsBefore);
            ++answered;
        }
    }
    EXPECT_EQ(Form1->Widget()->isVisible(), row.visibleAtTheEnd);
    if (row.visibleAtTheEnd) {
        Type("7");  // the window still takes keys
        EXPECT_EQ(Display(), "7");
    }
    EXPECT_EQ(SettingsBytes(), kSectionBytes + "\r\napropos=1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Closes, FailedSaveQuitTest,
    testing::Values(QuitRow{"FirstFailureOnlySaysSo", {}, {"error"}, true},
                    QuitRow{"SecondAsksAndNonStays", {mrNo}, {"error", "question"}, true},
                    QuitRow{"AQuestionClosedAnotherWayStays", {mrCancel}, {"error", "question"}, true},
                    QuitRow{"AskedAgainAfterNon", {mrNo, mrNo}, {"error", "question", "question"}, true},
                    QuitRow{"OuiEndsTheRun", {mrNo, mrYes}, {"error", "question", "question"}, false}),
    RowName());

// One close replaces the file once: the six keys land together, by a single
// rename of the one temporary file, and every other line stays.
using SettingsFileTest = AppTest;

TEST_F(SettingsFileTest, OneCloseReplacesTheFileOnce) {
    WriteSettings("; mine\r\nmonnaie=5\r\n");
    Start();
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, configDir.c_str(), IN_MOVED_TO | IN_CREATE | IN_CLOSE_WRITE), 0);
    WhenShown(*apropos, [] { Click(*apropos, "tf2"); });
    Click(*Form1, "BmpTransparent3");
    std::vector<std::string> events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            const char* kind = (e->mask & IN_MOVED_TO) ? "renamed to " : (e->mask & IN_CREATE) ? "created " : "written ";
            events.push_back(kind + std::string(e->len ? e->name : ""));
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watch);
    // The temporary file is closed, releasing its lock, only once it has been renamed.
    EXPECT_EQ(events, (std::vector<std::string>{"created .Tresilva.ini.tmp", "renamed to Tresilva.ini",
                                                "written Tresilva.ini"}));
    EXPECT_EQ(SettingsBytes(), kSectionBytes +
                                   "\r\n; mine\r\nmonnaie=5\r\narrondir=0\r\nUSD=1,15455\r\nGBP=0,70807\r\n"
                                   "JPY=129,289\r\napropos=0\r\n");
}

// Two copies of the program on one file: at the close, a setting this run
// did not change is written back only if the file still holds what the start
// read, so another copy's change made meanwhile stays; a setting this run
// changed is written as always. A single copy writes exactly what it always
// did (a "monnaie" word comes back as 11).
struct TwoCopiesRow {
    const char* name;
    std::string atStart;      // the keys when this copy starts
    std::string meanwhile;    // the keys another copy saved before this one closes ("" for none)
    const char* typedGbp;     // what this run types as the pound's rate (nullptr: left alone)
    std::string atEnd;        // the keys once this copy closed
};

class TwoCopiesTest : public AppTest, public testing::WithParamInterface<TwoCopiesRow> {};

TEST_P(TwoCopiesTest, ASaveKeepsWhatAnotherCopyChanged) {
    const TwoCopiesRow& row = GetParam();
    WriteSettings(row.atStart);
    Start();
    if (row.typedGbp) config->GBP().SetText(row.typedGbp);
    if (!row.meanwhile.empty()) WriteSettings(row.meanwhile);
    WhenShown(*apropos, [] { Click(*apropos, "tf2"); });
    Click(*Form1, "BmpTransparent3");
    EXPECT_EQ(SettingsBytes(), kSectionBytes + "\r\n" + row.atEnd);
}

const std::string kSix = "arrondir=0\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,70807\r\nJPY=129,289\r\napropos=0\r\n";

INSTANTIATE_TEST_SUITE_P(
    Saves, TwoCopiesTest,
    testing::Values(
        TwoCopiesRow{"OneCopyWritesWhatItRead", kSix, "", nullptr, kSix},
        TwoCopiesRow{"OneCopyWritesAMonnaieWordAsEleven", "monnaie=abc\r\n", "", nullptr,
                     "monnaie=11\r\narrondir=0\r\nUSD=1,15455\r\nGBP=0,70807\r\nJPY=129,289\r\napropos=0\r\n"},
        TwoCopiesRow{"TheOtherCopysDollarStays", kSix,
                     "arrondir=0\r\nmonnaie=11\r\nUSD=1,2\r\nGBP=0,70807\r\nJPY=129,289\r\napropos=0\r\n", "0,8",
                     "arrondir=0\r\nmonnaie=11\r\nUSD=1,2\r\nGBP=0,8\r\nJPY=129,289\r\napropos=0\r\n"},
        TwoCopiesRow{"ThisRunsPoundWinsOverTheOthers", kSix,
                     "arrondir=1\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,9\r\nJPY=129,289\r\napropos=0\r\n", "0,8",
                     "arrondir=1\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,8\r\nJPY=129,289\r\napropos=0\r\n"},
        TwoCopiesRow{"AKeyTheOtherCopyAddedStays", "monnaie=3\r\n", "monnaie=3\r\nJPY=140\r\n", nullptr,
                     "monnaie=3\r\nJPY=140\r\narrondir=0\r\nUSD=1,15455\r\nGBP=0,70807\r\napropos=0\r\n"}),
    RowName());

// The file is opened once before the window shows its first frame, whatever
// it holds: one read gives all six keys.
TEST_F(SettingsFileTest, OpenedOnceBeforeTheFirstFrame) {
    WriteSettings("arrondir=1\r\nmonnaie=5\r\nUSD=1,2\r\nGBP=0,7\r\nJPY=130\r\napropos=1\r\n");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The closes keep apart the opens, which inotify would merge when they follow one another.
    ASSERT_GE(::inotify_add_watch(watch, configDir.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
    Start();
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if ((e->mask & IN_OPEN) && e->len && std::string(e->name) == "Tresilva.ini") ++opens;
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(config->arrondir().Checked());
    EXPECT_EQ(Form1->Converter().Current(), 6);
    EXPECT_EQ(config->JPY().Text(), "130");
    EXPECT_TRUE(apropos->afficher().Checked());
}

class Utf8SettingsTest : public AppTest, public testing::WithParamInterface<const char*> {};

// A file saved by a UTF-8 editor, with or without a byte-order mark, keeps the
// user's values and is saved back in UTF-8, in place, without a second section.
TEST_P(Utf8SettingsTest, KeepsItsValuesAndItsEncoding) {
    const std::string bom = GetParam();
    const std::string header = "[Propri\xC3\xA9t\xC3\xA9s]";
    std::ofstream(configDir / "Tresilva.ini", std::ios::binary)
        << bom << "; r\xC3\xA9glages\n" << header << "\nmonnaie=5\nUSD=1,2\napropos=1\n";
    Start();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Form1->Converter().Current(), 6);
    EXPECT_EQ(config->USD().Text(), "1,2");
    WhenShown(*config, [] {
        config->USD().SetText("1,3");
        Click(*config, "BitBtn1");
    });
    Click(*Form1, "BmpTransparent4");
    Click(*Form1, "BmpTransparent3");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(SettingsBytes(), bom + "; r\xC3\xA9glages\n" + header +
                                   "\nmonnaie=5\nUSD=1,3\napropos=1\narrondir=0\nGBP=0,70807\n"
                                   "JPY=129,289\n");
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8SettingsTest, testing::Values("", "\xEF\xBB\xBF"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "ByteOrderMark" : "Utf8Header");
                         });

}  // namespace
}  // namespace tresilva::test
