/*
 * Implements the form's window side: frame flags, placement on screen, showing, the modal run, the
 * close sequence and the published properties. Loading a layout runs OnCreate once the reader has
 * filled the form. Showing goes through VisibleChanged, which realises the widget, sets the Qt tab
 * order, places the window at its first showing and runs OnShow, then raises the window and hands
 * focus to the first control or to the form's own focus chain. ShowModal, SetModalResult,
 * CloseModal and Close share modal_, modalResult_ and loop_: a non-zero result quits the nested
 * loop, and ShowModal then runs the close sequence, looping again while the close is refused.
 */
#include "platform/ui/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/FormWidget.h"
#include "platform/ui/Properties.h"
#include "platform/ui/Reader.h"
#include "platform/ui/TabChain.h"

namespace tresilva {

// The names follow the order of TFormBorderStyle in Form.h, and the table is built once, on the
// first call.
const TEnumType& FormBorderStyleType() {
    static const TEnumType type{"TFormBorderStyle",
                                {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
    return type;
}

// Same order as TBorderIcon, whose value i is bit i of TBorderIcons.
const TEnumType& BorderIconType() {
    static const TEnumType type{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
    return type;
}

const TEnumType& PositionType() {
    static const TEnumType type{"TPosition",
                                {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter"}};
    return type;
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    StoreVisible(false);  // a form appears when it is shown
    // A form keeps its own colour and font instead of taking its parent's.
    SetParentColor(false);
    SetParentFont(false);
    SetColor(clBtnFace);
}

TForm::~TForm() {
    // Asks a modal loop that is still running to end.
    if (loop_) loop_->quit();
    focusChain_.Clear();
}

void TForm::LoadLayoutText(std::string_view text, const std::string& file) {
    // OnCreate runs only after the whole layout is read, so its handler sees every control and
    // property in place.
    ReadLayoutText(*this, text, file);
    DoCreate();
}

void TForm::LoadLayoutResource(std::string_view name) {
    ReadLayoutResource(*this, name);
    DoCreate();
}

void TForm::DoCreate() {
    if (!onCreate_) return;
    // An exception from the handler is reported and swallowed, so loading still returns a made
    // form.
    try {
        onCreate_(this);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void TForm::DoShow() {
    if (!onShow_) return;
    try {
        onShow_(this);
    } catch (const std::exception& e) {
        HandleException(e);  // the window shows all the same
    }
}

// The handler may change the action; caNone vetoes the close in both Close and CloseModal.
void TForm::DoClose(TCloseAction& action) {
    if (onClose_) onClose_(this, action);
}

// --- frame --------------------------------------------------------------------------------

void TForm::SetBorderStyle(TFormBorderStyle value) {
    // The new style applies at once only if the widget exists; otherwise CreateWidget applies the
    // stored value later.
    borderStyle_ = value;
    if (QWidget* w = Widget()) ApplyWindowFlags(*w);
}

void TForm::SetBorderIcons(TBorderIcons value) {
    // Only the four TBorderIcon bits are kept: for example, 0x13 becomes 0x03 (system menu and
    // minimize).
    borderIcons_ = static_cast<TBorderIcons>(value & 0x0F);
    if (QWidget* w = Widget()) ApplyWindowFlags(*w);
}

void TForm::ApplyWindowFlags(QWidget& widget) const {
    // Read before setWindowFlags, which hides the widget.
    const bool visible = widget.isVisible();
    Qt::WindowFlags flags;
    // bsDialog maps to a Qt dialog and both tool styles to a tool window; bsNone, bsSingle and
    // bsSizeable map to a plain window.
    switch (borderStyle_) {
        case bsDialog: flags = Qt::Dialog; break;
        case bsToolWindow:
        case bsSizeToolWin: flags = Qt::Tool; break;
        default: flags = Qt::Window; break;
    }
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint makes Qt show only the title and the buttons asked for here, so a
        // cleared icon bit really removes that button.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        // Without the system menu bit, no button is shown, whatever the other bits say.
        if (borderIcons_ & BorderIcon(biSystemMenu)) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool boxes = borderStyle_ == bsSizeable || borderStyle_ == bsSingle || borderStyle_ == bsNone;
            if (boxes && (borderIcons_ & BorderIcon(biMinimize))) flags |= Qt::WindowMinimizeButtonHint;
            if (boxes && (borderIcons_ & BorderIcon(biMaximize))) flags |= Qt::WindowMaximizeButtonHint;
            if (borderStyle_ == bsDialog && (borderIcons_ & BorderIcon(biHelp))) flags |= Qt::WindowContextHelpButtonHint;
        }
    }
    widget.setWindowFlags(flags);
    // A resizable window has its size limits lifted; any other window is pinned to the current
    // client size, clamped at zero.
    if (Resizable()) {
        widget.setMinimumSize(0, 0);
        widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        widget.setFixedSize(std::max(0, Width()), std::max(0, Height()));
    }
    if (visible) widget.show();  // changing the flags hides a window
}

// A window without a maximize box keeps its size: its fixed size hints are
// what tells a window manager to offer no maximize either.
bool TForm::Resizable() const {
    // Example: bsSizeable with the default icons (0x07) has both bits of 0x05 and is resizable;
    // dropping biMaximize leaves 0x03, and 0x03 & 0x05 gives 1, so the window gets a fixed size.
    const bool sizeableFrame = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
    const TBorderIcons boxes = BorderIcon(biSystemMenu) | BorderIcon(biMaximize);
    return sizeableFrame && (borderIcons_ & boxes) == boxes;
}

void TForm::SetIcon(const TPicture& value) {
    icon_.Assign(value);
    // The icon is pushed to the window only once the widget exists; CreateWidget uses the stored
    // icon otherwise.
    if (QWidget* w = Widget()) w->setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(icon_.Bitmap()))));
}

void TForm::SetBounds(int left, int top, int width, int height) {
    // Once the base class has moved or resized the control, a non-resizable window's fixed size
    // follows the new client size; otherwise the earlier fixed size hints would hold it at the old
    // size.
    TWinControl::SetBounds(left, top, width, height);
    QWidget* w = Widget();
    if (w && !Resizable()) {
        w->setFixedSize(std::max(0, Width()), std::max(0, Height()));
    }
}

// The parent widget is ignored, because a form's widget is a top-level window. The title, icon and
// frame flags come from the values stored so far, since the setters could not apply them before
// the widget existed.
QWidget* TForm::CreateWidget(QWidget*) {
    auto* widget = new FormWidget(*this);
    ApplyClassicLook(*widget);
    widget->setWindowTitle(QString::fromStdString(Caption()));
    // An empty icon leaves the window with Qt's default icon.
    if (!icon_.Bitmap().Empty()) widget->setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(icon_.Bitmap()))));
    ApplyWindowFlags(*widget);
    return widget;
}

