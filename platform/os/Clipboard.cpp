#include "platform/os/Clipboard.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace tresilva {

namespace {

// The text a paste can use is short; a holder offering more than this, or
// offering it in pieces (INCR), offers no amount.
constexpr std::uint32_t kMaxPastedBytes = 64 * 1024;

// Reading the clipboard on an X server without waiting for it. Qt's own read
// waits up to five seconds for each of its requests with the event loop held,
// so a hung holder froze the window for fifteen. Here the request goes out on
// Qt's own connection, and the answer is caught as it passes through Qt's event
// dispatch; a timer gives up for the holder.
class X11ClipboardRead : public QAbstractNativeEventFilter {
public:
    explicit X11ClipboardRead(xcb_connection_t* connection) : connection_(connection) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard_ = Atom("CLIPBOARD");
        utf8_ = Atom("UTF8_STRING");
        incr_ = Atom("INCR");
        property_ = Atom("TRESILVA_PASTE");
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Finish(std::string()); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11ClipboardRead() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }

    void Start(std::function<void(const std::string&)> done) {
        if (done_) return;  // the waiting read answers
        done_ = std::move(done);
        Ask(utf8_);
        timer_.start(kClipboardPatienceMs);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify->requestor != window_) return false;
        if (!done_) return true;  // an answer that came too late
        if (notify->property == XCB_NONE) {
            // No UTF-8 text on offer: ask for Latin-1 text once, within the same wait.
            if (target_ == utf8_) Ask(XCB_ATOM_STRING);
            else Finish(std::string());
            return true;
        }
        Finish(ReadProperty());
        return true;
    }

private:
    xcb_atom_t Atom(const char* name) {
        const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void Ask(xcb_atom_t target) {
        target_ = target;
        xcb_convert_selection(connection_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // The answer, read from our window's property and deleted there; the X
    // server answers this at once, whatever the holder does.
    std::string ReadProperty() {
        const auto cookie = xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                             kMaxPastedBytes / 4);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply || reply->type == incr_ || reply->format != 8 || reply->bytes_after != 0) return {};
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        if (reply->type == XCB_ATOM_STRING) return QString::fromLatin1(bytes, length).toStdString();
        return std::string(bytes, static_cast<std::size_t>(length));
    }

    // The answer goes to `done` from the event loop, not from inside Qt's
    // dispatch of an X event: what it does may open a message box.
    void Finish(std::string text) {
        timer_.stop();
        auto done = std::exchange(done_, {});
        if (!done) return;
        QTimer::singleShot(0, &timer_, [done = std::move(done), text = std::move(text)] { done(text); });
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = 0, utf8_ = 0, incr_ = 0, property_ = 0, target_ = 0;
    QTimer timer_;
    std::function<void(const std::string&)> done_;
};

X11ClipboardRead* x11Read = nullptr;

// The X server's connection when the application runs on one.
xcb_connection_t* X11Connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

void CopyToClipboard(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
}

void ReadClipboardText(std::function<void(const std::string&)> done) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    xcb_connection_t* connection = clipboard && !clipboard->ownsClipboard() ? X11Connection() : nullptr;
    if (connection == nullptr) {
        // In the process already, or a platform whose own read is bounded.
        done(clipboard ? clipboard->text().toStdString() : std::string());
        return;
    }
    if (!x11Read) {
        x11Read = new X11ClipboardRead(connection);
        // Goes with the application, before Qt's connection does.
        qAddPostRoutine([] {
            delete x11Read;
            x11Read = nullptr;
        });
    }
    x11Read->Start(std::move(done));
}

}  // namespace tresilva
