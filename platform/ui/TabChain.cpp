/*
 * Builds the tab chain by a depth-first walk over standard controls, sorting each level by
 * TabOrder and collecting the widget of every visible, enabled, focusable tab stop.
 */
#include "platform/ui/TabChain.h"

#include <algorithm>

#include "platform/ui/StdControl.h"

namespace tresilva {

namespace {

void Collect(const TWinControl& container, std::vector<QWidget*>& chain) {
    std::vector<TStdControl*> children;
    for (int i = 0; i < container.ControlCount(); ++i) {
        // Children that are not standard controls are skipped, together with everything inside
        // them.
        if (auto* c = dynamic_cast<TStdControl*>(container.Controls(i))) children.push_back(c);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const TStdControl* a, const TStdControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TStdControl* c : children) {
        if (!c->Visible() || !c->Enabled()) continue;
        // A control that cannot take the focus is walked into instead, whatever its TabStop says.
        if (c->CanFocus()) {
            if (c->TabStop() && c->Widget()) chain.push_back(c->Widget());
        } else {
            Collect(*c, chain);
        }
    }
}

}  // namespace

std::vector<QWidget*> TabChain(const TWinControl& container) {
    std::vector<QWidget*> chain;
    Collect(container, chain);
    return chain;
}

}  // namespace tresilva
