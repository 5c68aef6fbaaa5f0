/*
 * Shows modal message boxes and lets tests replace them. MessageDlg calls the installed function
 * when there is one, and otherwise builds a QMessageBox through ShowMessageBox. That box gets its
 * caption and icon from the dialog type and one button per set bit, in enum order. Overlong text
 * moves into a sized read-only text view. The clicked button is mapped back to a TModalResult
 * through the list of buttons made.
 */
#include "platform/ui/MessageDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/ui/ClassicLook.h"

namespace tresilva {

namespace {

// Holds the installed replacement, which is empty until SetMessageDlgFunction installs one.
// Because it is a function-local static, it exists before first use.
TMessageDlgFunction& Function() {
    static TMessageDlgFunction function;
    return function;
}

// Does the text need more room than a message box's label gives it?
bool TooLongForLabel(const QString& text) {
    // Text counts as too long when it has more than 1000 characters or a run of more than 60
    // characters with no whitespace. For example, a 61-character path with no spaces counts, while
    // 60 characters does not.
    if (text.size() > 1000) return true;
    int run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > 60) return true;
    }
    return false;
}

TModalResult ResultOf(TMsgDlgBtn button) {
    switch (button) {
        case mbYes: return mrYes;
        case mbNo: return mrNo;
        case mbOK: return mrOk;
        case mbCancel: return mrCancel;
        case mbAbort: return mrAbort;
        case mbRetry: return mrRetry;
        case mbIgnore: return mrIgnore;
        case mbAll: return mrAll;
        case mbNoToAll: return mrNoToAll;
        case mbYesToAll: return mrYesToAll;
        // Help has no modal result of its own, so it gives mrNone, as any value outside the enum
        // does.
        case mbHelp: return mrNone;
    }
    return mrNone;
}

}  // namespace

// Only text that is too long for the label gets a read-only, frameless text view in place of the
// label. When the label or the layout cannot be found, the plain label stays.
void SetBoundedText(QMessageBox& box, const QString& text) {
    box.setText(text);
    if (!TooLongForLabel(text)) return;
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout()) return;
    auto* view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("tresilva_msgbox_text"));
    view->setPlainText(text);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    view->setPalette(palette);
    // Without a primary screen, 1024x768 is assumed. Width is half the available width, capped at
    // 480: a 1920-wide screen gives 480, and an 800-wide one gives 400.
    QRect screen(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
    const int width = std::min(480, screen.width() / 2);
    const QFontMetrics metrics(view->font());
    // Wrapped text is measured within that width on a height of 2^20. Two lines of margin are
    // added, and the result is clamped between three lines and half the screen: with 16-pixel
    // lines, 100 measured pixels give 132.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWrapAnywhere, text);
    const int height = std::clamp(needed.height() + 2 * metrics.height(), 3 * metrics.height(), screen.height() / 2);
    view->setFixedSize(width, height);
    delete box.layout()->replaceWidget(label, view);  // the old layout item is ours
    label->hide();
}

std::string MsgDlgCaption(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return "Avertissement";
        case mtError: return "Erreur";
        case mtInformation: return "Information";
        case mtConfirmation: return "Confirmation";
        case mtCustom: break;
    }
    // mtCustom takes the application name, or an empty string when no QCoreApplication exists.
    return QCoreApplication::instance() ? QCoreApplication::applicationName().toStdString() : std::string();
}

std::string MsgDlgButtonText(TMsgDlgBtn button) {
    switch (button) {
        case mbYes: return "&Oui";
        case mbNo: return "&Non";
        case mbOK: return "OK";
        case mbCancel: return "Annuler";
        case mbAbort: return "&Abandonner";
        case mbRetry: return "&R\xC3\xA9" "essayer";
        case mbIgnore: return "&Ignorer";
        case mbAll: return "&Tous";
        case mbNoToAll: return "N&on \xC3\xA0 tout";
        case mbYesToAll: return "Oui \xC3\xA0 &tout";
        case mbHelp: return "&Aide";
    }
    return {};
}

TModalResult ShowMessageBox(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return ShowMessageBox(text, type, buttons, mbHelp);
}

// mbHelp as `defaultButton`: the first button is the default.
TModalResult ShowMessageBox(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            TMsgDlgBtn wantedDefault) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(MsgDlgCaption(type)));
    switch (type) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtInformation: box.setIcon(QMessageBox::Information); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        case mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    SetBoundedText(box, QString::fromStdString(text));
    std::vector<std::pair<QPushButton*, TMsgDlgBtn>> made;
    QPushButton* defaultButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* chosenDefault = nullptr;
    // Cancel, No and Abort get the reject role, Help gets the help role, and every other button
    // accepts.
    for (int b = mbYes; b <= mbHelp; ++b) {
        if (!(buttons & (1u << b))) continue;
        const auto button = static_cast<TMsgDlgBtn>(b);
        const QMessageBox::ButtonRole role = button == mbCancel || button == mbNo || button == mbAbort
                                                 ? QMessageBox::RejectRole
                                                 : (button == mbHelp ? QMessageBox::HelpRole : QMessageBox::AcceptRole);
        QPushButton* p = box.addButton(QString::fromStdString(MsgDlgButtonText(button)), role);
        made.emplace_back(p, button);
        // Help is never made the default. If wantedDefault is Help or is absent, the first
        // non-Help button is the default.
        if (button == wantedDefault && button != mbHelp) chosenDefault = p;
        if (!defaultButton && button != mbHelp) defaultButton = p;  // the first button is the default
        if (button == mbCancel) cancelButton = p;
        // Escape goes to Cancel when present, otherwise to No; Cancel comes later in the enum, so
        // it overrides No.
        if (button == mbNo && !cancelButton) cancelButton = p;
    }
    // An empty set still shows one OK button, which becomes both default and Escape.
    if (made.empty()) {
        QPushButton* p = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        made.emplace_back(p, mbOK);
        defaultButton = p;
    }
    if (chosenDefault) defaultButton = chosenDefault;
    if (defaultButton) box.setDefaultButton(defaultButton);
    // With neither Cancel nor No, Escape reaches a button only when it is the only one, so {Yes,
    // Retry} has no Escape button.
    box.setEscapeButton(cancelButton ? cancelButton : (made.size() == 1 ? made.front().first : nullptr));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [p, button] : made) {
        if (p == clicked) return ResultOf(button);
    }
    // When the clicked button matches none that was made, the result is mrCancel if a Cancel or No
    // button exists, and mrNone otherwise.
    return cancelButton ? mrCancel : mrNone;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    if (Function()) return Function()(text, type, buttons);
    return ShowMessageBox(text, type, buttons);
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton) {
    if (Function()) return Function()(text, type, buttons);
    return ShowMessageBox(text, type, buttons, defaultButton);
}

// The new function is installed and the old one returned, so a test can restore it; an empty
// function brings back ShowMessageBox.
TMessageDlgFunction SetMessageDlgFunction(TMessageDlgFunction function) {
    return std::exchange(Function(), std::move(function));
}

}  // namespace tresilva
