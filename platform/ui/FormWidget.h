#pragma once
// The display side of a form (platform-internal: includes Qt): its client
// area, a host widget that also hears the keys. Keys go to the form's key
// events, releases through the key-release rules (KeyReleaseFilter); a key
// that reaches this window while one of the form's controls has the focus
// (one the control left alone, such as Enter in an edit field) is not the
// form's. A close request goes through the form's Close and never closes
// the window by itself.
#include <QTimer>
#include <vector>

#include "platform/ui/HostWidget.h"
#include "platform/ui/KeyReleaseFilter.h"

namespace tresilva {

class TForm;

class FormWidget : public HostWidget {
public:
    explicit FormWidget(TForm& form);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A form with its own focus chain walks it with Tab and Shift+Tab.
    bool focusNextPrevChild(bool next) override;
    // The window activated (not a menu that closed, nor the focus moved by
    // the form itself): the chain's first stop takes the focus.
    void focusInEvent(QFocusEvent* event) override;

private:
    TForm* Form() const;
    // The form, when a key event is its own: no control of the form holds the
    // focus. Otherwise null, and the event is left to the windows beneath.
    TForm* KeyTarget(QKeyEvent& event) const;
    void DeliverWaitingReleases();
    // Each release to the form's key-up event, in order.
    void Deliver(const std::vector<TKeyStroke>& strokes);

    KeyReleaseFilter releases_;
    QTimer releaseTimer_;
};

}  // namespace tresilva
