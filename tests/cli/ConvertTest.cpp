// tresilva-convert: the built binary, run as a script would, and in process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Convert.h"
#include "tests/TestRows.h"

// The calling process's environment, handed to posix_spawn when RunBinary gets no environment of
// its own.
extern char** environ;

namespace tresilva::cli {
namespace {

using test::PrintTo;
using test::RowName;

struct Result {
    // -1 stands for no exit code: the temporary directory or the spawn failed, or the child ended
    // by a signal.
    int status = -1;
    std::string out, err;
};

// Returns the whole file as bytes; when the file was never created the result is empty, which is
// what RunBinary reports when the child never ran.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the binary with `args`, `input` on its standard input and the given
// environment (nullptr: this process's).
Result RunBinary(const std::vector<std::string>& args, const std::string& input = "",
           const std::vector<std::string>* env = nullptr) {
    // mkdtemp replaces the six X in place with a unique name, so concurrent runs never share
    // files.
    char dir[] = "/tmp/tresilva-cli-XXXXXX";
    if (mkdtemp(dir) == nullptr) return {};
    const std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out", err = std::string(dir) + "/err";
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // opens the file.
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, descriptors 0, 1 and 2 are opened on the three files before the program
    // starts, so its standard streams land in files the test reads afterwards.
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is the TRESILVA_CONVERT path. posix_spawn, unlike posix_spawnp, does no PATH search,
    // so it must be a usable path.
    std::vector<std::string> argStrings = {TRESILVA_CONVERT};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argStrings, which lives until the spawn is done; data() gives the non-const
    // char* that argv needs.
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    std::vector<char*> envp;
    // With an empty env vector, envp holds only the terminating null and the child starts with no
    // variables at all; the locale test's "nothing set" case relies on this.
    if (env != nullptr) {
        envStrings = *env;
        for (auto& e : envStrings) envp.push_back(e.data());
        envp.push_back(nullptr);
    }
    pid_t pid;
    Result r;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env ? envp.data() : environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A normal exit gives its code; death by a signal leaves -1, which matches no expected
        // status.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The files are read after waitpid, so they hold everything the child wrote.
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    // The files go first because rmdir removes only an empty directory.
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(dir);
    return r;
}

// Splits on '\n' only, so a '\r' would stay in its line. A final newline adds no empty line, but
// the blank line after each stdin block shows up as "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

// Panel order of the output: line i of each block belongs to kCodes[i].
const char* const kCodes[] = {"DEM", "ATS", "BEF", "ESP", "FIM", "FRF", "IEP", "ITL",
                              "LUF", "NLG", "PTE", "EUR", "USD", "GBP", "JPY"};

// ---------------------------------------------------------------- one conversion

TEST(Cli, HundredFrancs) {
    const Result r = RunBinary({"--separator", ",", "100", "FRF"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 15u);
    // Each panel line is its code, a tab, then the panel's text.
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(lines[i].substr(0, 4), std::string(kCodes[i]) + "\t");
    EXPECT_EQ(lines[0], "DEM\t             29,81644");  // 13 spaces, 21 characters
    // The source panel shows the amount as it was typed, without padding or added decimals.
    EXPECT_EQ(lines[5], "FRF\t100");
    EXPECT_EQ(lines[11], "EUR\t             15,24490");
    EXPECT_EQ(lines[7], "ITL\t          29518,24586");
    EXPECT_EQ(lines[14], "JPY\t           1970,99810");
}

struct CaseRow {
    const char* name;
    std::vector<std::string> args;
    std::size_t line;  // 0-based panel line
    std::string expected;
};

class CliCase : public ::testing::TestWithParam<CaseRow> {};

TEST_P(CliCase, PanelLine) {
    // A single conversion from arguments prints exactly its 15 panel lines; row.line picks one of
    // them.
    const auto& row = GetParam();
    const Result r = RunBinary(row.args);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 15u) << r.out;
    EXPECT_EQ(lines[row.line], row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliCase,
    ::testing::Values(
        CaseRow{"Round", {"--round", "--separator", ",", "100", "FRF"}, 0, "DEM\t             29,82"},
        CaseRow{"PointSeparator", {"--separator", ".", "100", "FRF"}, 0, "DEM\t             29.81644"},
        CaseRow{"PointDefaultRates", {"--separator=.", "1", "EUR"}, 12, "USD\t              1.15455"},
        CaseRow{"LowerCaseCode", {"--separator", ",", "100", "frf"}, 11, "EUR\t             15,24490"},
        CaseRow{"OwnDollarRate", {"--separator", ",", "--usd", "2", "1", "EUR"}, 12, "USD\t              2,00000"},
        CaseRow{"OwnYenRate", {"--separator", ",", "--jpy=100", "1", "EUR"}, 14, "JPY\t            100,00000"},
        CaseRow{"NegativeAmount", {"--separator", ",", "-5", "EUR"}, 0, "DEM\t             -9,77915"},
        CaseRow{"ExponentAmount", {"--separator", ",", "1E3", "EUR"}, 0, "DEM\t           1955,83000"},
        CaseRow{"AmountAfterDoubleDash", {"--separator", ",", "--", "12,5", "EUR"}, 11, "EUR\t12,5"},
        CaseRow{"LeadingSpacesKept", {"--separator", ",", "  7", "EUR"}, 11, "EUR\t  7"}),
    RowName());

TEST(Cli, FreshStateShowsFirstCaptions) {
    // A rate text that fails stops before the conversion: every panel "000.00 ".
    const Result r = RunBinary({"--separator", ",", "--gbp", "abc", "100", "FRF"});
    EXPECT_EQ(r.status, 1);
    const auto lines = Lines(r.out);
    // 15 panels plus the ERROR line. Status 1 marks a failed conversion, as opposed to 2 for usage
    // errors.
    ASSERT_EQ(lines.size(), 16u);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(lines[i], std::string(kCodes[i]) + "\t000.00 ");
    EXPECT_EQ(lines[15], "ERROR\t'abc' is not a valid floating point value");
}

TEST(Cli, DefaultTextsFailNeverWithTheSeparator) {
    // The default texts use the separator, so "." works.
    EXPECT_EQ(RunBinary({"--separator", ".", "1", "JPY"}).status, 0);
}

struct ErrorRow {
    const char* name;
    std::vector<std::string> args;
    std::string error;
    std::size_t written;  // panels (besides the source) with a new caption
};

class CliError : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(CliError, PanelsAsTheyStandThenTheError) {
    const auto& row = GetParam();
    const Result r = RunBinary(row.args);
    EXPECT_EQ(r.status, 1);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 16u) << r.out;
    EXPECT_EQ(lines[15], "ERROR\t" + row.error);
    std::size_t written = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        // Counts panels that changed from the fresh "000.00 " caption; the source panel always
        // changes, hence the + 1 below.
        if (lines[i].find("000.00 ") == std::string::npos) ++written;
    }
    // For OverflowAtITL, 7 matches the codes ahead of ITL in kCodes, DEM to FRF.
    EXPECT_EQ(written, row.written + 1);  // + the source panel
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliError,
    ::testing::Values(
        ErrorRow{"ParseError", {"--separator", ",", "1.5", "EUR"}, "'1.5' is not a valid floating point value", 0},
        ErrorRow{"DivisionByZero", {"--separator", ",", "--usd", "0", "5", "USD"}, "Floating point division by zero", 0},
        ErrorRow{"InvalidOperation", {"--separator", ",", "--usd", "0", "0", "USD"}, "Invalid floating point operation", 0},
        ErrorRow{"OverflowAtITL", {"--separator", ",", "1" + std::string(36, '0'), "EUR"}, "Floating point overflow", 7},
        ErrorRow{"EmptyAmount", {"--separator", ",", "", "EUR"}, "'' is not a valid floating point value", 0}),
    RowName());

// ---------------------------------------------------------------- usage

struct UsageRow {
    const char* name;
    std::vector<std::string> args;
};

class CliUsage : public ::testing::TestWithParam<UsageRow> {};

TEST_P(CliUsage, OneLineOnStandardErrorAndStatus2) {
    const Result r = RunBinary(GetParam().args);
    EXPECT_EQ(r.status, 2);
    // Usage errors print nothing on standard output.
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    // The first newline is the last character, so standard error is one line ending in a newline;
    // an empty err already stopped at the ASSERT above.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);  // exactly one line
    EXPECT_NE(r.err.find("usage: tresilva-convert"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cli, CliUsage,
                         ::testing::Values(UsageRow{"UnknownOption", {"--frobnicate", "1", "EUR"}},
                                           UsageRow{"UnknownCode", {"1", "XYZ"}},
                                           UsageRow{"MissingSeparatorValue", {"1", "EUR", "--separator"}},
                                           UsageRow{"MissingUsdValue", {"--usd"}},
                                           UsageRow{"BadSeparator", {"--separator", ";", "1", "EUR"}},
                                           UsageRow{"OnlyAmount", {"100"}},
                                           UsageRow{"ThreeWords", {"1", "EUR", "x"}}),
                         RowName());

// Every message that quotes the input shows its control characters visibly:
// raw, an ESC or a BEL would command the terminal the message is printed on.
struct QuoteRow {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string err;  // the whole of standard error
};

class CliQuote : public ::testing::TestWithParam<QuoteRow> {};

TEST_P(CliQuote, ControlCharactersShowVisibly) {
    const auto& row = GetParam();
    const Result r = RunBinary(row.args, row.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliQuote,
    ::testing::Values(
        QuoteRow{"UnknownCodeWithTitleCommand", {"1", "EU\x1B]0;X\x07"}, "",
                 std::string("tresilva-convert: unknown code 'EU\u241B]0;X\u2407'; ") + kUsage + "\n"},
        QuoteRow{"UnknownOptionWithCsi", {"--x\x1B[2J\xC2\x9B" "2J", "1", "EUR"}, "",
                 std::string("tresilva-convert: unknown option '--x\u241B[2J<U+009B>2J'; ") + kUsage + "\n"},
        QuoteRow{"UnknownCodeOnALine", {"--separator", ","}, "5 X\x1B\xE9\xE2\x80\xA8\n",
                 std::string("tresilva-convert: line 1: unknown code 'X\u241B<E9><U+2028>'; ") + kUsage + "\n"}),
    RowName());

TEST(Cli, Help) {
    const Result r = RunBinary({"--help"});
    EXPECT_EQ(r.status, 0);
    // rfind at position 0 tests that the output starts with kUsage; more may follow it.
    EXPECT_EQ(r.out.rfind(kUsage, 0), 0u);
    EXPECT_EQ(r.err, "");
}

TEST(Cli, Version) {
    // Scripts read the version without converting anything, whatever else the line holds.
    for (const auto& args : {std::vector<std::string>{"--version"}, {"--round", "--version", "1", "EUR"}}) {
        const Result r = RunBinary(args);
        EXPECT_EQ(r.status, 0);
        // String literal concatenation with the TRESILVA_VERSION macro; the output must be exactly
        // this one line.
        EXPECT_EQ(r.out, "tresilva-convert " TRESILVA_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

// ---------------------------------------------------------------- standard input

TEST(Cli, StandardInputBlocks) {
    // Four lines: a good pair, a lower-case code ending in CRLF, an empty line and a pair that
    // fails to parse with ','.
    const Result r = RunBinary({"--separator", ","}, "100 FRF\n1 eur\r\n\n1.5 EUR\n");
    EXPECT_EQ(r.status, 1);  // the third block failed
    const auto lines = Lines(r.out);
    // A good block is 15 panels and a blank line, 16; the failing block adds its ERROR line, 17.
    // The empty input line adds no block, so 16+16+17 = 49.
    ASSERT_EQ(lines.size(), 16u + 16u + 17u);
    EXPECT_EQ(lines[0], "DEM\t             29,81644");
    EXPECT_EQ(lines[15], "");
    // Block two starts at 16. Its EUR panel at 27 shows "1", so the lower-case code was accepted
    // and the "\r" dropped.
    EXPECT_EQ(lines[16], "DEM\t              1,95583");
    EXPECT_EQ(lines[27], "EUR\t1");  // each block from a fresh window
    EXPECT_EQ(lines[31], "");
    // Block three starts at 32, and its source panel keeps the text "1.5" even though parsing it
    // fails.
    EXPECT_EQ(lines[32 + 11], "EUR\t1.5");
    EXPECT_EQ(lines[32 + 15], "ERROR\t'1.5' is not a valid floating point value");
    EXPECT_EQ(lines[32 + 16], "");
}

TEST(Cli, StandardInputAllGood) {
    const Result r = RunBinary({"--round", "--separator", "."}, "100 FRF\n  12.5\tDEM  \n");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    // Two good blocks of 16 lines each, with no ERROR line and status 0.
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "DEM\t             29.82");
    EXPECT_EQ(lines[16], "DEM\t  12.5");  // AMOUNT as it stands before its blanks
}

TEST(Cli, StandardInputBadLine) {
    // "100" has no code and "5 XYZ" an unknown one. Each is reported on standard error with its
    // line number and gives no block, and the status is 2 even though "1 EUR" converts.
    const Result r = RunBinary({"--separator", ","}, "100\n5 XYZ\n1 EUR\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.out).size(), 16u);  // the good line still has its block
    EXPECT_EQ(Lines(r.err).size(), 2u);
    EXPECT_NE(r.err.find("line 1"), std::string::npos);
    EXPECT_NE(r.err.find("line 2"), std::string::npos);
}

// A line longer than kMaxInputLine bytes (its line end aside) is an error
// block of a fresh window for that pair; the lines after it are read.
struct LongLineRow {
    const char* name;
    std::string input;
    std::vector<std::string> errors;  // each block's ERROR line, "" for none
};

// count-1 zeros and then a 1, so the amount is nonzero and its length exact; Digits(4) is "0001".
std::string Digits(std::size_t count) { return std::string(count - 1, '0') + "1"; }

class CliLongLine : public ::testing::TestWithParam<LongLineRow> {};

TEST_P(CliLongLine, BlocksInOrder) {
    const auto& row = GetParam();
    std::istringstream in(row.input);
    std::ostringstream out, err;
    // Runs in process, so inputs of several times the limit need no child. The final ',' is the
    // separator used when no --separator is given.
    const int status = RunConvert({"--separator", ","}, in, out, err, ',');
    EXPECT_EQ(err.str(), "");
    const auto lines = Lines(out.str());
    std::vector<std::string> errors;
    std::size_t begin = 0;
    // Blocks end at each empty line, and i - begin is the block's line count: 15 for a good block,
    // 16 when the last line is an ERROR line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty()) continue;
        ASSERT_GE(i - begin, 15u);
        errors.push_back(i - begin == 16 ? lines[i - 1] : "");
        if (lines[i - 1].rfind("ERROR\t", 0) == 0) {
            // A failed long-line block comes from a fresh window: every panel still shows "000.00
            // ".
            for (std::size_t k = 0; k < 15; ++k) EXPECT_EQ(lines[begin + k], std::string(kCodes[k]) + "\t000.00 ");
        }
        begin = i + 1;
    }
    // The output must end with a blank line; a trailing partial block would leave begin short of
    // the end.
    EXPECT_EQ(begin, lines.size());
    EXPECT_EQ(errors, row.errors);
    bool failed = false;
    for (const auto& e : row.errors) failed = failed || !e.empty();
    // Status 1 exactly when some block failed, otherwise 0.
    EXPECT_EQ(status, failed ? 1 : 0);
}

const std::string kTooLong = "ERROR\tline 2: longer than 65536 bytes";

// Digits(kMaxInputLine - 4) plus " EUR" is exactly kMaxInputLine bytes and passes with or without
// "\r" or a final newline; one more digit makes it kMaxInputLine + 1 and fails. Line numbers in
// the error count from 1 over the whole input.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliLongLine,
    ::testing::Values(
        LongLineRow{"ExactlyTheLimit", "1 EUR\n" + Digits(kMaxInputLine - 4) + " EUR\n", {"", ""}},
        LongLineRow{"TheLimitAndACarriageReturn", "1 EUR\n" + Digits(kMaxInputLine - 4) + " EUR\r\n", {"", ""}},
        LongLineRow{"TheLimitAtTheEnd", "1 EUR\n" + Digits(kMaxInputLine - 4) + " EUR", {"", ""}},
        LongLineRow{"OneByteMore", "1 EUR\n" + Digits(kMaxInputLine - 3) + " EUR\n1 EUR\n", {"", kTooLong, ""}},
        LongLineRow{"OneByteMoreBeforeACarriageReturn", "1 EUR\n" + Digits(kMaxInputLine - 3) + " EUR\r\n1 EUR\n",
                    {"", kTooLong, ""}},
        LongLineRow{"LongBlanks", "1 EUR\n" + std::string(kMaxInputLine + 1, ' ') + "\n1 EUR\n", {"", kTooLong, ""}},
        LongLineRow{"LongAtTheEnd", "1 EUR\n" + Digits(3 * kMaxInputLine) + " EUR", {"", kTooLong}},
        LongLineRow{"TwoLongLines", "1 EUR\n" + Digits(kMaxInputLine + 1) + "\n" + Digits(kMaxInputLine + 1) + "\n",
                    {"", kTooLong, "ERROR\tline 3: longer than 65536 bytes"}}),
    RowName());

// The program itself, with a line of a megabyte between two good ones.
TEST(Cli, MegabyteLineIsAnErrorBlockAndTheRestIsRead) {
    // A line of 1,048,576 digits plus " EUR" sits between two good lines.
    const Result r = RunBinary({"--separator", ","}, "100 FRF\n" + Digits(1 << 20) + " EUR\n1 EUR\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    // 16 lines for each good block and 17 for the failing one with its ERROR line.
    ASSERT_EQ(lines.size(), 16u + 17u + 16u);
    EXPECT_EQ(lines[5], "FRF\t100");
    // The long line's block begins at 16 with untouched panels.
    EXPECT_EQ(lines[16], "DEM\t000.00 ");
    EXPECT_EQ(lines[16 + 15], kTooLong);
    // The third block begins at 33, and its source panel EUR sits at 33+11, so reading went on
    // after the long line.
    EXPECT_EQ(lines[33 + 11], "EUR\t1");
}

TEST(Cli, StandardInputEmpty) {
    // With no arguments and empty input there is nothing to convert: no output, status 0.
    const Result r = RunBinary({}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

// ---------------------------------------------------------------- the regional separator

TEST(Cli, LocaleFromTheEnvironment) {
    // Without --separator, the separator of the environment's locale.
    std::vector<std::string> env = {"LC_ALL=C.UTF-8"};
    // The C, C.UTF-8 and POSIX locales and a locale that cannot be loaded all give ','; only
    // en_US.UTF-8 gives '.'.
    EXPECT_EQ(Lines(RunBinary({"100", "FRF"}, "", &env).out)[0], "DEM\t             29,81644");
    env = {"LC_ALL=POSIX", "LANG=C"};
    EXPECT_EQ(Lines(RunBinary({"100", "FRF"}, "", &env).out)[0], "DEM\t             29,81644");
    env = {};  // nothing set: the C locale
    EXPECT_EQ(Lines(RunBinary({"100", "FRF"}, "", &env).out)[0], "DEM\t             29,81644");
    env = {"LANG=en_US.UTF-8"};  // installed by the set-up
    EXPECT_EQ(Lines(RunBinary({"100", "FRF"}, "", &env).out)[0], "DEM\t             29.81644");
    env = {"LANG=xx_NOWHERE.UTF-8"};  // unreadable
    EXPECT_EQ(Lines(RunBinary({"100", "FRF"}, "", &env).out)[0], "DEM\t             29,81644");
    env = {"LANG=xx_NOWHERE.UTF-8"};
    // An explicit --separator overrides whatever the environment's locale would give.
    EXPECT_EQ(Lines(RunBinary({"--separator", ".", "100", "FRF"}, "", &env).out)[0], "DEM\t             29.81644");
}

// ---------------------------------------------------------------- in process

TEST(CliInProcess, SameAsTheBinary) {
    std::istringstream in;
    std::ostringstream out, err;
    // RunConvert takes the arguments, the three streams and, last, the separator used without
    // --separator.
    EXPECT_EQ(RunConvert({"100", "FRF"}, in, out, err, ','), 0);
    // The in-process output must equal the binary's byte for byte.
    EXPECT_EQ(out.str(), RunBinary({"--separator", ",", "100", "FRF"}).out);
    std::ostringstream out2;
    // err is reused; only out2 is checked, and the '.' argument turns the separator into a point.
    EXPECT_EQ(RunConvert({"100", "FRF"}, in, out2, err, '.'), 0);
    EXPECT_EQ(Lines(out2.str())[0], "DEM\t             29.81644");
}

}  // namespace
}  // namespace tresilva::cli
