// Where the program looks for what it starts and shows: the start-up directory
// as the file system's bytes, nothing started without one, and the help
// document found in the data folder when the start-up directory lacks it.
#include "tests/app/AppFixture.h"

#include <chrono>
#include <thread>

namespace tresilva::test {
namespace {

class PathsTest : public AppTest {
public:
    void TearDown() override {
        if (!savedPath.empty()) ::setenv("PATH", savedPath.c_str(), 1);
        AppTest::TearDown();
    }

    // A program that leaves "<its path>.ran" behind when it runs.
    static fs::path WriteProgram(const fs::path& dir) {
        fs::create_directories(dir);
        const fs::path program = dir / "marvessa.exe";
        std::ofstream(program) << "#!/bin/sh\n: > \"$0.ran\"\n";
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }
    static bool Ran(const fs::path& program, int waitMs) {
        const fs::path marker = program.string() + ".ran";
        for (int waited = 0; !fs::exists(marker) && waited < waitMs; waited += 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return fs::exists(marker);
    }
    static void WriteHelp(const fs::path& dir) {
        fs::create_directories(dir);
        std::ofstream(dir / "DOCFR.HLP") << "<html><body><h1 id=\"context-1\">Aide</h1></body></html>";
    }
    // "&Autres logiciels" and "&Documentation" of the help menu.
    static void ChooseFromHelpMenu(const char* item) {
        WhenMenu(item);
        Click(*Form1, "BmpTransparent5");
    }
    // Records the help engine's messages; the real help window shows the file.
    std::vector<std::string>& UseTheHelpWindow() {
        SetHelpEngine(nullptr);
        SetHelpMessageHook([this](const std::string& m) { helpMessages.push_back(m); });
        return helpMessages;
    }
    static QWidget* HelpWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == kHelpWindowObjectName && w->isVisible()) return w;
        }
        return nullptr;
    }

    std::string savedPath;
    std::vector<std::string> helpMessages;
};

// A current directory removed before the start: the start-up completes with no
// message, the start-up directory is unknown, and the catalogue program is not
// started, not even the one that PATH would find.
TEST_F(PathsTest, RemovedStartDirectoryStartsNothing) {
    const fs::path onPath = WriteProgram(root / "bin");
    savedPath = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", ((root / "bin").string() + ":" + savedPath).c_str(), 1);
    const fs::path gone = root / "gone";
    fs::create_directories(gone);
    fs::current_path(gone);
    fs::remove(gone);

    CreateWindows(helpFolders);
    Form1->Show();
    Pump();
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(Form1->StartupDir(), "");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Form1->Converter().Current(), 12);

    ChooseFromHelpMenu("&Autres logiciels");
    EXPECT_TRUE(launcher.programs.empty());
    SetLauncher(nullptr);  // the desktop's launcher, which really starts programs
    ChooseFromHelpMenu("&Autres logiciels");
    EXPECT_FALSE(Ran(onPath, 1000));
    EXPECT_FALSE(StartProgram("marvessa.exe"));

    // The help is still looked for in the data folder, and named by itself when
    // it is nowhere.
    auto& messages = UseTheHelpWindow();
    ChooseFromHelpMenu("&Documentation");
    EXPECT_EQ(messages, std::vector<std::string>{"Fichier d'aide introuvable : DOCFR.HLP"});
    WriteHelp(root / "data");
    Form1->SetHelpFolders({(root / "data").string()});
    ChooseFromHelpMenu("&Documentation");
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_NE(HelpWindow(), nullptr);
    HelpWindow()->close();
    EXPECT_TRUE(errors.empty());
}

// A directory named in Latin-1 ("caf" and the byte 0xE9) beside its twin whose
// name holds U+FFFD, which is what decoding the first as UTF-8 gives: every
// path keeps the first one's bytes.
TEST_F(PathsTest, Latin1DirectoryIsNeverTakenForItsReplacementCharacterTwin) {
    const fs::path latin1 = root / "caf\xE9";
    const fs::path twin = root / "caf\xEF\xBF\xBD";
    const fs::path program = WriteProgram(latin1);
    const fs::path twinProgram = WriteProgram(twin);
    WriteHelp(twin);
    Start(latin1);
    EXPECT_EQ(Form1->StartupDir(), latin1.string() + "/");

    ChooseFromHelpMenu("&Autres logiciels");
    EXPECT_EQ(launcher.programs, std::vector<std::string>{program.string()});
    SetLauncher(nullptr);
    ChooseFromHelpMenu("&Autres logiciels");
    EXPECT_TRUE(Ran(program, 10000));
    EXPECT_FALSE(Ran(twinProgram, 200));

    ChooseFromHelpMenu("&Documentation");
    ASSERT_EQ(help.shown.size(), 1u);
    EXPECT_EQ(help.shown[0].first, latin1.string() + "/DOCFR.HLP");
    // Only the twin has a help document: the message names the right folder,
    // its byte shown as it is rather than as a replacement character.
    auto& messages = UseTheHelpWindow();
    ChooseFromHelpMenu("&Documentation");
    EXPECT_EQ(messages, std::vector<std::string>{"Fichier d'aide introuvable : " + root.string() + "/caf\\xE9/DOCFR.HLP"});
    EXPECT_EQ(HelpWindow(), nullptr);
    WriteHelp(latin1);
    ChooseFromHelpMenu("&Documentation");
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_NE(HelpWindow(), nullptr);
    HelpWindow()->close();
}

// The help document: the start-up directory's first, then the data folders';
// the message names the start-up directory's when none has it. The catalogue
// program is only ever the start-up directory's.
TEST_F(PathsTest, HelpDocumentIsFoundInTheDataFolder) {
    const fs::path data = root / "data";
    const fs::path other = root / "other";
    WriteHelp(data);
    WriteProgram(data);
    helpFolders = {"relative/ignored", other.string(), data.string()};
    Start();
    ChooseFromHelpMenu("&Documentation");
    ChooseFromHelpMenu("&Autres logiciels");
    WriteHelp(startDir);
    ChooseFromHelpMenu("&Documentation");
    const std::vector<std::pair<std::string, int>> expected = {{(data / "DOCFR.HLP").string(), 1},
                                                               {(startDir / "DOCFR.HLP").string(), 1}};
    EXPECT_EQ(help.shown, expected);
    EXPECT_EQ(launcher.programs, std::vector<std::string>{(startDir / "marvessa.exe").string()});

    // On the real help window: found in the data folder, then found nowhere.
    fs::remove(startDir / "DOCFR.HLP");
    auto& messages = UseTheHelpWindow();
    ChooseFromHelpMenu("&Documentation");
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(HelpWindow(), nullptr);
    HelpWindow()->close();
    fs::remove(data / "DOCFR.HLP");
    ChooseFromHelpMenu("&Documentation");
    EXPECT_EQ(messages, std::vector<std::string>{"Fichier d'aide introuvable : " + startDir.string() + "/DOCFR.HLP"});
    EXPECT_TRUE(errors.empty());
}

// The program as built finds the document from any directory: after the
// installed data folder, a developer build looks in the source tree.
TEST_F(PathsTest, BuiltProgramLooksInTheDataFolderThenTheSourceTree) {
    const std::vector<std::string> installed = InstalledHelpFolders();
    ASSERT_FALSE(installed.empty());
    EXPECT_TRUE(installed[0].ends_with("/share/tresilva")) << installed[0];
    EXPECT_EQ(installed.back(), std::string(TRESILVA_SOURCE_DIR) + "/assets/help");
}

}  // namespace
}  // namespace tresilva::test
