#include "platform/os/HelpEngine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTextBrowser>

#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "tests/TestRows.h"

namespace tresilva {
namespace {
namespace fs = std::filesystem;

QApplication& App() {
    static int argc = 1;
    static char name[] = "help-test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

QDialog* HelpWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QString::fromUtf8(kHelpWindowObjectName) && w->isVisible()) return qobject_cast<QDialog*>(w);
    }
    return nullptr;
}

class HelpEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        std::string pattern = (fs::temp_directory_path() / "tresilva-help-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        SetHelpMessageHook([this](const std::string& m) { messages_.push_back(m); });
    }
    void TearDown() override {
        SetHelpMessageHook({});
        if (QDialog* w = HelpWindowShown()) w->hide();
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::vector<std::string> messages_;
};

TEST_F(HelpEngineTest, ShowsTheFileAtTheTopicOfTheContextNumber) {
    std::string html = "<html><body><h1 id=\"context-1\">Sommaire</h1>";
    for (int i = 0; i < 300; ++i) html += "<p>Ligne " + std::to_string(i) + "</p>";
    html += "<h2 id=\"context-7\">Taux de conversion</h2><p>Fin.</p></body></html>";
    std::ofstream(dir_ / "DOCFR.HLP") << html;

    ShowHelp((dir_ / "DOCFR.HLP").string(), 7);
    QDialog* window = HelpWindowShown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Aide"));
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Taux de conversion")));
    const int atTopic7 = browser->verticalScrollBar()->value();
    EXPECT_GT(atTopic7, 1000);

    ShowHelp((dir_ / "DOCFR.HLP").string(), 1);
    EXPECT_EQ(HelpWindowShown(), window);  // one help window, shown again
    EXPECT_LT(browser->verticalScrollBar()->value(), 50);  // the first heading's margin at most
    EXPECT_TRUE(messages_.empty());
}

TEST_F(HelpEngineTest, MissingFileGivesTheEnginesOwnMessage) {
    const std::string path = (dir_ / "DOCFR.HLP").string();
    ShowHelp(path, 1);
    EXPECT_EQ(messages_, std::vector<std::string>{"Fichier d'aide introuvable : " + path});
    EXPECT_EQ(HelpWindowShown(), nullptr);
    fs::create_directory(dir_ / "folder.hlp");
    ShowHelp((dir_ / "folder.hlp").string(), 1);
    EXPECT_EQ(messages_.size(), 2u);
}

// The caps as the help window promises them, far above the real help's few tens of KB.
constexpr std::size_t kDocumentCap = std::size_t{4} << 20;
constexpr std::size_t kPictureCap = std::size_t{16} << 20;

// A file of `size` bytes that takes no room: a hole, nothing written.
void Sparse(const fs::path& path, std::uintmax_t size) {
    std::ofstream(path).close();
    fs::resize_file(path, size);
}

// A help document of exactly `size` bytes, `body` in it, the rest blanks.
void DocumentOfSize(const fs::path& path, const std::string& body, std::size_t size) {
    const std::string head = "<html><body><h1 id=\"context-1\">Aide</h1>" + body + "<!--";
    const std::string tail = "--></body></html>";
    std::ofstream(path, std::ios::binary) << head << std::string(size - head.size() - tail.size(), ' ') << tail;
}

QTextBrowser* ShownBrowser() {
    QDialog* window = HelpWindowShown();
    return window ? window->findChild<QTextBrowser*>() : nullptr;
}

struct DocumentRow {
    const char* name;
    std::uintmax_t size;
    bool sparse;
    bool shown;
};
using test::PrintTo;

class HelpDocumentCap : public HelpEngineTest, public ::testing::WithParamInterface<DocumentRow> {};

