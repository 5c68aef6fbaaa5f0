// Start-up: the settings read into the dialogs' controls, the current
// currency made and marked, the first conversion, and stored rates that are
// no rate or are written under another region.
#include <QGuiApplication>
#include <QScreen>

#include "controls/freelib/BmpAnime.h"
#include "platform/ui/Timer.h"
#include "tests/TestRows.h"
#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

using test::PrintTo;

bool SamePicture(const TImage& a, const TImage& b) {
    const TBitmap& x = a.Picture().Bitmap();
    const TBitmap& y = b.Picture().Bitmap();
    if (x.Width() != y.Width() || x.Height() != y.Height() || x.Width() == 0) return false;
    for (int j = 0; j < x.Height(); ++j) {
        for (int i = 0; i < x.Width(); ++i) {
            if (x.Pixel(i, j) != y.Pixel(i, j)) return false;
        }
    }
    return true;
}

using StartupTest = AppTest;

TEST_F(StartupTest, FirstRunWithoutSettingsFileMakesEuroCurrent) {
    Start();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Application.Title(), "Tresilva 99");
    EXPECT_EQ(Form1->Widget()->windowTitle(), "Tresilva 99");
    EXPECT_EQ(Form1->Widget()->size(), QSize(563, 283));
    // Centred: the outer frame (571 x 310) in the middle of the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form1->Widget()->pos(),
              QPoint(area.x() + (area.width() - 571) / 2, area.y() + (area.height() - 310) / 2));
    EXPECT_EQ(Form1->StartupDir(), startDir.string() + "/");
    EXPECT_EQ(Application.HelpFile(), startDir.string() + "/DOCFR.HLP");

    EXPECT_EQ(config->monnaie().ItemIndex(), 11);
    EXPECT_FALSE(config->arrondir().Checked());
    EXPECT_EQ(config->USD().Text(), "1,15455");
    EXPECT_EQ(config->GBP().Text(), "0,70807");
    EXPECT_EQ(config->JPY().Text(), "129,289");
    EXPECT_FALSE(apropos->afficher().Checked());

    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Money(), "Euro");
    EXPECT_TRUE(SamePicture(Get<TImage>(*Form1, "flag"), Get<TImage>(*Form1, "f12")));
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PanelText(i), i == 12 ? "0" : "0,00000");
        EXPECT_EQ(Panel(i).Color(), i == 12 ? clRed : clNavy);
        EXPECT_EQ(Label(i).Font().Style(), i == 12 ? TFontStyles(fsBold) : TFontStyles(0));
    }
    // Nothing is written by a start.
    EXPECT_FALSE(fs::exists(configDir / "Tresilva.ini"));
}

struct StoredCase {
    const char* keys;
    int current;         // the currency made current
    int itemIndex;       // the list's selection
    bool arrondir;
    const char* money;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.keys)); }

class StoredSettingsTest : public AppTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSettingsTest, LoadIntoTheDialogsAndChooseTheCurrentCurrency) {
    WriteSettings(GetParam().keys);
    Start();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(config->monnaie().ItemIndex(), GetParam().itemIndex);
    EXPECT_EQ(config->arrondir().Checked(), GetParam().arrondir);
    EXPECT_EQ(Form1->Converter().Rounding(), GetParam().arrondir);
    EXPECT_EQ(Money(), GetParam().money);
    const int c = GetParam().current;
    EXPECT_EQ(Form1->Converter().Current(), c);
    EXPECT_EQ(Panel(c).Color(), clRed);
    EXPECT_EQ(PanelText(c), "0");
    EXPECT_EQ(Label(c).Font().Style(), TFontStyles(fsBold));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredSettingsTest,
    testing::Values(StoredCase{"monnaie=5\r\n", 6, 5, false, "Franc français"},
                    StoredCase{"MONNAIE=0x0C\r\narrondir=2\r\n", 13, 12, true, "US Dollar"},
                    StoredCase{"monnaie=0\r\narrondir=0x1\r\n", 1, 0, true, "Deutche mark"},
                    StoredCase{"monnaie=un\r\narrondir=oui\r\n", 12, 11, false, "Euro"},
                    // Outside the list: no selection, and the euro is current.
                    StoredCase{"monnaie=15\r\n", 12, -1, false, "Euro"},
                    StoredCase{"monnaie=-1\r\n", 12, -1, false, "Euro"}),
    // Named after the keys: "monnaie=-1\r\n" gives monnaie_1 and "MONNAIE=0x0C\r\narrondir=2\r\n"
    // MONNAIE_0x0C_arrondir_2.
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.keys; *p != '\0'; ++p) {
            const char c = *p;
            const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (alnum) name += c;
            else if (!name.empty() && name.back() != '_') name += '_';
        }
        while (!name.empty() && name.back() == '_') name.pop_back();
        return name;
    });

