/*
 * Turns a Qt key event's key and modifiers into what a form hears: a virtual key code, a shift
 * state and a typed character. VirtualKeyOf maps the digit, letter and function key ranges by
 * offset, then single keys by a switch. ShiftOf keeps three modifiers. CharOf picks control
 * characters by key, else takes the event's text. The functions share no state and can be called
 * in any order.
 */
#include "platform/ui/KeyMapping.h"

#include <Qt>

namespace tresilva {

std::uint16_t VirtualKeyOf(int key, unsigned modifiers) {
    const bool keypad = (modifiers & Qt::KeypadModifier) != 0;
    // The keypad modifier moves the base from 48 to 96: Key_7 gives 103 on the keypad and 55
    // elsewhere.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint16_t>((keypad ? 96 : 48) + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>(65 + (key - Qt::Key_A));
    // Qt's F1 to F24 are consecutive, so Key_F3 gives kF1 + 2 = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::uint16_t>(vk::kF1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace: return vk::kBackspace;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab and gets tab's code; the Shift part reaches the form
        // through the shift state.
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return vk::kLeft;
        case Qt::Key_Up: return vk::kUp;
        case Qt::Key_Right: return vk::kRight;
        case Qt::Key_Down: return vk::kDown;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return vk::kInsert;
        case Qt::Key_Delete: return vk::kDelete;
        case Qt::Key_Meta: return 91;
        case Qt::Key_Menu: return vk::kMenu;
        // Outside the keypad, an asterisk gets no code (0).
        case Qt::Key_Asterisk: return keypad ? 106 : 0;
        case Qt::Key_Plus: return keypad ? 107 : 187;
        case Qt::Key_Minus: return keypad ? 109 : 189;
        case Qt::Key_Period: return keypad ? 110 : 190;
        // A keypad comma gets the same code as the keypad period (110).
        case Qt::Key_Comma: return keypad ? 110 : 188;
        case Qt::Key_Slash: return keypad ? 111 : 191;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        case Qt::Key_Semicolon: return 186;
        case Qt::Key_Equal: return 187;
        case Qt::Key_QuoteLeft: return 192;
        case Qt::Key_BracketLeft: return 219;
        case Qt::Key_Backslash: return 220;
        case Qt::Key_BracketRight: return 221;
        case Qt::Key_Apostrophe: return 222;
        default: return 0;
    }
}

TShiftState ShiftOf(unsigned modifiers) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

char CharOf(int key, std::u16string_view text) {
    switch (key) {
        // These four keys give their control character whatever text the event carries.
        case Qt::Key_Backspace: return '\b';
        case Qt::Key_Tab: return '\t';
        case Qt::Key_Return:
        case Qt::Key_Enter: return '\r';
        case Qt::Key_Escape: return '\x1b';
        default: break;
    }
    // Only text of exactly one UTF-16 unit in 32..126 counts, so "é" or a two-unit text gives 0.
    if (text.size() == 1 && text[0] >= 32 && text[0] < 127) return static_cast<char>(text[0]);
    return 0;
}

}  // namespace tresilva
