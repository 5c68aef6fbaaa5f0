// The display side of accessibility: our controls as Qt accessible objects,
// and the change events a screen reader listens to.
#include "platform/ui/AccessibleBridge.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <unordered_map>

#include "platform/ui/AccessibleText.h"
#include "platform/ui/Control.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Form.h"
#include "platform/ui/HostWidget.h"
#include "platform/ui/WinControl.h"

namespace tresilva {

namespace {

using namespace accessible;

// Made on first use. While it holds a function, every event goes to it in place of Qt, and a
// reader is taken to be listening.
TAccessibleEventSink& Sink() {
    static TAccessibleEventSink sink;
    return sink;
}

// A set sink counts as a listener, so events are built and sent to it even when Qt has no
// accessibility client.
bool ReaderListens() { return QAccessible::isActive() || static_cast<bool>(Sink()); }

void Send(QAccessibleEvent& event) {
    if (Sink()) Sink()(event);
    else QAccessible::updateAccessibility(&event);
}

// A press runs after the reader's request has been answered: a click may open a
// modal window, and the reader must not wait for it to close.
void PressLater(QPointer<QObject> guard, TControl* control, bool windowless);

// A windowless control: no widget of its own; its window's object is its parent.
class WindowlessAccessible : public QAccessibleInterface, public QAccessibleActionInterface, public ControlText {
public:
    // Holds the control by raw pointer until Detach clears it. From then on isValid is false and
    // each method answers with an empty value.
    explicit WindowlessAccessible(TControl& control) : control_(&control) {}

    void Detach() { control_ = nullptr; }
    TControl* Control() const { return control_; }