TEST_F(StartupTest, DefaultRatesFollowTheRegionsSeparator) {
    SetSeparator('.');
    Start();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(config->USD().Text(), "1.15455");
    EXPECT_EQ(config->GBP().Text(), "0.70807");
    EXPECT_EQ(config->JPY().Text(), "129.289");
    Type("1");
    EXPECT_EQ(PanelText(13), "1.15455");
    EXPECT_EQ(PanelText(15), "129.28900");
}

// Each stored rate is read on its own. One that is no rate (not a number,
// zero, negative, past the Float48 range, both separators) is named in one
// message with its text shown visibly, and its default is used and shown;
// the others load, and start-up completes. A rate written with the other
// region's separator, and no other, is read with it and shown with the
// user's; left alone, it is written back as it was stored.
struct StoredRateRow {
    const char* name;
    char separator;
    std::string keys;
    std::string fields[3];     // USD, GBP, JPY as the dialog shows them
    std::string panels[3];     // panels 13..15 for 100 EUR
    std::string message;       // "" for none
    std::string saved[3];      // USD, GBP, JPY as a close writes them
};

const std::string kNoMessage;

class StoredRateTest : public AppTest, public testing::WithParamInterface<StoredRateRow> {};

TEST_P(StoredRateTest, EachRateIsReadOnItsOwn) {
    const StoredRateRow& row = GetParam();
    SetSeparator(row.separator);
    WriteSettings(row.keys);
    Start();
    EXPECT_TRUE(errors.empty());
    if (row.message.empty()) {
        EXPECT_TRUE(dialogs.empty());
    } else {
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].text, row.message);
        EXPECT_EQ(dialogs[0].type, mtWarning);
    }
    EXPECT_EQ(config->USD().Text(), row.fields[0]);
    EXPECT_EQ(config->GBP().Text(), row.fields[1]);
    EXPECT_EQ(config->JPY().Text(), row.fields[2]);
    EXPECT_EQ(Form1->Converter().Current(), 12);
    Type("100");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PanelText(13 + i), row.panels[i]) << 13 + i;
    Type("5");  // no key raises an error because of a stored rate
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(dialogs.size(), row.message.empty() ? 0u : 1u);
    apropos->afficher().SetChecked(true);
    Click(*Form1, "BmpTransparent3");
    const char* keys[] = {"USD=", "GBP=", "JPY="};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(SettingsBytes().find(keys[i] + row.saved[i] + "\r\n"), std::string::npos) << SettingsBytes();
    }
}

const std::string kDefaultsComma[3] = {"1,15455", "0,70807", "129,289"};
const std::string kPanelsComma[3] = {"115,45500", "70,80700", "12928,90000"};