void TForm::TextChanged() {
    TWinControl::TextChanged();
    // The caption is the window title.
    if (QWidget* w = Widget()) w->setWindowTitle(QString::fromStdString(Caption()));
}

void TForm::PlaceOnScreen() {
    QWidget* w = Widget();
    if (!w) return;
    if (position_ == poScreenCenter) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        // Example: a 400 x 300 client area is 408 x 327 outside; on an available area of 1920 x
        // 1040 at (0, 0), the window goes to (756, 356). The max calls keep the top-left corner on
        // the screen when the window is larger than the area.
        const int x = area.x() + (area.width() - OuterWidth()) / 2;
        const int y = area.y() + (area.height() - OuterHeight()) / 2;
        w->move(std::max(area.x(), x), std::max(area.y(), y));
    } else if (position_ == poDesigned) {
        w->move(Left(), Top());
    }
}

void TForm::UpdateTabOrder() {
    const std::vector<QWidget*> chain = TabChain(*this);
    // Links each widget to the next one in TabChain's order; a chain of zero or one widget sets no
    // pairs.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // A form with controls is no stop of its own tab chain (nor takes the
    // focus from them by a click); one without takes the keyboard itself.
    if (QWidget* w = Widget()) w->setFocusPolicy(chain.empty() ? Qt::StrongFocus : Qt::NoFocus);
}

