// The main window and tresilva-convert read the decimal separator by one rule:
// under every row of a locale table, installed or not, both show the same one.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/DecimalSeparator.h"
#include "tests/TestRows.h"
#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

using test::PrintTo;

// One locale setting per row: an empty lcAll, lcNumeric or lang leaves that variable unset rather
// than set to "".
struct LocaleRow {
    const char* name;
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char separator;  // with the set-up's locales (fr_FR, en_US, de_DE, tr_TR) installed
};

// The separator in a panel caption such as "0,00000".
char SeparatorIn(const std::string& caption) {
    // Takes the first '.' or ',' anywhere, so "0,00000" gives ','; a caption with neither gives
    // '?', which never equals a row's separator.
    const auto at = caption.find_first_of(".,");
    return at == std::string::npos ? '?' : caption[at];
}

// What tresilva-convert prints for DEM when 1 EUR is converted, in this
// process's environment.
std::string ConvertOneEuro() {
    // The command runs through the shell and inherits this process's environment, so the locale
    // variables set in SetUp reach it; a failed popen yields an empty string, which then fails the
    // "DEM\t" prefix check in the test.
    FILE* pipe = ::popen(TRESILVA_CONVERT " 1 EUR", "r");
    if (pipe == nullptr) return {};
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    ::pclose(pipe);
    // Only the first line is kept; with no newline, find returns npos and substr keeps the whole
    // output.
    return out.substr(0, out.find('\n'));
}

class SeparatorAgreementTest : public AppTest, public testing::WithParamInterface<LocaleRow> {
public:
    // Each variable's value, or its absence, is saved before the row overwrites it, so TearDown
    // can put back exactly what was there.
    void SetUp() override {
        AppTest::SetUp();
        for (const char* v : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(v);
            saved.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
        }
        const LocaleRow& row = GetParam();
        Set("LC_ALL", row.lcAll);
        Set("LC_NUMERIC", row.lcNumeric);
        Set("LANG", row.lang);
    }
    void TearDown() override {
        for (const auto& [variable, value] : saved) {
            // A variable that was absent before the test is unset again rather than left set to
            // the row's value.
            if (value) ::setenv(variable, value->c_str(), 1);
            else ::unsetenv(variable);
        }
        AppTest::TearDown();
    }

private:
    static void Set(const char* variable, const char* value) {
        if (*value != '\0') ::setenv(variable, value, 1);
        else ::unsetenv(variable);
    }
    // The names are string literals, so the stored pointers stay valid until TearDown.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_P(SeparatorAgreementTest, WindowAndCommandLineShowTheSameSeparator) {
    const LocaleRow& row = GetParam();
    Start();  // EUR current, display "0"
    Type("1");
    ASSERT_TRUE(errors.empty());
    const char window = SeparatorIn(PanelText(1));
    const std::string line = ConvertOneEuro();
    // rfind with position 0 only tests for the prefix, so a line for another currency stops the
    // test here.
    ASSERT_EQ(line.rfind("DEM\t", 0), 0u) << line;
    EXPECT_EQ(SeparatorIn(line), window) << "window " << PanelText(1) << ", tresilva-convert " << line;
    EXPECT_EQ(window, row.separator);
    // The converter's separator must also match core::RegionalDecimalSeparator() as read in the
    // same environment.
    EXPECT_EQ(Form1->Converter().Separator(), core::RegionalDecimalSeparator());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorAgreementTest,
    testing::Values(LocaleRow{"NothingSet", "", "", "", ','},
                    LocaleRow{"CUtf8", "C.UTF-8", "", "", ','},
                    LocaleRow{"POSIXOverEnglish", "POSIX", "", "en_US.UTF-8", ','},
                    LocaleRow{"LangEnglish", "", "", "en_US.UTF-8", '.'},
                    LocaleRow{"LangFrench", "", "", "fr_FR.UTF-8", ','},
                    LocaleRow{"LangGerman", "", "", "de_DE.UTF-8", ','},
                    LocaleRow{"LangTurkish", "", "", "tr_TR.UTF-8", ','},
                    LocaleRow{"NumericEnglishOverFrench", "", "en_US.UTF-8", "fr_FR.UTF-8", '.'},
                    LocaleRow{"AllFrenchOverEnglish", "fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ','},
                    LocaleRow{"EnglishUkNotInstalled", "", "", "en_GB.UTF-8", ','},
                    LocaleRow{"NumericNotInstalledOverEnglish", "", "en_AU.UTF-8", "en_US.UTF-8", ','},
                    LocaleRow{"Unknown", "", "", "xx_YY.UTF-8", ','}),
    RowName());

}  // namespace
}  // namespace tresilva::test