// A document past the cap is never read: the engine says so, no window opens.
TEST_P(HelpDocumentCap, ReadUpToTheCapOnly) {
    const DocumentRow& row = GetParam();
    const fs::path path = dir_ / "DOCFR.HLP";
    if (row.sparse) Sparse(path, row.size);
    else DocumentOfSize(path, "<p>Bienvenue</p>", row.size);
    ShowHelp(path.string(), 1);
    if (row.shown) {
        EXPECT_TRUE(messages_.empty());
        ASSERT_NE(ShownBrowser(), nullptr);
        EXPECT_TRUE(ShownBrowser()->toPlainText().contains(QStringLiteral("Bienvenue")));
    } else {
        EXPECT_EQ(messages_, std::vector<std::string>{"Fichier d'aide trop volumineux (plus de 4 Mio) : " + path.string()});
        EXPECT_EQ(HelpWindowShown(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HelpDocumentCap,
                         ::testing::Values(DocumentRow{"AtTheCap", kDocumentCap, false, true},
                                           DocumentRow{"OneBytePast", kDocumentCap + 1, false, false},
                                           DocumentRow{"ThreeGigabytesOfHole", std::uintmax_t{3} << 30, true, false}),
                         test::RowName());

// What a document names besides itself: a picture within the cap is read, one
// past it is left out with the engine's message, and a device or FIFO is never
// read (opening a FIFO with no writer would wait for ever).
TEST_F(HelpEngineTest, PicturesAreReadUpToTheirCap) {
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(QString::fromStdString((dir_ / "dot.png").string())));
    Sparse(dir_ / "huge.png", kPictureCap + 1);
    ASSERT_EQ(::mkfifo((dir_ / "fifo.png").c_str(), 0600), 0);
    const std::string huge = (dir_ / "huge.png").string();
    const std::string fifo = (dir_ / "fifo.png").string();
    std::ofstream(dir_ / "DOCFR.HLP") << "<html><body><h1 id=\"context-1\">Images</h1><p>Fin.</p>"
                                      << "<img src=\"dot.png\"><img src=\"" << huge << "\"><img src=\"file://"
                                      << fifo << "\"><img src=\"" << huge << "\"></body></html>";
    ShowHelp((dir_ / "DOCFR.HLP").string(), 1);
    QTextBrowser* browser = ShownBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Fin.")));
    // One message, for the picture past its cap, however often it is named.
    EXPECT_EQ(messages_, std::vector<std::string>{"Image d'aide trop volumineuse (plus de 16 Mio) : " + huge});
    const QTextDocument* document = browser->document();
    // What the document holds for a name: the decoded picture once laid out, else the bytes read.
    auto bytes = [&](const QString& name) -> qsizetype {
        const QVariant v = document->resource(QTextDocument::ImageResource, QUrl(name));
        if (v.typeId() == QMetaType::QPixmap) return v.value<QPixmap>().toImage().sizeInBytes();
        if (v.typeId() == QMetaType::QImage) return v.value<QImage>().sizeInBytes();
        return v.toByteArray().size();
    };
    EXPECT_GT(bytes(QStringLiteral("dot.png")), 0) << "a picture beside the document is read from the document's folder";
    EXPECT_EQ(bytes(QString::fromStdString(huge)), 0);
    EXPECT_EQ(bytes(QStringLiteral("file://") + QString::fromStdString(fifo)), 0);
}

TEST(HelpEngine, ReplaceableAndTopicAnchors) {
    struct Recorder : THelpEngine {
        std::vector<std::string> calls;
        void ShowTopic(const std::string& file, int context) override { calls.push_back(file + "#" + std::to_string(context)); }
    } recorder;
    SetHelpEngine(&recorder);
    ShowHelp("/x/DOCFR.HLP", 1);
    SetHelpEngine(nullptr);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"/x/DOCFR.HLP#1"});
    EXPECT_NE(&CurrentHelpEngine(), &recorder);
    EXPECT_EQ(HelpTopicAnchor(1), "context-1");
    EXPECT_EQ(HelpTopicAnchor(-3), "context--3");
}

}  // namespace
}  // namespace tresilva
