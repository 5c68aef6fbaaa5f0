/*
 * Keeps an ownership tree of components. Each owner lists what it owns, deletes it when destroyed,
 * and finds owned components or named handlers by name regardless of ASCII case.
 */
#include "platform/ui/Component.h"

#include <algorithm>

#include "platform/data/AsciiCase.h"
#include "platform/ui/Properties.h"
#include "platform/ui/Reader.h"

namespace tresilva {

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    state_ |= csDestroying;
    // Newest first; each one removes itself from the list as it goes.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;
        if (!components_.empty() && components_.back() == last) components_.pop_back();
    }
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) { name_ = name; }

TComponent* TComponent::FindComponent(std::string_view name) const {
    // An empty name never matches, so unnamed components cannot be found. Otherwise the first
    // owned match in insertion order wins.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_) {
        if (SameText(c->name_, name)) return c;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // A component taken from another owner is first detached there; one already owned here is not
    // listed twice.
    if (!component || component->owner_ == this) return;
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->owner_ != this) return;
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    component->owner_ = nullptr;
}

void TComponent::Loaded() { ExcludeState(csLoading); }

void TComponent::ReadState(TReader& reader) { reader.ReadData(*this); }

void TComponent::DefineMethod(const std::string& name, std::any handler) {
    // A name already defined, in any ASCII case, gets the new handler and keeps its first
    // spelling.
    for (auto& [n, h] : methods_) {
        if (SameText(n, name)) {
            h = std::move(handler);
            return;
        }
    }
    methods_.emplace_back(name, std::move(handler));
}

const std::any* TComponent::FindMethod(std::string_view name) const {
    for (const auto& [n, h] : methods_) {
        if (SameText(n, name)) return &h;
    }
    return nullptr;
}

const TClassInfo& TComponent::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TComponent", &TObject::StaticClassInfo());
        c.Declare(StringProperty("Name", &TComponent::Name, &TComponent::SetName));
        return c;
    }();
    return info;
}

}  // namespace tresilva
