#pragma once
// The desktop's clipboard, as UTF-8 text.
#include <functional>
#include <string>

namespace tresilva {

void CopyToClipboard(const std::string& text);

// How long a paste waits for the program that holds the clipboard.
constexpr int kClipboardPatienceMs = 1000;

// Reads the clipboard's text for a paste and hands it to `done`: at once when
// the text is at hand (this program holds the clipboard, or the platform keeps
// it in the process), otherwise later, from the event loop, which goes on
// meanwhile. A holder that has not answered within kClipboardPatienceMs (a hung
// program) gives the empty text, as does a clipboard without text. A read asked
// for while another one waits is dropped: the waiting one answers. `done` runs
// on the user-interface thread; an error must not escape it.
void ReadClipboardText(std::function<void(const std::string&)> done);

}  // namespace tresilva
