#pragma once
// What a control tells a screen reader: its role, name, description, text,
// states and whether it can be pressed. Controls describe themselves from
// what they show (a label by its caption, a picture key by its hint); the
// application names what the layout does not say. The display side turns this
// into the desktop's accessibility tree and its change events.
#include <cstdint>
#include <string>

namespace tresilva {

class TControl;

enum class TAccessibleRole : std::uint8_t {
    None,          // not shown to a screen reader (decoration)
    Window,        // a top-level window
    Pane,          // a windowed container
    StaticText,    // a label
    Image,         // a picture
    PushButton,    // something a click acts on
    ReadOnlyText,  // text a reader reads but the user does not edit
};

struct TAccessibleInfo {
    TAccessibleRole role = TAccessibleRole::None;
    std::string name;
    std::string description;
    std::string text;        // for the text roles: what the control shows
    bool visible = true;
    bool enabled = true;
    bool selectable = false;
    bool selected = false;
    bool pressable = false;  // a press action does what a click does
    bool nameFromCaption = false;  // a new caption is a new name
};

// What changed, so that the matching event reaches a screen reader.
// Focus: the control took its form's own keyboard focus (Form.h).
enum class TAccessibleChange : std::uint8_t { Name, Description, Text, State, Focus };

// Implemented by the display side; nothing happens while no screen reader listens.
void NotifyAccessible(TControl& control, TAccessibleChange change);
// The control is going away: its accessible object goes with it.
void ForgetAccessible(TControl& control);

// A caption as a reader should hear it: without the blanks that pad it and
// without the "&" that marks an access letter ("&&" stays one "&").
std::string AccessibleCaption(const std::string& caption);

}  // namespace tresilva
