#pragma once
// Keys as a form hears them: the virtual key code, the shift state and the
// typed character of a key event. Both the press and the release side of a
// window map their keys here. Qt-free: the toolkit's key (Qt::Key) and
// modifiers (Qt::KeyboardModifiers) come in as the plain numbers they are.
#include <cstdint>
#include <string_view>

#include "platform/ui/Events.h"

namespace tresilva {

// A virtual key code: backspace 8, tab 9, enter 13, shift 16, ctrl 17, alt 18,
// escape 27, space 32, arrows 37-40, delete 46, '0'-'9' 48-57, 'A'-'Z' 65-90,
// numeric keypad digits 96-105, F1 112 onwards. The codes the program's
// windows act on by name:
namespace vk {
constexpr std::uint16_t kBackspace = 8;
constexpr std::uint16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr std::uint16_t kInsert = 45, kDelete = 46, kMenu = 93;
constexpr std::uint16_t kF1 = 112, kF10 = 121;
}  // namespace vk

// The virtual key code of a key with its modifiers (the keypad modifier makes
// keypad digits and operators); 0 when none fits.
std::uint16_t VirtualKeyOf(int qtKey, unsigned qtModifiers);

// Shift, Alt and Ctrl of the modifiers; the others (keypad, Meta) are no part
// of a shift state.
TShiftState ShiftOf(unsigned qtModifiers);

// The character a key press types, as OnKeyPress gets it: backspace 8, tab 9,
// enter 13, escape 27, else the event's text when it is one printable ASCII
// character; 0 for none.
char CharOf(int qtKey, std::u16string_view text);

}  // namespace tresilva
