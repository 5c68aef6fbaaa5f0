#include "platform/os/HelpEngine.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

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

class HelpWindow : public THelpEngine {
public:
    ~HelpWindow() override {
        // Only while the application lives: widgets cannot outlive it.
        if (dialog_ && QCoreApplication::instance()) delete dialog_;
    }

    // The file is opened by its bytes: a QString could not hold a name that
    // is not valid UTF-8 without changing it. The document is self-contained,
    // so nothing else is read from its folder.
    void ShowTopic(const std::string& file, int context) override {
        std::ifstream in;
        if (IsRegularFile(file)) in.open(file, std::ios::binary);
        std::ostringstream bytes;
        if (!in || !(bytes << in.rdbuf())) {
            Report("Fichier d'aide introuvable : " + PathText(file));
            return;
        }
        const std::string document = bytes.str();
        const QString html = QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size()));
        if (!dialog_) Create();
        browser_->setHtml(html);
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
        browser_->scrollToAnchor(QString::fromStdString(HelpTopicAnchor(context)));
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
        browser_ = new QTextBrowser(dialog_);
        browser_->setOpenExternalLinks(true);
        layout->addWidget(browser_);
    }

    QPointer<QDialog> dialog_;
    QTextBrowser* browser_ = nullptr;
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