void TForm::FocusFirstControl() {
    QWidget* w = Widget();
    if (!w) return;
    QWidget* focus = QApplication::focusWidget();
    // Focus that is already inside this window, for example a control that OnShow focused, is
    // kept.
    if (focus && w->isAncestorOf(focus)) return;
    // The form's own focus chain comes before the Qt tab chain.
    if (HasFocusChain()) {
        FocusChainActivated();
        return;
    }
    const std::vector<QWidget*> chain = TabChain(*this);
    if (!chain.empty()) {
        chain.front()->setFocus(Qt::TabFocusReason);
    } else {
        w->setFocus(Qt::OtherFocusReason);
    }
}

void TForm::VisibleChanged() {
    // While the layout is being read, Visible may become true without the window appearing; only a
    // real showing runs this sequence.
    const bool showing = Visible() && !HasState(csReading | csLoading);
    if (showing) {
        // The widget must exist before the tab order and the placement can act on it.
        Realise();
        UpdateTabOrder();
        if (!shownOnce_) {
            shownOnce_ = true;
            PlaceOnScreen();
        }
        // OnShow runs at every showing, before the base class handles the change, whereas
        // placement happens only at the first showing.
        DoShow();
    }
    TWinControl::VisibleChanged();
    // Visible is checked again because OnShow may have hidden the form.
    if (showing && Visible()) {
        if (QWidget* w = Widget()) {
            w->raise();
            w->activateWindow();
        }
        FocusFirstControl();
    } else if (!Visible() && onHide_) {
        onHide_(this);
    }
}

// --- modal showing and closing ---------------------------------------------------------

void TForm::SetModalResult(TModalResult value) {
    // The result is always stored, but only a non-zero result during a modal run quits the loop;
    // ShowModal then decides through CloseModal whether the form really closes.
    modalResult_ = value;
    if (modal_ && value != mrNone && loop_) loop_->quit();
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (onCloseQuery_) onCloseQuery_(this, canClose);
    return canClose;
}

// Runs OnCloseQuery, then OnClose starting from caHide. A refusal, an OnClose that sets caNone, or
// an exception resets the result to mrNone, so the modal loop runs again. Any other action, caFree
// and caMinimize included, ends the modal run and the form is hidden.
bool TForm::CloseModal() {
    TCloseAction action = caNone;
    try {
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
    } catch (const std::exception& e) {
        HandleException(e);  // the dialog stays open
        action = caNone;
    }
    if (action == caNone) {
        modalResult_ = mrNone;
        return false;
    }
    return true;
}

int TForm::ShowModal() {
    if (modal_ || Visible()) throw Exception("Impossible de rendre modale une fen\xC3\xAAtre visible");
    modal_ = true;
    modalResult_ = mrNone;
    // Reset clears the modal state on every way out, including an exception from Show or from a
    // handler, so a later ShowModal is not refused.
    struct Reset {
        TForm& form;
        ~Reset() {
            form.loop_ = nullptr;
            form.modal_ = false;
            if (QWidget* w = form.Widget()) w->setWindowModality(Qt::NonModal);
        }
    } reset{*this};
    Realise();
    if (QWidget* w = Widget()) {
        w->setWindowModality(Qt::ApplicationModal);
        // Tied to the window it was opened from, so that the compositor keeps it
        // above that window: a Wayland compositor otherwise lets a click on the
        // (blocked) main window raise it over the dialog.
        QWindow* from = QGuiApplication::focusWindow();
        // winId forces the native window to be created, so that windowHandle returns a window.
        if (!w->windowHandle()) w->winId();
        if (QWindow* own = w->windowHandle(); own && from && from != own) own->setTransientParent(from);
    }
    Show();
    QEventLoop loop;
    loop_ = &loop;
    // Example: an OK button sets mrOk, the loop quits and CloseModal asks; if OnCloseQuery
    // refuses, the result goes back to mrNone and exec runs again. A result set before exec (by
    // OnShow, say) skips the loop, and the close sequence runs at once.
    for (;;) {
        if (modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
        if (modalResult_ == mrNone) {
            // Left without a result: the application is ending, or the form went away.
            modalResult_ = mrCancel;
            break;
        }
        if (CloseModal()) break;
    }
    Hide();
    return modalResult_;
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);  // the modal loop runs the close sequence
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // Closing the main form ends the application whatever action OnClose chose, unless it chose
    // caNone.
    if (Application.MainForm() == this) {
        Hide();
        Application.Terminate();
        return;
    }
    if (action == caMinimize) {
        if (QWidget* w = Widget()) w->showMinimized();
        return;
    }
    // caFree, like caHide, only hides the form.
    Hide();
}

