#pragma once
// tresilva-convert, the command-line companion, as a
// function the program's main and the tests call.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace tresilva::cli {

// The one-line usage.
extern const char* const kUsage;

// The longest line read from standard input, in bytes (without its line end);
// a longer one gives an error block.
constexpr std::size_t kMaxInputLine = 64 * 1024;

// Runs the companion with the arguments after the program name. Output goes to
// `out`, usage messages to `err`; `in` is read when AMOUNT and CODE are not given.
// `regionalSeparator` is used when --separator is not given (the program passes
// core::RegionalDecimalSeparator(), the rule the window uses too).
// Returns the exit status: 0, 1 (a conversion or rate error), 2 (bad usage).
int RunConvert(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               char regionalSeparator);

}  // namespace tresilva::cli