    bool isValid() const override { return control_ != nullptr; }
    QObject* object() const override { return nullptr; }
    // The native window of the top-level widget that holds the control's parent widget.
    QWindow* window() const override {
        QWidget* host = Host();
        return host && host->window() ? host->window()->windowHandle() : nullptr;
    }
    // The parent window's own object. For a HostWidget the factory below makes it a
    // HostAccessible, which lists this object among its children.
    QAccessibleInterface* parent() const override {
        QWidget* host = Host();
        return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
    }
    // A windowless control is a leaf, so it has no children to report.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // The texts come from ControlText's description of the control, the same code HostAccessible
    // uses.
    QString text(QAccessible::Text t) const override { return Describe(control_, t); }
    // A reader cannot change what the control shows, so a new text is ignored.
    void setText(QAccessible::Text, const QString&) override {}
    // Left and Top are relative to the parent's client area, so the client offset is added before
    // mapping to the screen. A client area at (4, 20) and a control at (10, 5) give host point
    // (14, 25), which mapToGlobal turns into screen coordinates.
    QRect rect() const override {
        QWidget* host = Host();
        if (!host || !control_) return {};
        const TRect client = control_->Parent()->ClientBounds();
        const QPoint topLeft = host->mapToGlobal(QPoint(client.Left + control_->Left(), client.Top + control_->Top()));
        return QRect(topLeft, QSize(control_->Width(), control_->Height()));
    }
    QAccessible::Role role() const override {
        return control_ ? QtRole(control_->Accessible().role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override { return StateOf(control_, QAccessible::State()); }
    // The role is read once. The action interface is offered only for a pressable control, the
    // text interface only for a text role, and the value interface only for a role that has a
    // value.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (!control_) return nullptr;
        const TAccessibleInfo info = control_->Accessible();
        if (type == QAccessible::ActionInterface && info.pressable) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface && IsTextRole(info.role)) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface && HasValue(info.role)) return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // One press action for a pressable control and none otherwise, matching interface_cast.
    QStringList actionNames() const override {
        return control_ && control_->Accessible().pressable ? QStringList{pressAction()} : QStringList{};
    }
    // The press is deferred, with the host widget as the guard that PressLater checks before it
    // clicks.
    void doAction(const QString& name) override {
        if (control_ && name == pressAction()) PressLater(QPointer<QObject>(Host()), control_, true);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // These two feed ControlText's text interface with the control and the area its text occupies
    // on screen.
    const TControl* TextControl() const override { return control_; }
    QRect TextArea() const override { return rect(); }

private:
    // Null when the object is detached, when the control has no parent, or when the parent has no
    // widget.
    QWidget* Host() const {
        TWinControl* parent = control_ ? control_->Parent() : nullptr;
        return parent ? parent->Widget() : nullptr;
    }
    TControl* control_;
};

// The accessible objects of windowless controls, made when a reader first asks.
std::unordered_map<const TControl*, QAccessible::Id>& Windowless() {
    // Maps each control to the id Qt gave its registered object. An entry leaves only through
    // ForgetAccessible.
    static std::unordered_map<const TControl*, QAccessible::Id> objects;
    return objects;
}

// A deferred press uses this to see whether the control has been forgotten since the press was
// asked for.
bool StillWindowless(const TControl* control) { return Windowless().count(control) != 0; }

// One object per control. Later requests fetch it from Qt's registry by its id, and Qt holds the
// registered object until ForgetAccessible deletes it by that id.
QAccessibleInterface* WindowlessObject(TControl& control) {
    auto& objects = Windowless();
    if (const auto found = objects.find(&control); found != objects.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* object = new WindowlessAccessible(control);
    objects.emplace(&control, QAccessible::registerAccessibleInterface(object));
    return object;
}

// Declared ahead because HostAccessible::focusChild needs it, while its definition uses the
// factory's classes.
QAccessibleInterface* ObjectOf(TControl& control);

// A window of ours (a form, a panel, an animation): its controls are its children.
class HostAccessible : public QAccessibleWidget, public ControlText {
public:
    // Starts with Qt's Client role; role() below replaces it with the control's own role.
    explicit HostAccessible(HostWidget& widget) : QAccessibleWidget(&widget, QAccessible::Client) {}

    // Null when the widget is gone or its control has been taken away, and every method below
    // checks for that.
    TWinControl* Control() const {
        auto* host = static_cast<HostWidget*>(widget());
        return host ? host->Control() : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (!Control()) return {};
        return Describe(Control(), t);
    }
    QAccessible::Role role() const override {
        return Control() ? QtRole(Control()->Accessible().role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override { return StateOf(Control(), QAccessibleWidget::state()); }

    // A form with its own focus chain: the element that has it.
    QAccessibleInterface* focusChild() const override {
        // If there is no focused element, or it has no accessible object, Qt's own answer from the
        // widget is used instead.
        if (const auto* form = dynamic_cast<const TForm*>(Control()); form && form->FocusedControl()) {
            if (QAccessibleInterface* focused = ObjectOf(*form->FocusedControl())) return focused;
        }
        return QAccessibleWidget::focusChild();
    }

    // Children() is rebuilt on each call, so counts and indexes follow the control's current list,
    // which can be shorter than ControlCount.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = Children();
        return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)]
                                                                       : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i] == child) return static_cast<int>(i);
        }
        return -1;
    }
    // x and y are screen coordinates, the same as the rects the children report.
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto children = Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {  // topmost first
            if (!(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        }
        return nullptr;
    }

    // Text and value interfaces follow the control's role. The rest, the action interface among
    // them, comes from QAccessibleWidget, whose action names and action are overridden below.
    void* interface_cast(QAccessible::InterfaceType type) override {
        TWinControl* control = Control();
        if (type == QAccessible::TextInterface) {
            return control && IsTextRole(control->Accessible().role) ? static_cast<QAccessibleTextInterface*>(this)
                                                                     : nullptr;
        }
        if (type == QAccessible::ValueInterface) {
            return control && HasValue(control->Accessible().role) ? static_cast<QAccessibleValueInterface*>(this)
                                                                   : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QStringList actionNames() const override {
        return Control() && Control()->Accessible().pressable ? QStringList{pressAction()} : QStringList{};
    }
    // The guard is the host widget. PressLater also checks that the widget still shows this same
    // control.
    void doAction(const QString& name) override {
        if (Control() && name == pressAction()) PressLater(QPointer<QObject>(widget()), Control(), false);
    }

    const TControl* TextControl() const override { return Control(); }
    QRect TextArea() const override { return rect(); }

private:
    // Windowed controls contribute their widget's object, and one without a widget or object is
    // skipped. Windowless controls whose role is None are left out as decoration, and the others
    // get an object on demand.
    std::vector<QAccessibleInterface*> Children() const {
        std::vector<QAccessibleInterface*> children;
        TWinControl* control = Control();
        if (!control) return children;
        for (int i = 0; i < control->ControlCount(); ++i) {
            TControl* c = control->Controls(i);
            if (auto* windowed = dynamic_cast<TWinControl*>(c)) {
                if (QWidget* w = windowed->Widget()) {
                    if (QAccessibleInterface* object = QAccessible::queryAccessibleInterface(w)) children.push_back(object);
                }
            } else if (c->Accessible().role != TAccessibleRole::None) {
                children.push_back(WindowlessObject(*c));
            }
        }
        return children;
    }
};

// A zero timer on qApp runs after the current event handling returns. By then the widget, the
// control or the mapping may be gone, so each is checked again before the click.
void PressLater(QPointer<QObject> guard, TControl* control, bool windowless) {
    QTimer::singleShot(0, qApp, [guard, control, windowless] {
        if (!guard) return;
        if (windowless && !StillWindowless(control)) return;
        if (!windowless) {
            auto* host = dynamic_cast<HostWidget*>(static_cast<QObject*>(guard.data()));
            if (!host || host->Control() != control) return;
        }
        // The click runs inside CallGuarded, not directly from the timer.
        CallGuarded([&] { control->Click(); });
    });
}

// Told after the events being handled: a window that is activated gets Qt's
// own focus event for its window first, and the reader must end on the element.
// Only the element that still has the focus of the active window is told.
void TellFocusLater(TControl& control) {
    // Only a control on a form with a widget can be told. The window is held through QPointer so
    // its deletion before the timer fires is seen.
    const TForm* form = FormOf(&control);
    QPointer<QWidget> window = form ? form->Widget() : nullptr;
    static const TControl* pending = nullptr;  // told once however often it is asked
    // Repeated requests for the same control before the timer fires schedule it once. A request
    // for another control schedules its own timer, and each timer checks its control afresh.
    if (!window || pending == &control) return;
    pending = &control;
    QTimer::singleShot(0, qApp, [window, &control] {
        pending = nullptr;
        auto* host = dynamic_cast<HostWidget*>(window.data());
        const auto* form = host ? dynamic_cast<const TForm*>(host->Control()) : nullptr;
        // At firing time the widget must still be a form whose focused control is this one, in the
        // active window; otherwise nothing is sent.
        if (!form || form->FocusedControl() != &control || !window->isActiveWindow()) return;
        if (QAccessibleInterface* object = ObjectOf(control)) {
            QAccessibleEvent event(object, QAccessible::Focus);
            Send(event);
        }
    });
}

// A fixed list (a drop-down list without typing) named by the name its control
// was given: Qt's own object names such a list by its current text, a reader
// then says "EUR" where it should say what the list is for. The current text
// stays its value; its list of items is its child, as in Qt's object.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox& box) : QAccessibleWidget(&box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // DescribeWidget sets the accessible name from the control's name. Only when that
                // name is empty does the current text serve as the name.
                return Box()->accessibleName().isEmpty() ? Box()->currentText() : Box()->accessibleName();
            case QAccessible::Value: return Box()->currentText();
            default: return QAccessibleWidget::text(t);
        }
    }
    // The popup's item view, when the box has one, is the single child.
    int childCount() const override { return Box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Box()->view() ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && Box()->view() && child->object() == Box()->view() ? 0 : -1;
    }
    // Shown as expandable always, and as expanded while the popup view is visible.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Box()->view() && Box()->view()->isVisible();
        return state;
    }
    // Both actions open the popup.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) Box()->showPopup();
    }
};

