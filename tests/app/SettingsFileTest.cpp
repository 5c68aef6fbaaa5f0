// The settings file seen from the program: whatever stands at its place,
// start-up completes, and the close saves all six keys in the file's own
// encoding or, when it cannot, says so and keeps the window open.
#include <sys/inotify.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

// The process's peak resident memory, in KiB.
long PeakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

struct OddPlace {
    const char* name;
    void (*make)(const fs::path&);
};

void PrintTo(const OddPlace& c, std::ostream* os) { *os << c.name; }

class OddSettingsPlaceTest : public AppTest, public testing::WithParamInterface<OddPlace> {};

// A folder, a FIFO (opening it for reading would wait for a writer) and a link
// to /dev/zero (endless): start-up reads the defaults without waiting and
// without growing, installs the rates, makes the euro current and converts.
TEST_P(OddSettingsPlaceTest, StartUpCompletesWithTheDefaultsAndTheCloseSaysItCannotWrite) {
    const fs::path place = configDir / "Tresilva.ini";
    GetParam().make(place);
    const auto kind = fs::symlink_status(place).type();
    const long before = PeakMemoryKiB();
    ::alarm(60);  // a start-up that waits ends the test program instead of hanging it
    Start();
    ::alarm(0);
    EXPECT_LT(PeakMemoryKiB() - before, 256 * 1024);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(config->monnaie().ItemIndex(), 11);
    EXPECT_EQ(config->USD().Text(), "1,15455");
    EXPECT_EQ(Form1->Converter().Current(), 12);
    EXPECT_EQ(Form1->Converter().Rate(13), core::Float48::Store(1.15455L));
    EXPECT_EQ(Panel(12).Color(), clRed);
    Type("2");
    EXPECT_EQ(PanelText(13), "2,30910");
    EXPECT_EQ(PanelText(6), "13,11914");

    WhenShown(*apropos, [] { Click(*apropos, "tf2"); });
    Click(*Form1, "BmpTransparent3");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Tresilva 99|Ne peut \xC3\xA9" "crire dans Tresilva.ini.");
    EXPECT_TRUE(Form1->Widget()->isVisible());
    EXPECT_EQ(fs::symlink_status(place).type(), kind);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(configDir), fs::directory_iterator()),
              std::vector<fs::path>{place});
}

INSTANTIATE_TEST_SUITE_P(
    Places, OddSettingsPlaceTest,
    testing::Values(OddPlace{"Folder", [](const fs::path& p) { fs::create_directory(p); }},
                    OddPlace{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
                    OddPlace{"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }}),
    [](const testing::TestParamInfo<OddPlace>& info) { return std::string(info.param.name); });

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
        config->USD().SetText("1,3\xE2\x82\xAC");  // a euro sign: the byte 0x80 in Windows-1252
        Click(*config, "BitBtn1");
    });
    Click(*Form1, "BmpTransparent4");
    errors.clear();  // the euro sign makes it no number
    Click(*Form1, "BmpTransparent3");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(SettingsBytes(), bom + "; r\xC3\xA9glages\n" + header +
                                   "\nmonnaie=5\nUSD=1,3\xE2\x82\xAC\napropos=1\narrondir=0\nGBP=0,70807\n"
                                   "JPY=129,289\n");
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8SettingsTest, testing::Values("", "\xEF\xBB\xBF"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "ByteOrderMark" : "Utf8Header");
                         });

}  // namespace
}  // namespace tresilva::test
