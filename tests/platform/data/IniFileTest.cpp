#include "platform/data/IniFile.h"

#include "platform/Errors.h"
#include "platform/data/IniDocument.h"

#include "tests/TestRows.h"
#include "tests/platform/data/KillDuringSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tresilva {
namespace {

// Runs `body(c)` in `count` child processes at once and expects each to end
// normally; a child that throws ends with status 1.
void ExpectEveryChildSucceeds(int count, const std::function<void(int)>& body) {
    std::vector<pid_t> children;
    for (int c = 0; c < count; ++c) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                body(c);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}
namespace fs = std::filesystem;

// "Propriétés" in UTF-8 (the API) and as the file's Windows-1252 bytes.
const std::string kSection = "Propri\xC3\xA9t\xC3\xA9s";
const std::string kSectionBytes = "Propri\xE9t\xE9s";

// What a test must never change outside its own folder: a save that broke
// its rules could rename a settings file over any of these (CI runs as root).
// Kept as lstat gives them, so a node replaced by a file shows.
struct Snapshot {
    std::string path;
    bool exists = false;
    mode_t type = 0;
    dev_t rdev = 0;
    ino_t inode = 0;
    off_t size = 0;

    static Snapshot Of(std::string path) {
        Snapshot s{std::move(path)};
        struct stat st {};
        if (::lstat(s.path.c_str(), &st) == 0) {
            s = {s.path, true, static_cast<mode_t>(st.st_mode & S_IFMT), st.st_rdev, st.st_ino, st.st_size};
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
    if (!s.exists) return os << s.path << " (absent)";
    return os << s.path << " type " << std::oct << s.type << std::dec << " rdev " << s.rdev << " inode " << s.inode
              << " size " << s.size;
}

std::vector<Snapshot> OutsideTheTestFolder() {
    std::vector<Snapshot> paths{Snapshot::Of("/dev/zero"), Snapshot::Of("/dev/null")};
    if (const char* home = std::getenv("HOME")) paths.push_back(Snapshot::Of(std::string(home) + "/.config/Tresilva.ini"));
    return paths;
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        outside_ = OutsideTheTestFolder();
        std::string pattern = (fs::temp_directory_path() / "tresilva-ini-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldXdg_ = old;
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (oldXdg_) ::setenv("XDG_CONFIG_HOME", oldXdg_->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(dir_, ec);
        const std::vector<Snapshot> now = OutsideTheTestFolder();
        for (std::size_t i = 0; i < outside_.size(); ++i) {
            if (now[i] == outside_[i]) continue;
            ADD_FAILURE() << "A PATH OUTSIDE THE TEST FOLDER CHANGED: was " << outside_[i] << ", now " << now[i]
                          << ". Restore it before running anything else on this machine.";
        }
    }

public:
    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
protected:
    fs::path File() const { return dir_ / "Tresilva.ini"; }
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::optional<std::string> oldXdg_;
    std::vector<Snapshot> outside_;
};

TEST_F(IniFileTest, BareNameLivesInTheConfigDirectoryWhichIsCreatedOnWrite) {
    const fs::path nested = dir_ / "a" / "b";
    ::setenv("XDG_CONFIG_HOME", nested.c_str(), 1);
    TIniFile ini("Tresilva.ini");
    EXPECT_EQ(ini.Path(), nested / "Tresilva.ini");
    EXPECT_EQ(ini.ReadString(kSection, "USD", "1,15455"), "1,15455");
    EXPECT_FALSE(fs::exists(nested));  // reading creates nothing
    ini.WriteString(kSection, "USD", "1,1");
    EXPECT_EQ(Get(nested / "Tresilva.ini"), "[" + kSectionBytes + "]\r\nUSD=1,1\r\n");

    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(TIniFile("Tresilva.ini").Path(), fs::path(home) / ".config" / "Tresilva.ini");
    ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(TIniFile("Tresilva.ini").Path(), fs::path(home) / ".config" / "Tresilva.ini");
    EXPECT_EQ(TIniFile("/some/where/x.ini").Path(), fs::path("/some/where/x.ini"));
}

TEST_F(IniFileTest, FileWrittenFromTheDefaultsIsTheSevenLineExample) {
    TIniFile ini("Tresilva.ini");
    ini.WriteBool(kSection, "arrondir", ini.ReadBool(kSection, "arrondir", false));
    ini.WriteInteger(kSection, "monnaie", ini.ReadInteger(kSection, "monnaie", 11));
    ini.WriteString(kSection, "USD", ini.ReadString(kSection, "USD", "1,15455"));
    ini.WriteString(kSection, "GBP", ini.ReadString(kSection, "GBP", "0,70807"));
    ini.WriteString(kSection, "JPY", ini.ReadString(kSection, "JPY", "129,289"));
    ini.WriteBool(kSection, "apropos", ini.ReadBool(kSection, "apropos", false));
    EXPECT_EQ(Get(File()),
              "[Propri\xE9t\xE9s]\r\n"
              "arrondir=0\r\n"
              "monnaie=11\r\n"
              "USD=1,15455\r\n"
              "GBP=0,70807\r\n"
              "JPY=129,289\r\n"
              "apropos=0\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});  // no temporary file left
}

TEST_F(IniFileTest, ReadsFollowTheValueRules) {
    Put(File(),
        "; settings\r\n"
        "top=before any section\r\n"
        "[PROPRI\xC9T\xC9S]\r\n"
        "ARRONDIR=2\r\n"
        "apropos=0x1\r\n"
        "Monnaie=0x0C\r\n"
        "  USD \t=  1.15455 \t\r\n"
        ";GBP=commented\r\n"
        "GBP=\r\n"
        "JPY=129,289\r\n"
        "jpy=duplicate\r\n"
        "word=abc\r\n"
        "big=2147483648\r\n"
        "no equals sign\r\n"
        "=no name\r\n"
        "euro=\x80 caf\xE9\r\n"
        "[propri\xE9t\xE9s]\r\n"
        "extra=in the second section of the same name\r\n"
        "[Autre]\r\n"
        "USD=other section\r\n");
    const TIniFile ini(File().string());
    struct Row {
        const char* key;
        const char* expected;
    };
    for (const Row& row : std::initializer_list<Row>{{"usd", "1.15455"},
                                                      {"GBP", ""},  // present but empty: not the default
                                                      {"JPY", "129,289"},
                                                      {"euro", "\xE2\x82\xAC caf\xC3\xA9"},
                                                      {"top", "-"},
                                                      {"extra", "-"},
                                                      {"no equals sign", "-"},
                                                      {";GBP", "-"},  // a comment is never a key
                                                      {"; GBP", "-"},
                                                      {"missing", "-"}}) {
        EXPECT_EQ(ini.ReadString(kSection, row.key, "-"), row.expected) << row.key;
    }
    EXPECT_EQ(ini.ReadString("Autre", "usd", "-"), "other section");
    EXPECT_EQ(ini.ReadString("Absente", "USD", "-"), "-");

    EXPECT_TRUE(ini.ReadBool(kSection, "arrondir", false));   // 2
    EXPECT_TRUE(ini.ReadBool(kSection, "apropos", false));    // 0x1
    EXPECT_FALSE(ini.ReadBool(kSection, "word", false));      // a word: the default
    EXPECT_TRUE(ini.ReadBool(kSection, "word", true));
    EXPECT_TRUE(ini.ReadBool(kSection, "missing", true));
    EXPECT_EQ(ini.ReadInteger(kSection, "monnaie", 11), 12);  // 0x0C
    EXPECT_EQ(ini.ReadInteger(kSection, "word", 11), 11);
    EXPECT_EQ(ini.ReadInteger(kSection, "big", 11), 11);
    EXPECT_EQ(ini.ReadInteger(kSection, "GBP", 11), 11);      // empty
}

// The file is read once, when the object is made: later reads come from
// memory, whatever happens to the file meanwhile, until a save.
TEST_F(IniFileTest, TheFileIsReadOnceWhenMade) {
    EXPECT_FALSE(TIniFile(File().string()).Unusable());  // nothing there yet
    fs::create_symlink("later.ini", File());
    EXPECT_FALSE(TIniFile(File().string()).Unusable());  // a link to a file a save will make
    fs::remove(File());

    Put(File(), "[" + kSectionBytes + "]\r\nUSD=1\r\narrondir=1\r\n");
    TIniFile ini(File().string());
    fs::remove(File());
    EXPECT_EQ(ini.ReadString(kSection, "USD", "-"), "1");
    EXPECT_TRUE(ini.ReadBool(kSection, "arrondir", false));
    EXPECT_TRUE(ini.ValueExists(kSection, "usd"));
    EXPECT_FALSE(ini.ValueExists(kSection, "GBP"));
    EXPECT_FALSE(ini.ValueExists("Autre", "USD"));

    // A save applies its writes to the file as it is then, and reads follow it.
    Put(File(), "[" + kSectionBytes + "]\r\nGBP=7\r\n");
    ini.WriteString(kSection, "JPY", "130");
    EXPECT_EQ(Get(File()), "[" + kSectionBytes + "]\r\nGBP=7\r\nJPY=130\r\n");
    EXPECT_EQ(ini.ReadString(kSection, "USD", "-"), "-");
    EXPECT_EQ(ini.ReadString(kSection, "GBP", "-"), "7");
}

TEST(IniInteger, Rule) {
    struct Row {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Row rows[] = {
        {"11", 11}, {"-1", -1}, {"+7", 7}, {"  42", 42}, {"\t5", 5}, {"007", 7},
        {"0x0C", 12}, {"0X1f", 31}, {"$ff", 255}, {"$FF", 255}, {"0x7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1}, {"0x80000000", -2147483647 - 1}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1 ", std::nullopt}, {"1.5", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
        {"$", std::nullopt}, {"0x", std::nullopt}, {"0x1G", std::nullopt}, {"- 1", std::nullopt},
        {"-$10", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt}, {"99999999999999999999999", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(ParseIniInteger(row.text), row.value) << '"' << row.text << '"';
}

TEST_F(IniFileTest, LongValuesAreCutAt1023Characters) {
    Put(File(), "[" + kSectionBytes + "]\nUSD=" + std::string(1500, '\xE9') + "\nGBP=" + std::string(1023, 'x') + "\n");
    const TIniFile ini(File().string());
    std::string expected;
    for (int i = 0; i < 1023; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(ini.ReadString(kSection, "USD", ""), expected);
    EXPECT_EQ(ini.ReadString(kSection, "GBP", ""), std::string(1023, 'x'));
}

TEST_F(IniFileTest, WritesChangeOnlyTheirOwnLine) {
    // Mixed line endings, comments, other sections and a final line without ending.
    const std::string before =
        "; mine\n"
        "[Autre]\r\n"
        "USD=not this one\n"
        "[propri\xC9t\xC9S]\n"
        "  usd = 1,15455 \n"
        ";JPY=0\n"
        "GBP=0,70807\r\n"
        "\n"
        "[Fin]\n"
        "x=1";
    Put(File(), before);
    TIniFile ini(File().string());

    ini.WriteString(kSection, "USD", "1.2");  // present: replaced in place
    ini.WriteString(kSection, "JPY", "130");  // missing: after the section's last key
    ini.WriteInteger("Nouvelle", "monnaie", -1);  // missing section: at the end
    EXPECT_EQ(Get(File()),
              "; mine\n"
              "[Autre]\r\n"
              "USD=not this one\n"
              "[propri\xC9t\xC9S]\n"
              "  usd =1.2\n"
              ";JPY=0\n"
              "GBP=0,70807\r\n"
              "JPY=130\n"
              "\n"
              "[Fin]\n"
              "x=1\n"
              "[Nouvelle]\n"
              "monnaie=-1\n");
}

TEST_F(IniFileTest, NewLinesTakeTheDominantEnding) {
    Put(File(), "[A]\r\nx=1\r\n[B]\ny=2\r\n");
    TIniFile ini(File().string());
    ini.WriteString("A", "z", "3");
    ini.WriteString("C", "k", "v");
    EXPECT_EQ(Get(File()), "[A]\r\nx=1\r\nz=3\r\n[B]\ny=2\r\n[C]\r\nk=v\r\n");

    Put(File(), "[A]\nx=1\n");
    ini.WriteString("a", "Y", "2");
    EXPECT_EQ(Get(File()), "[A]\nx=1\nY=2\n");

    Put(File(), "[A]\r\nx=1\r\n\n\n\n");  // a run of empty lines counts every line
    ini.WriteString("A", "y", "2");
    EXPECT_EQ(Get(File()), "[A]\r\nx=1\r\ny=2\n\n\n\n");

    Put(File(), "[A]");  // a header and nothing else
    ini.WriteString("A", "k", "v");
    EXPECT_EQ(Get(File()), "[A]\r\nk=v\r\n");
}

TEST_F(IniFileTest, WrittenTextIsWindows1252OnOneLine) {
    TIniFile ini("Tresilva.ini");
    ini.WriteString(kSection, "USD", "\xE2\x82\xAC caf\xC3\xA9 \xE2\x98\x83 a\r\nb\nc\rd \xFF");
    EXPECT_EQ(Get(File()), "[" + kSectionBytes + "]\r\nUSD=\x80 caf\xE9 ? a  b c d ?\r\n");
    EXPECT_EQ(ini.ReadString(kSection, "USD", ""), "\xE2\x82\xAC caf\xC3\xA9 ? a  b c d ?");
    // A name outside the code page still finds what writing it produced.
    ini.WriteString("\xE2\x98\x83", "k", "1");
    ini.WriteString("\xE2\x98\x83", "k", "2");
    EXPECT_EQ(ini.ReadString("\xE2\x98\x83", "k", ""), "2");
    EXPECT_EQ(ini.ReadString("?", "K", ""), "2");
}

TEST_F(IniFileTest, ReadOnlyFileGivesTheErrorAndStaysAsItWas) {
    const std::string before = "[" + kSectionBytes + "]\r\nUSD=1\r\n";
    Put(File(), before);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read);
    TIniFile ini("Tresilva.ini");
    try {
        ini.WriteString(kSection, "USD", "2");
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_STREQ(e.what(), "Ne peut \xC3\xA9" "crire dans Tresilva.ini");
    }
    EXPECT_EQ(Get(File()), before);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});
}

TEST_F(IniFileTest, UnwritableFolderGivesTheErrorWithTheNamePassedIn) {
    const std::string before = "[" + kSectionBytes + "]\r\nUSD=1\r\n";
    Put(File(), before);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    TIniFile ini(File().string());
    try {
        ini.WriteBool(kSection, "arrondir", true);
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Ne peut \xC3\xA9" "crire dans " + File().string());
    }
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Get(File()), before);

    // A folder that cannot be created, and a name that is a folder.
    EXPECT_THROW(TIniFile((File() / "sub" / "x.ini").string()).WriteString("A", "k", "v"), EIniFileException);
    fs::create_directory(dir_ / "folder.ini");
    EXPECT_THROW(TIniFile((dir_ / "folder.ini").string()).WriteString("A", "k", "v"), EIniFileException);
}

TEST_F(IniFileTest, PermissionsAreKeptAndNewFilesFollowTheUmask) {
    Put(File(), "[A]\r\nk=1\r\n");
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TIniFile ini(File().string());
    ini.WriteString("A", "k", "2");
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const mode_t old = ::umask(027);
    TIniFile fresh((dir_ / "new.ini").string());
    fresh.WriteString("A", "k", "1");
    ::umask(old);
    EXPECT_EQ(fs::status(dir_ / "new.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniFileTest, SymbolicLinkIsWrittenThroughToItsTarget) {
    fs::create_directory(dir_ / "real");
    Put(dir_ / "real" / "target.ini", "[A]\r\nk=1\r\n");
    fs::create_symlink("real/target.ini", dir_ / "Tresilva.ini");
    TIniFile ini("Tresilva.ini");
    ini.WriteString("A", "k", "2");
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(Get(dir_ / "real" / "target.ini"), "[A]\r\nk=2\r\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "2");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Tresilva.ini", "real"}));

    // A dangling link creates its target; a loop of links is an error.
    fs::create_symlink("real/later.ini", dir_ / "dangling.ini");
    TIniFile((dir_ / "dangling.ini").string()).WriteString("A", "k", "3");
    EXPECT_EQ(Get(dir_ / "real" / "later.ini"), "[A]\r\nk=3\r\n");
    fs::create_symlink("loop2.ini", dir_ / "loop1.ini");
    fs::create_symlink("loop1.ini", dir_ / "loop2.ini");
    EXPECT_THROW(TIniFile((dir_ / "loop1.ini").string()).WriteString("A", "k", "v"), EIniFileException);
}

// A process killed at any moment of a save leaves the file in one complete
// state, the one before the save or the one after it, and killed saves leave
// at most one temporary file between them.
TEST_F(IniFileTest, KilledSavesNeverLeaveADamagedFileNorPileUpTemporaryFiles) {
    EXPECT_EQ(test::KillDuringSaves(dir_, 50, 20240611), "");
}

TEST_F(IniFileTest, GatheredWritesReplaceTheFileOnceWhenTheUpdateEnds) {
    const std::string before = "; mine\n[" + kSectionBytes + "]\nUSD=1\n";
    Put(File(), before);
    TIniFile ini(File().string());
    ini.BeginUpdate();
    ini.WriteString(kSection, "USD", "2");
    ini.WriteInteger(kSection, "monnaie", 5);
    ini.BeginUpdate();  // nested: only the outer end writes
    ini.WriteBool("Autre", "k", true);
    ini.EndUpdate();
    EXPECT_EQ(Get(File()), before);
    EXPECT_EQ(ini.ReadString(kSection, "USD", ""), "2");  // reads see what is gathered
    EXPECT_EQ(TIniFile(File().string()).ReadString(kSection, "USD", ""), "1");
    ini.EndUpdate();
    EXPECT_EQ(Get(File()), "; mine\n[" + kSectionBytes + "]\nUSD=2\nmonnaie=5\n[Autre]\nk=1\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});

    // Outside an update, each write replaces the file at once, as before.
    ini.WriteString(kSection, "USD", "3");
    EXPECT_EQ(ini.ReadString(kSection, "USD", ""), "3");
    EXPECT_NE(Get(File()).find("USD=3\n"), std::string::npos);
}

// A save that fails halfway (here the write of the temporary file, past a
// file-size limit) leaves the old file byte for byte, its permissions, and no
// temporary file.
TEST_F(IniFileTest, FailedSaveLeavesTheOldFileByteForByte) {
    const std::string before = "; mine\r\n[" + kSectionBytes + "]\r\nUSD=1\r\n";
    Put(File(), before);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A leftover of a killed save is reused, and removed by the failure too.
    Put(dir_ / ".Tresilva.ini.tmp", std::string(100, 'x'));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TIniFile ini("Tresilva.ini");
        ini.BeginUpdate();
        ini.WriteString(kSection, "USD", std::string(200, '2'));
        ini.WriteBool(kSection, "arrondir", true);
        try {
            ini.EndUpdate();
        } catch (const EIniFileException& e) {
            ::_exit(std::string(e.what()) == "Ne peut \xC3\xA9" "crire dans Tresilva.ini" ? 0 : 2);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: another message";
    EXPECT_EQ(Get(File()), before);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});

    // The next save goes through.
    TIniFile ini("Tresilva.ini");
    ini.WriteString(kSection, "USD", "2");
    EXPECT_EQ(Get(File()), "; mine\r\n[" + kSectionBytes + "]\r\nUSD=2\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});
}

// Whatever a killed save, or anyone, left at the temporary name is reused or
// removed; nothing it points to is touched.
TEST_F(IniFileTest, LeftoverAtTheTemporaryNameNeverStopsASave) {
    Put(dir_ / "elsewhere", "kept");
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> leftovers = {
        {"longer file", [](const fs::path& p) { Put(p, std::string(5000, 'x')); }},
        {"link", [this](const fs::path& p) { fs::create_symlink(dir_ / "elsewhere", p); }},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : leftovers) {
        SCOPED_TRACE(name);
        make(dir_ / ".Tresilva.ini.tmp");
        TIniFile("Tresilva.ini").WriteString("A", "k", name);
        EXPECT_EQ(Get(File()), "[A]\r\nk=" + std::string(name) + "\r\n");
        EXPECT_EQ(Entries(), (std::vector<std::string>{"Tresilva.ini", "elsewhere"}));
        EXPECT_EQ(Get(dir_ / "elsewhere"), "kept");
        fs::remove(File());
    }
}

// Saves of several processes at once never mix their texts: the temporary
// file is held under a lock.
TEST_F(IniFileTest, ConcurrentSavesEachLeaveOneWholeText) {
    const auto value = [](int child) { return std::string(30000, static_cast<char>('a' + child)); };
    ExpectEveryChildSucceeds(4, [&](int c) {
        TIniFile ini(File().string());
        for (int i = 0; i < 30; ++i) ini.WriteString("A", "k", value(c));
    });
    const std::string bytes = Get(File());
    bool whole = false;
    for (int c = 0; c < 4; ++c) whole = whole || bytes == "[A]\r\nk=" + value(c) + "\r\n";
    EXPECT_TRUE(whole) << bytes.size() << " bytes";
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});
}

// A FIFO that a writer thread keeps feeding with settings text until it is
// stopped: what reads without end, made inside the test's own folder.
class EndlessFifo {
public:
    explicit EndlessFifo(const fs::path& path) {
        if (::mkfifo(path.c_str(), 0644) != 0) return;
        // Opened for reading and writing, so that the writer never blocks on
        // the open nor gets SIGPIPE when the reader goes.
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        writer_ = std::thread([this] {
            const std::string chunk = "[" + kSectionBytes + "]\r\nUSD=9\r\n";
            while (!stop_) {
                if (::write(fd_, chunk.data(), chunk.size()) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    EndlessFifo(const EndlessFifo&) = delete;
    EndlessFifo& operator=(const EndlessFifo&) = delete;
    ~EndlessFifo() {
        stop_ = true;
        if (writer_.joinable()) writer_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool Made() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

// A character device node made inside the test's folder, with the numbers of
// the zero device (reads without end). Only root may make one; nothing
// outside the folder is involved.
bool MakeEndlessDevice(const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }

// What may stand at the settings path. Only a regular file of at most the cap
// is a settings file: anything else reads as missing, without blocking or
// reading without end, is reported unusable, and is never written over.
struct PlaceRow {
    const char* name;
    // Makes the thing at the path; what it returns is kept alive for the row.
    // Gives null when it cannot be made here (the row is then skipped).
    std::function<std::shared_ptr<void>(const fs::path&)> make;
    bool settingsFile;
};
using test::PrintTo;

std::shared_ptr<void> Made() { return std::make_shared<int>(0); }

void PutAtSize(const fs::path& path, std::size_t size) {
    IniFileTest::Put(path, "[" + kSectionBytes + "]\r\nUSD=9\r\n");
    fs::resize_file(path, size);  // NUL bytes: one last line that is no key
}

class SettingsPlace : public IniFileTest, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(SettingsPlace, OnlyARegularFileWithinTheCapIsReadOrWritten) {
    const PlaceRow& row = GetParam();
    const fs::path path = dir_ / "Tresilva.ini";
    const auto keep = row.make(path);
    if (!keep) GTEST_SKIP() << "cannot be made here (a device node needs root)";
    const auto kind = fs::symlink_status(path).type();
    const auto size = kind == fs::file_type::regular ? fs::file_size(path) : 0;

    TIniFile ini(path.string());
    EXPECT_EQ(ini.Unusable(), !row.settingsFile);
    EXPECT_EQ(ini.ReadString(kSection, "USD", "1,15455"), row.settingsFile ? "9" : "1,15455");
    EXPECT_EQ(ini.ValueExists(kSection, "USD"), row.settingsFile);
    EXPECT_EQ(ini.ReadInteger(kSection, "monnaie", 11), 11);
    ini.BeginUpdate();
    ini.WriteString(kSection, "USD", "2");  // same size: a file at the cap stays at it
    if (row.settingsFile) {
        ini.EndUpdate();
        EXPECT_EQ(ini.ReadString(kSection, "USD", ""), "2");
        EXPECT_EQ(fs::file_size(path), size);
    } else {
        EXPECT_THROW(ini.EndUpdate(), EIniFileException);
        EXPECT_EQ(fs::symlink_status(path).type(), kind);
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(path), size);
        }
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / ".Tresilva.ini.tmp")));  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(
    IniFile, SettingsPlace,
    ::testing::Values(
        PlaceRow{"Folder", [](const fs::path& p) { fs::create_directory(p); return Made(); }, false},
        PlaceRow{"FifoWithNoWriter", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0 ? Made() : nullptr; }, false},
        PlaceRow{"FifoFedWithoutEnd",
                 [](const fs::path& p) {
                     auto fifo = std::make_shared<EndlessFifo>(p);
                     return fifo->Made() ? std::shared_ptr<void>(fifo) : nullptr;
                 },
                 false},
        PlaceRow{"DeviceNodeThatReadsWithoutEnd", [](const fs::path& p) { return MakeEndlessDevice(p) ? Made() : nullptr; }, false},
        PlaceRow{"LinkToADeviceNode",
                 [](const fs::path& p) {
                     if (!MakeEndlessDevice(p.parent_path() / "device")) return std::shared_ptr<void>();
                     fs::create_symlink("device", p);
                     return Made();
                 },
                 false},
        PlaceRow{"OneByteOverTheCap", [](const fs::path& p) { PutAtSize(p, TIniFile::kMaxFileSize + 1); return Made(); }, false},
        PlaceRow{"ExactlyAtTheCap", [](const fs::path& p) { PutAtSize(p, TIniFile::kMaxFileSize); return Made(); }, true},
        PlaceRow{"LoopOfLinks",
                 [](const fs::path& p) {
                     fs::create_symlink("loop", p);
                     fs::create_symlink(p.filename(), p.parent_path() / "loop");
                     return Made();
                 },
                 false},
        PlaceRow{"SmallFile", [](const fs::path& p) { PutAtSize(p, 20); return Made(); }, true}),
    test::RowName());

// A save never writes a file the next start would refuse: one whose result
// would pass the cap fails like an unwritable file and leaves the file as it
// was; one that reaches the cap exactly goes through.
struct CapRow {
    const char* name;
    std::size_t sizeBefore;  // header, then line feeds (so new lines end in LF)
    const char* key;         // written "1,15455"; "USD" is present as "USD=9", "GBP" is missing
    bool saved;
};

class SaveAtTheCap : public IniFileTest, public ::testing::WithParamInterface<CapRow> {};

TEST_P(SaveAtTheCap, NeverWritesWhatTheNextStartRefuses) {
    const CapRow& row = GetParam();
    std::string before = "[" + kSectionBytes + "]\nUSD=9\n";
    before.resize(row.sizeBefore, '\n');
    Put(File(), before);
    TIniFile ini("Tresilva.ini");
    ini.BeginUpdate();
    ini.WriteString(kSection, row.key, "1,15455");
    if (row.saved) {
        ini.EndUpdate();
        EXPECT_EQ(fs::file_size(File()), TIniFile::kMaxFileSize);
        EXPECT_EQ(TIniFile("Tresilva.ini").ReadString(kSection, row.key, ""), "1,15455");
    } else {
        try {
            ini.EndUpdate();
            ADD_FAILURE() << "no error";
        } catch (const EIniFileException& e) {
            EXPECT_STREQ(e.what(), "Ne peut \xC3\xA9" "crire dans Tresilva.ini");
        }
        EXPECT_TRUE(Get(File()) == before) << "the file changed";
        EXPECT_EQ(ini.ReadString(kSection, "USD", ""), "9");
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tresilva.ini"});
}

// "GBP=1,15455\n" adds 12 bytes; "USD=9" becoming "USD=1,15455" adds 6.
INSTANTIATE_TEST_SUITE_P(
    IniFile, SaveAtTheCap,
    ::testing::Values(CapRow{"NewKeyReachesTheCap", TIniFile::kMaxFileSize - 12, "GBP", true},
                      CapRow{"NewKeyPassesTheCapByOneByte", TIniFile::kMaxFileSize - 11, "GBP", false},
                      CapRow{"LongerValueReachesTheCap", TIniFile::kMaxFileSize - 6, "USD", true},
                      CapRow{"LongerValuePassesTheCapByOneByte", TIniFile::kMaxFileSize - 5, "USD", false},
                      CapRow{"FileAtTheCapGainsAKey", TIniFile::kMaxFileSize, "GBP", false}),
    test::RowName());

// A key written only if unchanged: at the save, under its lock, the file's
// value of the key (none when missing) is compared with what the program saw
// when it read the file; the key is written only when they are equal, so what
// another copy wrote meanwhile stays. Writes made as usual beside it go through.
struct UnchangedRow {
    const char* name;
    std::string atLoad;                // the file when the program read it
    std::string atSave;                // the file when it saves (another copy may have written it)
    std::string after;                 // once USD "1,2" is written if unchanged, and arrondir=1 as usual
};

class WriteIfUnchanged : public IniFileTest, public ::testing::WithParamInterface<UnchangedRow> {};

TEST_P(WriteIfUnchanged, KeepsWhatAnotherCopyWrote) {
    const UnchangedRow& row = GetParam();
    Put(File(), row.atLoad);
    TIniFile ini("Tresilva.ini");
    const std::optional<std::string> seen =
        ini.ValueExists(kSection, "USD") ? std::optional(ini.ReadString(kSection, "USD", "")) : std::nullopt;
    Put(File(), row.atSave);
    ini.BeginUpdate();
    ini.WriteStringIfUnchanged(kSection, "USD", "1,2", seen);
    EXPECT_EQ(ini.ReadString(kSection, "USD", ""), "1,2");  // reads before the save see the write
    ini.WriteBool(kSection, "arrondir", true);
    ini.EndUpdate();
    EXPECT_EQ(Get(File()), row.after);
    EXPECT_EQ(ini.ReadString(kSection, "USD", "-"), TIniFile("Tresilva.ini").ReadString(kSection, "USD", "-"));
}

const std::string kHead = "[" + kSectionBytes + "]\n";

INSTANTIATE_TEST_SUITE_P(
    IniFile, WriteIfUnchanged,
    ::testing::Values(
        UnchangedRow{"UnchangedKeyIsWritten", kHead + "USD=abc\n", kHead + "USD=abc\n", kHead + "USD=1,2\narrondir=1\n"},
        UnchangedRow{"KeyChangedMeanwhileStays", kHead + "USD=1\n", kHead + "USD=3\n", kHead + "USD=3\narrondir=1\n"},
        UnchangedRow{"MissingKeyStillMissingIsAdded", kHead, kHead, kHead + "USD=1,2\narrondir=1\n"},
        UnchangedRow{"KeyAddedMeanwhileStays", kHead, kHead + "USD=3\n", kHead + "USD=3\narrondir=1\n"},
        UnchangedRow{"KeyRemovedMeanwhileStaysRemoved", kHead + "USD=1\n", kHead, kHead + "arrondir=1\n"},
        UnchangedRow{"FileRemovedMeanwhileIsWrittenAfresh", "", "", "[" + kSectionBytes + "]\r\nUSD=1,2\r\narrondir=1\r\n"},
        UnchangedRow{"SpellingOfTheLineDoesNotCount", kHead + "usd = 1 \n", kHead + "  Usd=1\n", kHead + "  Usd=1,2\narrondir=1\n"},
        UnchangedRow{"AnEmptyValueIsNotAMissingKey", kHead + "USD=\n", kHead, kHead + "arrondir=1\n"}),
    test::RowName());

// Two copies of the program on one file: each changes one rate and writes
// back the other keys only if unchanged; whichever saves last, both changes
// are in the file.
TEST_F(IniFileTest, TwoCopiesKeepEachOthersChanges) {
    Put(File(), kHead + "USD=1,15455\nGBP=0,70807\n");
    TIniFile a("Tresilva.ini"), b("Tresilva.ini");
    const auto save = [](TIniFile& ini, const char* changed, const char* value) {
        ini.BeginUpdate();
        for (const char* key : {"USD", "GBP"}) {
            const std::string loaded = ini.ReadString(kSection, key, "");
            if (std::string_view(key) == changed) ini.WriteString(kSection, key, value);
            else ini.WriteStringIfUnchanged(kSection, key, loaded, loaded);
        }
        ini.EndUpdate();
    };
    save(b, "USD", "1,2");
    save(a, "GBP", "0,8");
    EXPECT_EQ(Get(File()), kHead + "USD=1,2\nGBP=0,8\n");
}

// The check of a write kept only if unchanged and the write itself happen
// under the save's lock: processes that each add their own marks to one key
// (retrying when another got there first) never lose a mark that a save
// reported as written.
TEST_F(IniFileTest, WritesKeptOnlyIfUnchangedAreAtomicAcrossProcesses) {
    constexpr int kChildren = 4, kMarks = 12;
    ExpectEveryChildSucceeds(kChildren, [&](int c) {
        for (int m = 0; m < kMarks; ++m) {
            const std::string mark = "<" + std::to_string(c) + "." + std::to_string(m) + ">";
            for (;;) {
                TIniFile ini(File().string());
                const std::optional<std::string> seen =
                    ini.ValueExists("A", "marks") ? std::optional(ini.ReadString("A", "marks", "")) : std::nullopt;
                ini.WriteStringIfUnchanged("A", "marks", seen.value_or("") + mark, seen);
                if (ini.ReadString("A", "marks", "").find(mark) != std::string::npos) break;  // as saved
            }
        }
    });
    const std::string marks = TIniFile(File().string()).ReadString("A", "marks", "");
    for (int c = 0; c < kChildren; ++c) {
        for (int m = 0; m < kMarks; ++m) {
            EXPECT_NE(marks.find("<" + std::to_string(c) + "." + std::to_string(m) + ">"), std::string::npos) << c << "." << m;
        }
    }
    EXPECT_EQ(std::count(marks.begin(), marks.end(), '<'), kChildren * kMarks);
}

// Large files that are still settings files keep working: a 10 MB value line
// and 100,000 keys.
TEST_F(IniFileTest, LargeFilesWithinTheCapAreReadAndWritten) {
    std::string text = "[" + kSectionBytes + "]\nlong=" + std::string(10'000'000, 'x') + "\n";
    for (int i = 0; i < 100'000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    Put(File(), text);
    TIniFile ini(File().string());
    EXPECT_EQ(ini.ReadString(kSection, "long", ""), std::string(1023, 'x'));
    EXPECT_EQ(ini.ReadInteger(kSection, "k99999", -1), 99999);
    ini.BeginUpdate();
    ini.WriteString(kSection, "k0", "zero");
    ini.WriteString(kSection, "USD", "1,1");
    ini.EndUpdate();
    const std::string after = Get(File());
    EXPECT_EQ(after.size(), text.size() + std::string("zero").size() - 1 + std::string("USD=1,1\n").size());
    EXPECT_EQ(after.substr(after.size() - 21), "k99999=99999\nUSD=1,1\n");
    EXPECT_EQ(ini.ReadString(kSection, "k0", ""), "zero");
}

// A file saved by a UTF-8 editor, with a byte-order mark or with the section
// header in UTF-8, is read and written in UTF-8; lines not written keep their
// bytes, and no second section is added. Every other file stays Windows-1252.
TEST_F(IniFileTest, FilesSavedInUtf8AreReadAndWrittenInUtf8) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;  // once USD and "new" are written
    };
    const std::string utf8Header = "[" + kSection + "]";
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<Case> cases = {
        {"header in UTF-8",
         "; caf\xC3\xA9\n" + utf8Header + "\nUSD=1\xE2\x82\xAC\nold=\x80 caf\xE9\n",
         "; caf\xC3\xA9\n" + utf8Header + "\nUSD=\xC3\xA9\xE2\x82\xAC\xE2\x98\x83?\nold=\x80 caf\xE9\nnew=1\n"},
        {"byte-order mark, ASCII header",
         bom + "[PROPRI\xC3\x89T\xC3\x89S]\r\nUSD=1\xE2\x82\xAC\r\nold=\x80 caf\xE9\r\n",
         bom + "[PROPRI\xC3\x89T\xC3\x89S]\r\nUSD=\xC3\xA9\xE2\x82\xAC\xE2\x98\x83?\r\nold=\x80 caf\xE9\r\nnew=1\r\n"},
        {"byte-order mark and nothing else", bom,
         bom + utf8Header + "\r\nUSD=\xC3\xA9\xE2\x82\xAC\xE2\x98\x83?\r\nnew=1\r\n"},
        {"Windows-1252 header",
         "[" + kSectionBytes + "]\nUSD=1\x80\nold=caf\xC3\xA9\n",
         "[" + kSectionBytes + "]\nUSD=\xE9\x80??\nold=caf\xC3\xA9\nnew=1\n"},
        {"ASCII header only", "[Autre]\nx=caf\xC3\xA9\n",
         "[Autre]\nx=caf\xC3\xA9\n[" + kSectionBytes + "]\nUSD=\xE9\x80??\nnew=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(File(), c.before);
        TIniFile ini(File().string());
        const bool utf8 = TIniDocument(c.before).Utf8();
        EXPECT_EQ(ini.ReadString(kSection, "USD", "-"), c.before.find("USD=1") != std::string::npos ? "1\xE2\x82\xAC" : "-");
        if (c.before.find("old=") != std::string::npos) {
            // A byte that is not UTF-8 in a UTF-8 file reads as its Windows-1252 character.
            EXPECT_EQ(ini.ReadString(kSection, "old", ""), utf8 ? "\xE2\x82\xAC caf\xC3\xA9" : "caf\xC3\x83\xC2\xA9");
        }
        ini.BeginUpdate();
        ini.WriteString(kSection, "USD", "\xC3\xA9\xE2\x82\xAC\xE2\x98\x83\xFF");  // é€☃ and a stray byte
        ini.WriteBool(kSection, "new", true);
        ini.EndUpdate();
        EXPECT_EQ(Get(File()), c.after);
        EXPECT_EQ(ini.ReadString(kSection, "USD", ""), utf8 ? "\xC3\xA9\xE2\x82\xAC\xE2\x98\x83?" : "\xC3\xA9\xE2\x82\xAC??");
    }
}

// Lines are found whatever their endings and lengths: runs of empty lines of
// every length (read eight bytes at a time), and lines long enough to be
// searched for their end rather than looked at byte by byte.
TEST(IniDocumentLines, EveryEndingAndLength) {
    for (const std::string ending : {"\n", "\r\n", "\r"}) {
        for (std::size_t blank = 0; blank < 20; ++blank) {
            for (const std::size_t length : {1, 31, 32, 33, 100}) {
                std::string text = "[A]" + ending;
                for (std::size_t i = 0; i < blank; ++i) text += ending;
                text += "k=" + std::string(length, 'v') + ending;
                for (std::size_t i = 0; i < blank; ++i) text += ending;
                text += "; " + std::string(length, 'c') + ending + "m=" + std::string(length, 'w');
                const TIniDocument document(text);
                SCOPED_TRACE(testing::PrintToString(text.substr(0, 60)));
                EXPECT_EQ(document.Find("A", "k"), std::string(length, 'v'));
                EXPECT_EQ(document.Find("A", "m"), std::string(length, 'w'));
                EXPECT_EQ(document.Find("A", "c"), std::nullopt);
                EXPECT_EQ(document.Bytes(), text);
            }
        }
    }
}

// Names match under Unicode case folding, also where a character that is not
// ASCII folds to an ASCII letter (the Kelvin sign to "k", the long s to "s").
struct FoldRow {
    const char* name;
    std::string text;
    std::string section, key;
    std::optional<std::string> value;
};
using test::PrintTo;

class IniNames : public ::testing::TestWithParam<FoldRow> {};

TEST_P(IniNames, MatchUnderUnicodeCaseFolding) {
    const FoldRow& row = GetParam();
    const TIniDocument document(row.text);
    EXPECT_EQ(document.Find(row.section, row.key), row.value);
    // A write finds the same line: the text keeps its number of lines.
    TIniDocument written = document;
    written.Set(row.section, row.key, "new");
    const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    EXPECT_EQ(lines(written.Bytes()), lines(document.Bytes()) + (row.value ? 0 : 1));
}

const std::string kUtf8Head = "\xEF\xBB\xBF[A]\n";
INSTANTIATE_TEST_SUITE_P(
    IniFile, IniNames,
    ::testing::Values(FoldRow{"AsciiCase", "[A]\nKey=1\n", "a", "kEY", "1"},
                      FoldRow{"AccentedSectionInWindows1252", "[PROPRI\xC9T\xC9S]\nk=1\n", kSection, "K", "1"},
                      FoldRow{"KelvinSignAskedAsciiInFile", kUtf8Head + "k=1\n", "A", "\xE2\x84\xAA", "1"},
                      FoldRow{"AsciiAskedKelvinSignInFile", kUtf8Head + "\xE2\x84\xAA=1\n", "A", "K", "1"},
                      FoldRow{"LongSAskedAsciiInFile", kUtf8Head + "s=1\n", "A", "\xC5\xBF", "1"},
                      FoldRow{"KelvinSignSection", "\xEF\xBB\xBF[\xE2\x84\xAA]\nx=1\n", "k", "X", "1"},
                      FoldRow{"DifferentLetters", kUtf8Head + "k=1\n", "A", "\xC3\xA9", std::nullopt},
                      FoldRow{"ASemicolonNameIsAComment", "[A]\n;k=1\n", "A", ";k", std::nullopt}),
    test::RowName());

TEST(IniDocumentEncoding, TheFirstNonAsciiHeaderDecides) {
    struct Row {
        const char* bytes;
        bool utf8;
    };
    const Row rows[] = {
        {"", false},
        {"[A]\nk=caf\xC3\xA9\n", false},                           // values never decide
        {"[A]\n[Propri\xC3\xA9t\xC3\xA9s]\n[Caf\xE9]\n", true},
        {"[Caf\xE9]\n[Propri\xC3\xA9t\xC3\xA9s]\n", false},        // an old section appended after it stays read as before
        {"x\xC3\xA9=1\n [ Propri\xC3\xA9t\xC3\xA9s ] ;c\n", true},
        {"[\xC3]\n", false},                                       // a cut sequence
        {"[\xC0\xA9]\n", false},                                   // an overlong form
        {"\xEF\xBB\xBF[Caf\xE9]\n", true},
        {" \xEF\xBB\xBF[A]\n", false},                             // a mark that does not start the text
    };
    for (const Row& row : rows) {
        const TIniDocument document(row.bytes);
        EXPECT_EQ(document.Utf8(), row.utf8) << testing::PrintToString(std::string(row.bytes));
        EXPECT_EQ(document.Bytes(), row.bytes);
    }
    // A long value is cut at 1023 characters, not bytes.
    std::string value;
    for (int i = 0; i < 1100; ++i) value += "\xE2\x82\xAC";
    const TIniDocument document("\xEF\xBB\xBF[A]\nk=" + value + "\n");
    EXPECT_EQ(document.Find("A", "k"), value.substr(0, 3 * 1023));
}

}  // namespace
}  // namespace tresilva