void TForm::KeyDown(std::uint16_t& key, TShiftState shift) {
    // Space or Enter on a focused chain element is taken as that element's click and does not
    // reach OnKeyDown.
    if (PressFocused(key, shift)) return;
    if (onKeyDown_) onKeyDown_(this, key, shift);
}

void TForm::KeyPress(char& key) {
    // After a key has clicked a focused element, the Space or Enter character that follows it is
    // dropped. exchange clears the flag on any character, so the flag cannot swallow a later one.
    if (std::exchange(pressedByKey_, false) && (key == ' ' || key == 13)) return;
    if (onKeyPress_) onKeyPress_(this, key);
}

void TForm::KeyUp(std::uint16_t& key, TShiftState shift) {
    if (onKeyUp_) onKeyUp_(this, key, shift);
}

const TClassInfo& TForm::StaticClassInfo() {
    // Built once. Width and Height are published as the outer size, so their values include the 8
    // x 27 frame, while ClientWidth and ClientHeight set the client area directly.
    static const TClassInfo info = [] {
        using C = TForm;
        TClassInfo c("TForm", &TWinControl::StaticClassInfo(), MakeFactory<TForm>());
        c.Inherit("Left");
        c.Inherit("Top");
        c.Publish(IntegerProperty("Width", &C::OuterWidth, &C::SetOuterWidth));
        c.Publish(IntegerProperty("Height", &C::OuterHeight, &C::SetOuterHeight));
        c.Publish(SetProperty("BorderIcons", BorderIconType(), &C::BorderIcons, &C::SetBorderIcons));
        c.Publish(EnumProperty("BorderStyle", FormBorderStyleType(), &C::BorderStyle, &C::SetBorderStyle));
        c.Inherit("Caption");
        c.Publish(IntegerProperty("ClientHeight", &C::ClientHeight, &C::SetClientHeight));
        c.Publish(IntegerProperty("ClientWidth", &C::ClientWidth, &C::SetClientWidth));
        c.Inherit("Color");
        c.Inherit("Cursor");
        c.Inherit("Enabled");
        c.Inherit("Font");
        c.Inherit("Hint");
        c.Publish(PictureProperty("Icon", &C::Icon, &C::SetIcon));
        c.Publish(IntegerProperty("ModalResult", &C::ModalResult, &C::SetModalResult));
        c.Publish(EnumProperty("Position", PositionType(), &C::Position, &C::SetPosition));
        c.Inherit("PopupMenu");
        c.Inherit("ShowHint");
        c.Inherit("Visible");
        c.Publish(EventProperty("OnClose", &C::OnClose, &C::SetOnClose));
        c.Publish(EventProperty("OnCloseQuery", &C::OnCloseQuery, &C::SetOnCloseQuery));
        c.Publish(EventProperty("OnCreate", &C::OnCreate, &C::SetOnCreate));
        c.Publish(EventProperty("OnHide", &C::OnHide, &C::SetOnHide));
        c.Publish(EventProperty("OnKeyDown", &C::OnKeyDown, &C::SetOnKeyDown));
        c.Publish(EventProperty("OnKeyPress", &C::OnKeyPress, &C::SetOnKeyPress));
        c.Publish(EventProperty("OnKeyUp", &C::OnKeyUp, &C::SetOnKeyUp));
        c.Publish(EventProperty("OnShow", &C::OnShow, &C::SetOnShow));
        c.Inherit("OnClick");
        c.Inherit("OnDblClick");
        c.Inherit("OnMouseDown");
        c.Inherit("OnMouseMove");
        c.Inherit("OnMouseUp");
        return c;
    }();
    return info;
}

}  // namespace tresilva
