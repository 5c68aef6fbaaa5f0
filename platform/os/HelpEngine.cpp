#include "platform/os/HelpEngine.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/os/PathText.h"

namespace tresilva {
namespace {

THelpMessageHook& MessageHook() {
    static THelpMessageHook hook;
    return hook;
}

void Report(const std::string& message) {
    if (MessageHook()) {
        MessageHook()(message);
        return;
    }
    QMessageBox::warning(nullptr, QString::fromUtf8(kHelpWindowTitle), QString::fromStdString(message));
}

enum class Read { Done, NotAFile, TooLarge };

std::string TooLargeDocument(const std::string& path) {
    return "Fichier d'aide trop volumineux (plus de 4 Mio) : " + PathText(path);
}

// Reads a regular file of at most `cap` bytes. Opened without waiting, so a
// FIFO put in the file's place never holds the window; its size is checked on
// the open file and the reading stops one byte past the cap, so neither a huge
// sparse file nor one that grows while it is read costs more than the cap.
Read ReadBounded(const std::string& path, std::size_t cap, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Read::NotAFile;
    struct stat info {};
    Read outcome = Read::Done;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        outcome = Read::NotAFile;
    } else if (static_cast<std::uintmax_t>(info.st_size) > cap) {
        outcome = Read::TooLarge;
    } else {
        bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), cap) + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got > cap) break;
                bytes.resize(std::min(cap + 1, bytes.size() * 2));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) outcome = Read::NotAFile;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        if (outcome == Read::Done && got > cap) outcome = Read::TooLarge;
    }
    ::close(fd);
    if (outcome != Read::Done) bytes.clear();
    return outcome;
}

// The help text's browser: a file the document names (a picture, a style
// sheet, a linked page) is read through the same bounded reader, and one past
// its cap is left out and noted for the engine's message.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QWidget* parent, std::function<void(const std::string&)> note)
        : QTextBrowser(parent), note_(std::move(note)) {}

    // Relative names are taken from the document's folder.
    void SetFolder(const std::string& folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl& name) override {
        const bool local = name.isLocalFile() || name.scheme().isEmpty();
        if (!local || name.path().isEmpty()) return QTextBrowser::loadResource(type, name);
        std::string path = (name.isLocalFile() ? name.toLocalFile() : name.path()).toStdString();
        if (path.front() != '/') path = folder_ + "/" + path;
        const bool page = type == QTextDocument::HtmlResource;
        std::string bytes;
        switch (ReadBounded(path, page ? kMaxHelpDocumentBytes : kMaxHelpPictureBytes, bytes)) {
        case Read::Done:
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        case Read::TooLarge:
            note_(page ? TooLargeDocument(path) : "Image d'aide trop volumineuse (plus de 16 Mio) : " + PathText(path));
            break;
        case Read::NotAFile:
            break;
        }
        // Empty bytes, not an empty answer: on an empty answer the document
        // would open and read the file itself, without any bound.
        return QByteArray("");
    }

private:
    std::function<void(const std::string&)> note_;
    std::string folder_;
};

class HelpWindow : public THelpEngine {
public:
    ~HelpWindow() override {
        // Only while the application lives: widgets cannot outlive it.
        if (dialog_ && QCoreApplication::instance()) delete dialog_;
    }

    // The file is opened by its bytes: a QString could not hold a name that
    // is not valid UTF-8 without changing it.
    void ShowTopic(const std::string& file, int context) override {
        std::string document;
        const Read read = IsRegularFile(file) ? ReadBounded(file, kMaxHelpDocumentBytes, document) : Read::NotAFile;
        if (read == Read::TooLarge) {
            Report(TooLargeDocument(file));
            return;
        }
        if (read != Read::Done) {
            Report("Fichier d'aide introuvable : " + PathText(file));
            return;
        }
        const QString html = QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size()));
        document = std::string();
        if (!dialog_) Create();
        notes_.clear();
        const std::size_t slash = file.rfind('/');
        browser_->SetFolder(slash == std::string::npos ? std::string(".") : file.substr(0, std::max<std::size_t>(slash, 1)));
        browser_->setHtml(html);
        // Lays the whole document out now, so every picture it names has been
        // read (or refused) before the window shows.
        (void)browser_->document()->size();
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
        browser_->scrollToAnchor(QString::fromStdString(HelpTopicAnchor(context)));
        for (const std::string& note : std::exchange(notes_, {})) Report(note);
    }

private:
    void Create() {
        dialog_ = new QDialog(nullptr, Qt::Window);
        dialog_->setObjectName(QString::fromUtf8(kHelpWindowObjectName));
        dialog_->setWindowTitle(QString::fromUtf8(kHelpWindowTitle));
        dialog_->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog_->resize(640, 480);
        auto* layout = new QVBoxLayout(dialog_);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new HelpBrowser(dialog_, [this](const std::string& note) {
            // One message per file, however often the layout asks for it.
            if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(note);
        });
        browser_->setOpenExternalLinks(true);
        layout->addWidget(browser_);
    }

    QPointer<QDialog> dialog_;
    HelpBrowser* browser_ = nullptr;
    std::vector<std::string> notes_;
};

THelpEngine* installed = nullptr;

}  // namespace

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FindHelpFile(const std::string& file, std::string_view name, const std::vector<std::string>& folders) {
    if (IsRegularFile(file)) return file;
    for (const std::string& folder : folders) {
        if (folder.empty() || folder[0] != '/') continue;
        std::string candidate = folder;
        if (candidate.back() != '/') candidate += '/';
        candidate += name;
        if (IsRegularFile(candidate)) return candidate;
    }
    return file.empty() ? std::string(name) : file;
}

THelpEngine& CurrentHelpEngine() {
    static HelpWindow window;
    return installed ? *installed : window;
}

void SetHelpEngine(THelpEngine* engine) { installed = engine; }

void ShowHelp(std::string_view file, int context) { CurrentHelpEngine().ShowTopic(std::string(file), context); }

std::string HelpTopicAnchor(int context) { return "context-" + std::to_string(context); }

void SetHelpMessageHook(THelpMessageHook hook) { MessageHook() = std::move(hook); }

}  // namespace tresilva
