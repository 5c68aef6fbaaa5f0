#include "platform/os/Launcher.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

#include "core/Text.h"

namespace tresilva {
namespace {

class DesktopLauncher : public TLauncher {
public:
    void OpenUrl(const std::string& url) override {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
    }
    // Qt's program starter takes a QString, and decoding the path to one is
    // not reversible for a name that is not valid UTF-8 (the byte 0xE9 of a
    // Latin-1 "café" and U+FFFD give the same QString). So the bytes go to
    // execve as they are. The grandchild is adopted by init: nothing to reap
    // later, and nothing waits for it.
    void StartDetached(const std::string& program) override {
        if (program.empty() || program[0] != '/' || program.find('\0') != std::string::npos) return;
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        const pid_t child = ::fork();
        if (child < 0) return;
        if (child == 0) {
            // Only async-signal-safe calls between fork and exec.
            ::setsid();
            if (::fork() != 0) ::_exit(0);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(argv[0], argv, environ);
            ::_exit(127);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
};

TLauncher* installed = nullptr;

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

TLauncher& CurrentLauncher() {
    static DesktopLauncher desktop;
    return installed ? *installed : desktop;
}

void SetLauncher(TLauncher* launcher) { installed = launcher; }

std::string WebAddress(std::string_view address) {
    // A scheme is letters, digits, "+", "-" or "." after a first letter, then
    // ":". A dot in it, or a digit after the colon, means a host (and port).
    bool scheme = false;
    if (!address.empty() && IsAlpha(address[0])) {
        std::size_t i = 1;
        while (i < address.size() && (IsAlpha(address[i]) || (address[i] >= '0' && address[i] <= '9') ||
                                      address[i] == '+' || address[i] == '-'))
            ++i;
        scheme = i < address.size() && address[i] == ':' &&
                 !(i + 1 < address.size() && address[i + 1] >= '0' && address[i + 1] <= '9');
    }
    return scheme ? std::string(address) : "http://" + std::string(address);
}

void OpenAddress(std::string_view address) { CurrentLauncher().OpenUrl(WebAddress(address)); }

bool StartProgram(std::string_view path) {
    if (path.empty() || path[0] != '/') return false;
    if (core::Utf8Length(path, kMaxProgramPath + 1) > kMaxProgramPath) return false;
    CurrentLauncher().StartDetached(std::string(path));
    return true;
}

}  // namespace tresilva
