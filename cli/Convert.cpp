#include "cli/Convert.h"

#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "cli/MemoryWindow.h"
#include "core/Converter.h"
#include "core/Errors.h"
#include "core/ResultsText.h"
#include "core/VisibleText.h"

namespace tresilva::cli {

const char* const kUsage =
    "usage: tresilva-convert [--round] [--separator C] [--usd TEXT] [--gbp TEXT] [--jpy TEXT] [AMOUNT CODE]";

namespace {

const char* const kHelp =
    "Shows what the fifteen result panels of Tresilva 99 would show for AMOUNT typed in CODE,\n"
    "one line per panel in currency order: the code, a tab, the panel's caption.\n"
    "\n"
    "  AMOUNT          the display text, taken as it stands\n"
    "  CODE            DEM ATS BEF ESP FIM FRF IEP ITL LUF NLG PTE EUR USD GBP JPY (any case)\n"
    "  --round         the two-decimal rounding option\n"
    "  --separator C   the decimal separator, \".\" or \",\" (default: the locale's)\n"
    "  --usd TEXT      rate texts of the editable currencies (default: 1,15455, 0,70807,\n"
    "  --gbp TEXT      129,289 written with the separator)\n"
    "  --jpy TEXT\n"
    "  --              ends the options (for an AMOUNT starting with --)\n"
    "  --version       prints the version\n"
    "\n"
    "Without AMOUNT and CODE, reads \"AMOUNT CODE\" lines from standard input (CODE is the\n"
    "last word of the line) and prints one block per line, each followed by an empty line.\n"
    "A failing step prints the panels as they stand, then ERROR, a tab and the message;\n"
    "a line longer than 65536 bytes is such a failure, and the lines after it are read.\n"
    "Messages show control characters in the input visibly.\n"
    "Exit status: 0, 1 when a conversion or a rate failed, 2 for bad usage.\n";

struct Options {
    bool round = false;
    std::optional<char> separator;
    std::optional<std::string> usd, gbp, jpy;
};

// A piece of the input as a message quotes it.
std::string Quoted(const std::string& text) { return "'" + core::VisibleText(text) + "'"; }

int Usage(std::ostream& err, const std::string& reason) {
    err << "tresilva-convert: " << reason << "; " << kUsage << '\n';
    return 2;
}

// The panels of `window`, then the error line when there is an error.
void PrintBlock(const TMemoryWindow& window, const std::string& error, std::ostream& out) {
    for (int i = 1; i <= core::kCurrencyCount; ++i) out << core::ResultLine(i, window.PanelCaption(i));
    if (!error.empty()) out << "ERROR\t" << error << '\n';
}

// One block: a fresh window's state, the rates, AMOUNT as the display text, CODE
// made current with SelectCurrency. Returns false when a step failed.
bool RunBlock(const Options& options, char separator, const std::string& amount, int code, std::ostream& out) {
    TMemoryWindow window;
    core::TConverter converter(window, separator);
    converter.SetRounding(options.round);
    std::string error;
    try {
        converter.InitFixedRates();
        converter.LoadEditableRates(options.usd.value_or(core::DefaultRateText(core::kUSD, separator)),
                                    options.gbp.value_or(core::DefaultRateText(core::kGBP, separator)),
                                    options.jpy.value_or(core::DefaultRateText(core::kJPY, separator)));
        converter.SetDisplayText(amount);
        converter.SetCurrent(code);
        converter.SelectCurrency(code);
    } catch (const core::ECoreError& e) {
        error = e.what();
        if (error.empty()) error = "error";
    }
    PrintBlock(window, error, out);
    return error.empty();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Standard input, line by line. A line keeps at most kMaxInputLine + 1 bytes
// (room for a "\r" before the "\n"); the rest of a longer line is read and
// dropped, so memory stays the same whatever the line's length.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in), buffer_(kMaxInputLine + 2) {}

    // The next line without its "\n" (and a "\r" before it) into `line`;
    // `tooLong` when it had more than kMaxInputLine bytes. False at the end.
    bool Next(std::string& line, bool& tooLong) {
        in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        std::size_t length = static_cast<std::size_t>(in_.gcount());
        if (in_.bad() || (length == 0 && in_.eof())) return false;
        tooLong = false;
        if (in_.fail()) {  // the buffer is full and the line goes on
            in_.clear();
            in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            tooLong = true;
        } else if (!in_.eof()) {
            --length;  // the "\n" is counted, not stored
        }
        line.assign(buffer_.data(), length);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kMaxInputLine) tooLong = true;
        return true;
    }

private:
    std::istream& in_;
    std::vector<char> buffer_;  // the line and the terminating NUL getline writes
};

}  // namespace