// Only HostWidgets and non-editable combo boxes get our objects. For every other object the null
// result leaves Qt to make its own, editable combo boxes included.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* host = dynamic_cast<HostWidget*>(object)) return new HostAccessible(*host);
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->isEditable()) {
        return new NamedListAccessible(*box);
    }
    return nullptr;
}

// A windowed control answers with its widget's object. A windowless one needs a parent and a role
// other than None, and its object is made on first request.
QAccessibleInterface* ObjectOf(TControl& control) {
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
        QWidget* w = windowed->Widget();
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    if (!control.Parent() || control.Accessible().role == TAccessibleRole::None) return nullptr;
    return WindowlessObject(control);
}

}  // namespace

// The factory is installed once, on the first call, through the static's initialisation.
void DescribeWidget(TWinControl& control, QWidget& widget) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    // A HostAccessible reads name and description from its control each time, so nothing is copied
    // onto a HostWidget.
    if (dynamic_cast<HostWidget*>(&widget)) return;
    const TAccessibleInfo info = control.Accessible();
    widget.setAccessibleName(Q(info.name));
    widget.setAccessibleDescription(Q(info.description));
}

// Only name and description are copied onto a standard widget. Its other changes are not reported
// from here.
void NotifyAccessible(TControl& control, TAccessibleChange change) {
    // A standard control's widget carries its name and description itself.
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
        QWidget* w = windowed->Widget();
        if (w && !dynamic_cast<HostWidget*>(w)) {
            if (change == TAccessibleChange::Name || change == TAccessibleChange::Description) DescribeWidget(*windowed, *w);
            return;
        }
    }
    // Without a listener no accessible object is built at all.
    if (!ReaderListens()) return;  // nothing to build
    QAccessibleInterface* object = ObjectOf(control);
    if (!object) return;
    switch (change) {
        case TAccessibleChange::Name:
        case TAccessibleChange::Description: {
            // Qt 6.4 puts the object where the new name or description should be,
            // and a reader speaks that for the element it follows: never for an
            // element that can take the focus.
            if (const TForm* form = FormOf(&control); form && form->InFocusChain(&control)) break;
            QAccessibleEvent event(object, change == TAccessibleChange::Name ? QAccessible::NameChanged
                                                                             : QAccessible::DescriptionChanged);
            Send(event);
            break;
        }
        case TAccessibleChange::Text: {
            // ControlText remembers the last text and number it reported. The update event
            // replaces the whole old text from position 0. If told was "12" and the control now
            // shows "125", the event carries "12" and "125", and a value event follows only if the
            // number read from the text differs from the last one reported.
            if (auto* text = dynamic_cast<ControlText*>(object); text && object->textInterface()) {
                const QString now = text->Content();
                if (now != text->told) {
                    QAccessibleTextUpdateEvent event(object, 0, text->told, now);
                    text->told = now;
                    Send(event);
                }
                if (object->valueInterface()) {
                    const double value = NumberIn(now);
                    if (value != text->toldValue) {
                        text->toldValue = value;
                        QAccessibleValueChangeEvent event(object, value);
                        Send(event);
                    }
                }
            }
            // A name taken from the caption changes with it; a name of its own
            // does not, and a reader told of a change speaks the event's
            // argument, which Qt 6.4 fills with the object, not the name.
            if (control.Accessible().nameFromCaption) {
                QAccessibleEvent event(object, QAccessible::NameChanged);
                Send(event);
            }
            break;
        }
        case TAccessibleChange::State: {
            // Whatever changed, the event reports the selected state as the one that changed.
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(object, changed);
            Send(event);
            break;
        }
        // Focus is told later, after the events being handled.
        case TAccessibleChange::Focus: TellFocusLater(control); break;
    }
}

// Moving an empty sink in sends events to Qt again.
void SetAccessibleEventSink(TAccessibleEventSink sink) { Sink() = std::move(sink); }

// Only windowless controls have an entry here; a windowed control's object goes with its widget.
void ForgetAccessible(TControl& control) {
    auto& objects = Windowless();
    const auto found = objects.find(&control);
    if (found == objects.end()) return;
    const QAccessible::Id id = found->second;
    // The entry is erased first, so a press still waiting finds the control gone and does not
    // click it.
    objects.erase(found);
    // Every id in the map was registered for a WindowlessAccessible. Detaching it before the
    // delete leaves any holder of the object with an invalid, empty object rather than one that
    // points at the control.
    if (auto* object = static_cast<WindowlessAccessible*>(QAccessible::accessibleInterface(id))) object->Detach();
    QAccessible::deleteAccessibleInterface(id);
}

}  // namespace tresilva
