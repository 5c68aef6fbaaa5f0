#pragma once
// The desktop's clipboard, as UTF-8 text.
#include <string>

namespace tresilva {

void CopyToClipboard(const std::string& text);
// The clipboard's text; empty when it holds none.
std::string ClipboardText();

}  // namespace tresilva