int RunConvert(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               char regionalSeparator) {
    Options options;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help") {
            out << kUsage << "\n\n" << kHelp;
            return 0;
        }
        if (arg == "--version") {
            out << "tresilva-convert " << TRESILVA_VERSION << '\n';
            return 0;
        }
        if (arg == "--round") {
            options.round = true;
            continue;
        }
        std::string name = arg, value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        if (name != "--separator" && name != "--usd" && name != "--gbp" && name != "--jpy") {
            return Usage(err, "unknown option " + Quoted(arg));
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) return Usage(err, "missing value after " + name);
            value = args[++i];
        }
        if (name == "--separator") {
            if (value != "." && value != ",") return Usage(err, "the separator must be \".\" or \",\"");
            options.separator = value[0];
        } else if (name == "--usd") {
            options.usd = value;
        } else if (name == "--gbp") {
            options.gbp = value;
        } else {
            options.jpy = value;
        }
    }
    const char separator = core::NormalizeSeparator(options.separator.value_or(regionalSeparator));

    if (positional.size() == 2) {
        const int code = core::CurrencyIndexOfCode(positional[1]);
        if (code == 0) return Usage(err, "unknown code " + Quoted(positional[1]));
        const bool ok = RunBlock(options, separator, positional[0], code, out);
        out.flush();
        return ok ? 0 : 1;
    }
    if (!positional.empty()) return Usage(err, "expected AMOUNT and CODE, or neither");

    // Standard input: one "AMOUNT CODE" line per block.
    bool anyError = false, anyBadLine = false;
    LineReader reader(in);
    std::string line;
    bool tooLong = false;
    for (long lineNumber = 1; reader.Next(line, tooLong); ++lineNumber) {
        if (tooLong) {  // no pair can be read from it: a failed block of a fresh window
            PrintBlock(TMemoryWindow(),
                       "line " + std::to_string(lineNumber) + ": longer than " + std::to_string(kMaxInputLine) +
                           " bytes",
                       out);
            out << '\n';
            anyError = true;
            continue;
        }
        std::size_t end = line.size();
        while (end > 0 && IsBlank(line[end - 1])) --end;
        if (end == 0) continue;  // a blank line is no block
        std::size_t codeBegin = end;
        while (codeBegin > 0 && !IsBlank(line[codeBegin - 1])) --codeBegin;
        std::size_t amountEnd = codeBegin;
        while (amountEnd > 0 && IsBlank(line[amountEnd - 1])) --amountEnd;
        const std::string codeText = line.substr(codeBegin, end - codeBegin);
        const int code = core::CurrencyIndexOfCode(codeText);
        if (codeBegin == 0 || code == 0) {
            Usage(err, "line " + std::to_string(lineNumber) +
                           (codeBegin == 0 ? ": expected AMOUNT CODE" : ": unknown code " + Quoted(codeText)));
            anyBadLine = true;
            continue;
        }
        if (!RunBlock(options, separator, line.substr(0, amountEnd), code, out)) anyError = true;
        out << '\n';
    }
    out.flush();
    return anyBadLine ? 2 : anyError ? 1 : 0;
}

}  // namespace tresilva::cli