std::string Unreadable(const char* code, const std::string& text, const char* fallback) {
    return std::string("Le taux ") + code + " enregistr\xC3\xA9, \xC2\xAB\xC2\xA0" + text +
           "\xC2\xA0\xC2\xBB, n\xE2\x80\x99" "est pas un nombre sup\xC3\xA9rieur \xC3\xA0 z\xC3\xA9ro\xC2\xA0: le taux par d\xC3\xA9" "faut " +
           fallback + " est utilis\xC3\xA9.";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, StoredRateTest,
    testing::Values(
        StoredRateRow{"WordForTheDollar", ',', "USD=abc\r\n", {"1,15455", "0,70807", "129,289"},
                      {"115,45500", "70,80700", "12928,90000"}, Unreadable("USD", "abc", "1,15455"),
                      {"1,15455", "0,70807", "129,289"}},
        StoredRateRow{"WordForThePoundOnly", ',', "monnaie=11\r\nUSD=2\r\nGBP=livre\r\nJPY=100\r\n",
                      {"2", "0,70807", "100"}, {"200,00000", "70,80700", "10000,00000"},
                      Unreadable("GBP", "livre", "0,70807"), {"2", "0,70807", "100"}},
        StoredRateRow{"ZeroNegativeAndPastTheRange", ',', "USD=0\r\nGBP=-1\r\nJPY=1E39\r\n",
                      {kDefaultsComma[0], kDefaultsComma[1], kDefaultsComma[2]},
                      {kPanelsComma[0], kPanelsComma[1], kPanelsComma[2]},
                      Unreadable("USD", "0", "1,15455") + "\n" + Unreadable("GBP", "-1", "0,70807") + "\n" +
                          Unreadable("JPY", "1E39", "129,289"),
                      {"1,15455", "0,70807", "129,289"}},
        StoredRateRow{"ANulShownVisibly", ',', std::string("USD=1,2\0" "3\r\n", 11),
                      {kDefaultsComma[0], kDefaultsComma[1], kDefaultsComma[2]},
                      {kPanelsComma[0], kPanelsComma[1], kPanelsComma[2]},
                      Unreadable("USD", "1,2\u24003", "1,15455"), {"1,15455", "0,70807", "129,289"}},
        StoredRateRow{"CommaFileUnderAPointRegion", '.', "USD=1,2\r\nGBP=0,5\r\nJPY=129,289\r\n",
                      {"1.2", "0.5", "129.289"}, {"120.00000", "50.00000", "12928.90000"}, kNoMessage,
                      {"1,2", "0,5", "129,289"}},
        StoredRateRow{"PointFileUnderACommaRegion", ',', "USD=1.2\r\n", {"1,2", "0,70807", "129,289"},
                      {"120,00000", "70,80700", "12928,90000"}, kNoMessage, {"1.2", "0,70807", "129,289"}},
        StoredRateRow{"BothSeparatorsAreNoRate", ',', "USD=1.000,5\r\n",
                      {kDefaultsComma[0], kDefaultsComma[1], kDefaultsComma[2]},
                      {kPanelsComma[0], kPanelsComma[1], kPanelsComma[2]},
                      Unreadable("USD", "1.000,5", "1,15455"), {"1,15455", "0,70807", "129,289"}},
        StoredRateRow{"TwoPointsAreNoRate", ',', "USD=1.2.3\r\n",
                      {kDefaultsComma[0], kDefaultsComma[1], kDefaultsComma[2]},
                      {kPanelsComma[0], kPanelsComma[1], kPanelsComma[2]},
                      Unreadable("USD", "1.2.3", "1,15455"), {"1,15455", "0,70807", "129,289"}}),
    RowName());

// A stored rate in the other region's notation that the user edits is written
// as typed; the ones left alone keep their stored text.
TEST_F(StartupTest, AnEditedRateIsWrittenAsTyped) {
    SetSeparator('.');
    WriteSettings("USD=1,2\r\nGBP=0,5\r\napropos=1\r\n");
    Start();
    WhenShown(*config, [] {
        config->USD().SetText("1.3");
        Click(*config, "BitBtn1");
    });
    Click(*Form1, "BmpTransparent4");
    Type("10");
    EXPECT_EQ(PanelText(13), "13.00000");
    EXPECT_EQ(PanelText(14), "5.00000");
    Click(*Form1, "BmpTransparent3");
    EXPECT_EQ(SettingsBytes(), kSectionBytes + "\r\nUSD=1.3\r\nGBP=0,5\r\napropos=1\r\narrondir=0\r\nmonnaie=11\r\n"
                                             "JPY=129.289\r\n");
}

}  // namespace
}  // namespace tresilva::test

namespace tresilva::test {
namespace {

// Only animations on the screen tick: the main window's flag once it shows,
// the about window's two only while that window is open, going on where they
// stopped when it opens again.
TEST_F(StartupTest, AnimationsTickOnlyWhileTheirWindowShows) {
    Start();
    auto frameTimer = [](TForm& form, const char* name) {
        auto* anime = dynamic_cast<TBmpAnime*>(form.FindComponent(name));
        EXPECT_NE(anime, nullptr) << name;
        return anime ? &anime->FrameTimer() : nullptr;
    };
    TTimer* flag = frameTimer(*Form1, "BmpAnime14");
    TTimer* web = frameTimer(*apropos, "BmpAnime2");
    TTimer* catalogue = frameTimer(*apropos, "BmpAnime17");
    ASSERT_TRUE(flag && web && catalogue);
    EXPECT_TRUE(flag->Running());
    for (TTimer* t : {web, catalogue}) {
        EXPECT_TRUE(t->Enabled());  // the layout's Active = True reads back
        EXPECT_FALSE(t->Running());
    }
    apropos->Show();
    EXPECT_TRUE(web->Running());
    EXPECT_TRUE(catalogue->Running());
    apropos->Hide();
    EXPECT_FALSE(web->Running());
    EXPECT_FALSE(catalogue->Running());
    EXPECT_TRUE(flag->Running());
    Form1->Hide();
    EXPECT_FALSE(flag->Running());
}

}  // namespace
}  // namespace tresilva::test
