/*
 * Carries Qt's keyboard, close and focus events from a form's top-level widget to its TForm. Key
 * presses become KeyDown and KeyPress. Key releases pass through releases_, which can hold a
 * release back for a short pairing time, and then become KeyUp. The window's close request becomes
 * Close, and Tab and window activation drive the form's own focus chain. Calls into the form run
 * through CallGuarded, and a QPointer is checked after calls that can run handlers, because a
 * handler may destroy the window.
 */
#include "platform/ui/FormWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyMapping.h"

namespace tresilva {

namespace {

TKeyStroke StrokeOf(const QKeyEvent& event) {
    TKeyStroke stroke;
    // The scan code names the physical key, so that presses pair with their releases; when it is
    // 0, Qt's key code is used instead.
    stroke.id = event.nativeScanCode() != 0 ? event.nativeScanCode() : static_cast<std::uint32_t>(event.key());
    stroke.time = event.timestamp();
    stroke.autoRepeat = event.isAutoRepeat();
    stroke.key = event.key();
    stroke.modifiers = static_cast<unsigned>(event.modifiers().toInt());
    return stroke;
}

}  // namespace

FormWidget::FormWidget(TForm& form) : HostWidget(form, nullptr) {
    setFocusPolicy(Qt::StrongFocus);
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(KeyReleaseFilter::kPairingMilliseconds);
    QObject::connect(&releaseTimer_, &QTimer::timeout, this, [this] { DeliverWaitingReleases(); });
}

TForm* FormWidget::Form() const { return dynamic_cast<TForm*>(Control()); }

TForm* FormWidget::KeyTarget(QKeyEvent& event) const {
    // Keys a focused control leaves alone (Enter in an edit field) are not the form's.
    QWidget* focus = QApplication::focusWidget();
    // Focus on the form widget itself, or on no widget at all, leaves the key with the form.
    const bool controlFocused = focus && focus != this && isAncestorOf(focus);
    TForm* form = Form();
    if (form && !controlFocused) return form;
    event.ignore();
    return nullptr;
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    // Escape that no control took, anywhere in a window with a cancel control.
    if (TForm* owner = Form(); owner && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        bool pressed = false;
        CallGuarded([&] { pressed = owner->PressCancel(); });
        // Only an Escape that was taken stops here; any other Escape goes on as an ordinary key.
        if (pressed) return;
    }
    TForm* form = KeyTarget(*event);
    if (!form) return;
    const QPointer<FormWidget> alive(this);
    const TKeyStroke stroke = StrokeOf(*event);
    // Whatever releases_ hands back for this press is delivered as KeyUp before the press's own
    // KeyDown.
    Deliver(releases_.Press(stroke));
    // A KeyUp handler may have closed the window or tied this widget to another form.
    if (!alive || Form() != form) return;
    CallGuarded([&] {
        std::uint16_t key = VirtualKeyOf(stroke.key, stroke.modifiers);
        if (key != 0) form->KeyDown(key, ShiftOf(stroke.modifiers));
        char c = CharOf(stroke.key, event->text().toStdU16String());
        // KeyDown may have changed the form, so KeyPress is sent only while the form is still the
        // same.
        if (c != 0 && Form() == form) form->KeyPress(c);
    });
}

void FormWidget::keyReleaseEvent(QKeyEvent* event) {
    if (!KeyTarget(*event)) return;
    const QPointer<FormWidget> alive(this);
    Deliver(releases_.Release(StrokeOf(*event)));
    // Releases still waiting are sent when the pairing timer ends, or earlier if a click comes
    // first.
    if (alive && releases_.Waiting()) {
        releaseTimer_.start();
        // A click made meanwhile must come after the release it follows.
        qApp->installEventFilter(this);
    }
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only a click in this window forces the waiting releases out.
        if (widget && widget->window() == this) DeliverWaitingReleases();
    }
    return false;
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->ignore();  // the form decides: it hides itself when it closes
    CallGuarded([&] {
        if (TForm* form = Form()) form->Close();
    });
}

bool FormWidget::focusNextPrevChild(bool next) {
    TForm* form = Form();
    // Without a focus chain, Qt's own tab handling applies.
    if (!form || !form->HasFocusChain()) return HostWidget::focusNextPrevChild(next);
    CallGuarded([&] { form->StepFocus(next); });
    return true;
}

void FormWidget::focusInEvent(QFocusEvent* event) {
    HostWidget::focusInEvent(event);
    // Only activation of the window restarts the chain at its first stop; focus returning from a
    // control inside the window does not.
    if (event->reason() != Qt::ActiveWindowFocusReason) return;
    if (TForm* form = Form()) CallGuarded([&] { form->FocusChainActivated(); });
}

void FormWidget::DeliverWaitingReleases() {
    releaseTimer_.stop();
    // The application-wide filter is needed only while releases are waiting.
    qApp->removeEventFilter(this);
    Deliver(releases_.TakeWaiting());
}

// A handler may show a modal box, during which this window may go away.
void FormWidget::Deliver(const std::vector<TKeyStroke>& strokes) {
    const QPointer<FormWidget> alive(this);
    for (const TKeyStroke& stroke : strokes) {
        TForm* form = alive ? Form() : nullptr;
        if (!form) return;
        CallGuarded([&] {
            std::uint16_t key = VirtualKeyOf(stroke.key, stroke.modifiers);
            if (key != 0) form->KeyUp(key, ShiftOf(stroke.modifiers));
        });
    }
}

}  // namespace tresilva
