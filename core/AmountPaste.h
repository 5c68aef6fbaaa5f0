#pragma once
// What a paste may put in the display: an amount made of digits with at most
// one decimal separator ("," or "."), kMaxTextLength characters at most (the
// longest display text), once the blanks around it are trimmed. Anything else
// is not an amount and changes nothing.
#include <optional>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace tresilva::core {

// The trimmed amount, or nothing when the text is not one.
std::optional<std::string> PastableAmount(std::string_view clipboard);

}  // namespace tresilva::core
