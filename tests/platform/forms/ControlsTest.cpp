// The windowed standard controls as a layout places and sets them, their
// look, tab order, user events, and errors escaping their handlers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <set>

#include "FormsHelpers.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TabChain.h"
#include "platform/gfx/Canvas.h"
#include "tests/TestRows.h"

namespace tresilva::test {
namespace {

using tresilva::test::PrintTo;

// Builds two 18 by 18 cells side by side, each with a 10 by 10 square at 4 to 13 on both axes. For
// example, x = 22 gives 22 % 18 = 4, which is inside, and since x is 18 or more it is grey. Pixel
// (0, 17) is olive and becomes the see-through colour.
TBitmap GlyphStrip() {
    // 36 x 18: a green square on olive (normal), a grey one (disabled).
    TBitmap strip(36, 18);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 36; ++x) {
            const bool inside = (x % 18) >= 4 && (x % 18) < 14 && y >= 4 && y < 14;
            strip.SetPixel(x, y, !inside ? clOlive : (x < 18 ? clGreen : clGray));
        }
    }
    return strip;
}

std::string ConfigLayout() {
    return "object config: TForm\n"
           "  BorderStyle = bsDialog\n"
           "  ClientHeight = 217\n"
           "  ClientWidth = 222\n"
           "  object Panel1: TPanel\n"
           "    Left = 0\n"
           "    Top = 0\n"
           "    Width = 222\n"
           "    Height = 185\n"
           "    TabOrder = 0\n"
           "    object Label6: TLabel\n"
           "      Left = 10\n"
           "      Top = 15\n"
           "      Width = 92\n"
           "      Height = 13\n"
           "      Caption = 'Monnaie par d'#233'faut'\n"
           "    end\n"
           "    object monnaie: TComboBox\n"
           "      Left = 110\n"
           "      Top = 10\n"
           "      Width = 101\n"
           "      Height = 21\n"
           "      Style = csDropDownList\n"
           "      ItemHeight = 13\n"
           "      Items.Strings = (\n"
           "        'DEM'\n"
           "        'ATS'\n"
           "        'BEF')\n"
           "      TabOrder = 0\n"
           "    end\n"
           "    object GroupBox1: TGroupBox\n"
           "      Left = 10\n"
           "      Top = 70\n"
           "      Width = 201\n"
           "      Height = 105\n"
           "      Caption = 'Taux de conversion '\n"
           "      TabOrder = 2\n"
           "      object JPY: TEdit\n"
           "        Left = 85\n"
           "        Top = 70\n"
           "        Width = 81\n"
           "        Height = 21\n"
           "        Font.Height = 9\n"
           "        TabOrder = 2\n"
           "        Text = '129,289'\n"
           "      end\n"
           "      object USD: TEdit\n"
           "        Left = 85\n"
           "        Top = 20\n"
           "        Width = 81\n"
           "        Height = 21\n"
           "        TabOrder = 0\n"
           "      end\n"
           "      object GBP: TEdit\n"
           "        Left = 85\n"
           "        Top = 45\n"
           "        Width = 81\n"
           "        Height = 21\n"
           "        TabOrder = 1\n"
           "      end\n"
           "    end\n"
           "    object arrondir: TCheckBox\n"
           "      Left = 10\n"
           "      Top = 45\n"
           "      Width = 201\n"
           "      Height = 17\n"
           "      Caption = 'Arrondir deux chiffres apr'#232's la virgule'\n"
           "      Checked = True\n"
           "      TabOrder = 1\n"
           "    end\n"
           "  end\n"
           "  object Panel2: TPanel\n"
           "    Left = 0\n"
           "    Top = 185\n"
           "    Width = 222\n"
           "    Height = 32\n"
           "    TabOrder = 1\n"
           "    object BitBtn1: TBitBtn\n"
           "      Left = 73\n"
           "      Top = 4\n"
           "      Width = 75\n"
           "      Height = 24\n"
           "      Caption = 'OK'\n"
           "      ModalResult = 1\n"
           "      TabOrder = 0\n"
           "      Glyph.Data = " + BitmapBlock(GlyphStrip()) + "\n"
           "      NumGlyphs = 2\n"
           "    end\n"
           "  end\n"
           "end\n";
}

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        form = ReadForm(ConfigLayout(), "config.layout");
        form->Show();
    }
    template <class C>
    C* Find(const char* name) {
        // A missing or mistyped name is reported as a test failure naming it, and the pointer is
        // returned as found.
        auto* c = dynamic_cast<C*>(form->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(ControlsTest, ControlsStandAtTheirPlacesWithTheirSettings) {
    struct Place {
        const char* name;
        QRect geometry;  // in the parent's window
    };
    // Each rectangle is in the parent's coordinates. USD and JPY are placed inside GroupBox1, and
    // BitBtn1 inside Panel2.
    for (const Place& p : {Place{"Panel1", QRect(0, 0, 222, 185)}, Place{"Panel2", QRect(0, 185, 222, 32)},
                           Place{"monnaie", QRect(110, 10, 101, 21)}, Place{"GroupBox1", QRect(10, 70, 201, 105)},
                           Place{"USD", QRect(85, 20, 81, 21)}, Place{"JPY", QRect(85, 70, 81, 21)},
                           Place{"arrondir", QRect(10, 45, 201, 17)}, Place{"BitBtn1", QRect(73, 4, 75, 24)}}) {
        auto* control = Find<TWinControl>(p.name);
        ASSERT_NE(control->Widget(), nullptr) << p.name;
        EXPECT_EQ(control->Widget()->geometry(), p.geometry) << p.name;
        EXPECT_TRUE(control->Widget()->isVisible()) << p.name;
    }
    auto* list = qobject_cast<QComboBox*>(Find<TComboBox>("monnaie")->Widget());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "BEF");
    // No ItemIndex is given in the layout, so the list starts with no current item.
    EXPECT_EQ(list->currentIndex(), -1);
    auto* check = qobject_cast<QCheckBox*>(Find<TCheckBox>("arrondir")->Widget());
    EXPECT_EQ(check->text(), QString::fromUtf8("Arrondir deux chiffres apr\xC3\xA8s la virgule"));
    EXPECT_TRUE(check->isChecked());
    auto* jpy = qobject_cast<QLineEdit*>(Find<TEdit>("JPY")->Widget());
    EXPECT_EQ(jpy->text(), "129,289");
    // The positive Font.Height of 9 becomes a pixel size of 9.
    EXPECT_EQ(jpy->font().pixelSize(), 9);
    auto* ok = qobject_cast<QPushButton*>(Find<TBitBtn>("BitBtn1")->Widget());
    EXPECT_EQ(ok->text(), "OK");
    // A ModalResult of 1 does not make the button Qt's default or auto-default button.
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_EQ(Find<TLabel>("Label6")->Caption(), "Monnaie par d\xC3\xA9" "faut");
    // The classic look: Qt's "Windows" style, button face 192, 192, 192.
    EXPECT_EQ(check->style()->name(), "windows");
    EXPECT_EQ(ok->palette().color(QPalette::Button), QColor(192, 192, 192));
    EXPECT_EQ(Find<TLabel>("Label6")->Parent(), Find<TPanel>("Panel1"));
}

TEST_F(ControlsTest, TabOrderFollowsTheTabPositionsDepthFirst) {
    std::vector<QWidget*> expected;
    for (const char* name : {"monnaie", "arrondir", "USD", "GBP", "JPY", "BitBtn1"}) {
        expected.push_back(Find<TWinControl>(name)->Widget());
    }
    const std::set<QWidget*> ours(expected.begin(), expected.end());
    std::vector<QWidget*> chain;
    // The walk follows nextInFocusChain from the first control, keeps only the six controls of the
    // layout, and stops when it is back at the start. The cap of 20 ends the loop if the chain
    // never returns there.
    QWidget* w = expected.front();
    do {
        if (ours.count(w)) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < 20);
    EXPECT_EQ(chain, expected);
    for (QWidget* focusable : expected) EXPECT_EQ(focusable->focusPolicy(), Qt::StrongFocus);
    // Panels hold controls but take no focus themselves.
    EXPECT_EQ(Find<TPanel>("Panel1")->Widget()->focusPolicy(), Qt::NoFocus);
}

// What Tab stops on, and what has the focus when the form is shown: a
// disabled or hidden control (with everything inside it) and one without
// TabStop are no stops; a form left without any takes the keyboard itself.
struct TabChainRow {
    const char* name;
    std::vector<const char*> disabled;
    std::vector<const char*> hidden;
    std::vector<const char*> noTabStop;
    std::vector<const char*> chain;
};

class TabChainTest : public testing::TestWithParam<TabChainRow> {};

TEST_P(TabChainTest, ChainAndFirstFocus) {
    const TabChainRow& row = GetParam();
    auto form = ReadForm(ConfigLayout(), "config.layout");
    auto find = [&](const char* name) {
        auto* control = dynamic_cast<TWinControl*>(form->FindComponent(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    };
    // All three changes are made before Show, so the chain and the first focus are worked out from
    // the final state.
    for (const char* name : row.disabled) find(name)->SetEnabled(false);
    for (const char* name : row.hidden) find(name)->SetVisible(false);
    for (const char* name : row.noTabStop) dynamic_cast<TStdControl*>(find(name))->SetTabStop(false);
    form->Show();
    std::vector<QWidget*> expected;
    for (const char* name : row.chain) expected.push_back(find(name)->Widget());
    EXPECT_EQ(TabChain(*form), expected);
    QWidget* window = form->Widget();
    // With no stop left, the window itself holds the focus with StrongFocus. Otherwise the first
    // stop has it and the window has NoFocus.
    EXPECT_EQ(window->focusWidget(), expected.empty() ? window : expected.front());
    EXPECT_EQ(window->focusPolicy(), expected.empty() ? Qt::StrongFocus : Qt::NoFocus);
}

// Disabling GroupBox1 removes USD, GBP and JPY with it. Disabling both panels removes every
// control, which leaves the empty chain.
INSTANTIATE_TEST_SUITE_P(
    Rows, TabChainTest,
    testing::Values(
        TabChainRow{"EveryControl", {}, {}, {}, {"monnaie", "arrondir", "USD", "GBP", "JPY", "BitBtn1"}},
        TabChainRow{"ADisabledFirstControl", {"monnaie"}, {}, {}, {"arrondir", "USD", "GBP", "JPY", "BitBtn1"}},
        TabChainRow{"ADisabledGroupBoxAndItsFields", {"GroupBox1"}, {}, {}, {"monnaie", "arrondir", "BitBtn1"}},
        TabChainRow{"AHiddenFirstControl", {}, {"monnaie"}, {}, {"arrondir", "USD", "GBP", "JPY", "BitBtn1"}},
        TabChainRow{"AFieldWithoutTabStop", {}, {}, {"GBP"}, {"monnaie", "arrondir", "USD", "JPY", "BitBtn1"}},
        TabChainRow{"NoEnabledControl", {"Panel1", "Panel2"}, {}, {}, {}}),
    RowName{});

TEST_F(ControlsTest, DropDownListSelectionStaysWithinItsItems) {
    auto* list = Find<TComboBox>("monnaie");
    auto* widget = qobject_cast<QComboBox*>(list->Widget());
    list->SetItemIndex(2);
    EXPECT_EQ(widget->currentIndex(), 2);
    // Index 3 is one past the three items. It is not clamped to the last item: both sides go to
    // -1.
    list->SetItemIndex(3);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(widget->currentIndex(), -1);
    list->SetItemIndex(1);
    // Shrinking the items keeps index 1 while two items remain, and drops it to -1 when only one
    // is left.
    list->SetItems({"DEM", "ATS"});
    EXPECT_EQ(list->ItemIndex(), 1);
    list->SetItems({"DEM"});
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(widget->count(), 1);
}

TEST_F(ControlsTest, CheckBoxClickRunsOnlyForTheUser) {
    auto* box = Find<TCheckBox>("arrondir");
    int clicks = 0;
    box->SetOnClick([&](TObject*) { ++clicks; });
    // Changing the check from code does not run OnClick.
    box->SetChecked(false);
    EXPECT_EQ(clicks, 0);
    // The user's click turns the box, unchecked just before, back to checked and runs OnClick
    // once.
    qobject_cast<QCheckBox*>(box->Widget())->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->Checked());
}

TEST_F(ControlsTest, EditTextFollowsTheFieldBothWays) {
    auto* edit = Find<TEdit>("USD");
    auto* widget = qobject_cast<QLineEdit*>(edit->Widget());
    int changes = 0;
    edit->SetOnChange([&](TObject*) { ++changes; });
    widget->insert("1,15455");
    EXPECT_EQ(edit->Text(), "1,15455");
    edit->SetText("0,70807");
    EXPECT_EQ(widget->text(), "0,70807");
    // Both the user's insert and SetText call OnChange, one call each.
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, AnErrorInAHandlerReachesTheDisplayAndTheProgramGoesOn) {
    ErrorCatcher errors;
    auto* box = Find<TCheckBox>("arrondir");
    int before = 0, after = 0;
    // The handler throws only on its first run, so the second click shows whether the program went
    // on normally.
    box->SetOnClick([&](TObject*) {
        ++before;
        if (before == 1) throw Exception("Index liste hors bornes");
        ++after;
    });
    auto* widget = qobject_cast<QCheckBox*>(box->Widget());
    widget->click();
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Index liste hors bornes."});
    EXPECT_EQ(errors.captions, std::vector<std::string>{"Tresilva test"});
    EXPECT_EQ(after, 0);  // the rest of the handler was skipped
    widget->click();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    // The second, clean click adds no error to the display.
    EXPECT_EQ(errors.texts.size(), 1u);
}

TEST_F(ControlsTest, BitBtnShowsTheNormalAndDisabledGlyphs) {
    auto* button = qobject_cast<QPushButton*>(Find<TBitBtn>("BitBtn1")->Widget());
    // The icon size is the strip's height by its width divided by NumGlyphs: 36 / 2 = 18.
    EXPECT_EQ(button->iconSize(), QSize(18, 18));
    const QImage normal = button->icon().pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    const QImage disabled = button->icon().pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    ASSERT_EQ(normal.size(), QSize(18, 18));
    EXPECT_EQ(qAlpha(normal.pixel(0, 17)), 0);  // the bottom-left colour is see-through
    // The centre of the first cell is green in the normal icon. The disabled icon shows the grey
    // second cell, not a greyed copy of the first.
    EXPECT_EQ(normal.pixel(8, 8) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(disabled.pixel(8, 8) & 0xFFFFFF, 0x808080u);
}

TEST(PanelTest, SunkenEdgeLiesOutsideTheClientAreaAndTheCaptionIsRightAligned) {
    auto form = ReadForm(
        "object F: TForm\n"
        "  ClientWidth = 200\n"
        "  ClientHeight = 100\n"
        "  object c1: TPanel\n"
        "    Left = 10\n"
        "    Top = 10\n"
        "    Width = 121\n"
        "    Height = 18\n"
        "    Alignment = taRightJustify\n"
        "    BevelOuter = bvNone\n"
        "    BorderStyle = bsSingle\n"
        "    Caption = '000.00 '\n"
        "    Color = clNavy\n"
        "    Font.Color = clWhite\n"
        "    Font.Style = [fsBold]\n"
        "    object L: TLabel\n"
        "      Left = 0\n"
        "      Top = 0\n"
        "      Width = 3\n"
        "      Height = 3\n"
        "      Color = clRed\n"
        "      Transparent = False\n"
        "    end\n"
        "  end\n"
        "end\n");
    auto* panel = dynamic_cast<TPanel*>(form->FindComponent("c1"));
    ASSERT_NE(panel, nullptr);
    // bsSingle takes 2 pixels on each side of the 121 by 18 panel, which leaves a client area from
    // (2, 2) to (119, 16). The surface covers only that area, 117 by 14.
    EXPECT_EQ(panel->ClientBounds(), Rect(2, 2, 119, 16));
    EXPECT_EQ(panel->Surface().Width(), 117);
    EXPECT_EQ(panel->Surface().Height(), 14);
    form->Show();
    panel->Repaint();
    const QImage image = panel->Widget()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(121, 18));
    // rgb masks off the alpha byte, so grabbed pixels compare as 0xRRGGBB.
    auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    // Qt's 0xRRGGBB of a colour of ours.
    auto qt = [](TColor c) {
        // ColorToRGB first turns a system colour into plain red, green and blue values before they
        // are packed Qt's way.
        c = ColorToRGB(c);
        return static_cast<unsigned>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
    };
    EXPECT_EQ(rgb(0, 0), 0x808080u);     // outer ring: shadow above and left
    EXPECT_EQ(rgb(1, 1), qt(cl3DDkShadow));  // inner ring: dark shadow
    EXPECT_EQ(rgb(120, 17), 0xFFFFFFu);  // outer ring: highlight below and right
    EXPECT_EQ(rgb(119, 16), qt(cl3DLight));  // inner ring: light
    EXPECT_EQ(rgb(0, 17), 0xFFFFFFu);    // the far corners belong to the lower colours
    EXPECT_EQ(rgb(120, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb(2, 2), 0xFF0000u);     // the child stands inside the edge (red label)
    EXPECT_EQ(rgb(5, 8), 0x000080u);     // navy face
    // White caption pixels on the right half only.
    int leftWhite = 0, rightWhite = 0;
    // Only the client area is scanned. Column 60 splits it roughly in half, so a right-aligned
    // caption leaves no white on the left.
    for (int y = 2; y < 16; ++y) {
        for (int x = 2; x < 119; ++x) {
            if (rgb(x, y) == 0xFFFFFFu) ++(x < 60 ? leftWhite : rightWhite);
        }
    }
    EXPECT_EQ(leftWhite, 0);
    EXPECT_GT(rightWhite, 10);

    // At a fractional scale the edge is drawn in the panel's own coordinates
    // too, after the surface was put in place device pixel by device pixel.
    QImage scaled(QSize(182, 27), QImage::Format_ARGB32_Premultiplied);
    // 121 by 18 at a ratio of 1.5 is 181.5 by 27, so the image is 182 by 27 device pixels and
    // (180, 25) lies near the lower right corner.
    scaled.setDevicePixelRatio(1.5);
    scaled.fill(Qt::transparent);
    panel->Widget()->render(&scaled, QPoint(), QRegion(), QWidget::DrawChildren);
    auto at = [&](int x, int y) { return scaled.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0x808080u);
    EXPECT_EQ(at(180, 25), 0xFFFFFFu);  // the highlight at the far corner, not inside the face
    EXPECT_EQ(at(90, 25), 0xFFFFFFu);
    EXPECT_EQ(at(180, 13), 0xFFFFFFu);
    EXPECT_EQ(at(20, 13), 0x000080u);
}

// A result panel's caption drawn as a panel that does not fit anything would
// draw it: right-aligned at `height`, centred on a "W", over the navy face.
TBitmap PlainCaption(const std::string& text, int height) {
    // h comes from the height of "W" in the chosen font, and the text rectangle is centred in the
    // 14 rows. For example, h = 11 gives a top of (14 - 11) / 2 = 1 and a rectangle from row 1 to
    // row 12.
    TBitmap bitmap(117, 14);
    TCanvas canvas(bitmap);
    canvas.Brush().Color = clNavy;
    canvas.FillRect(Rect(0, 0, 117, 14));
    canvas.Brush().Style = bsClear;
    canvas.Font().SetColor(clWhite);
    canvas.Font().SetStyle(fsBold);
    canvas.Font().SetHeight(height);
    const int h = canvas.TextHeight("W");
    TRect r = Rect(0, (14 - h) / 2, 117, (14 - h) / 2 + h);
    canvas.DrawText(text, r, DT_EXPANDTABS | DT_SINGLELINE | DT_RIGHT);
    return bitmap;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
    // Bitmaps of different sizes are never equal, and any single differing pixel makes them
    // unequal.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        }
    }
    return true;
}

struct FitRow {
    const char* name;
    std::string caption;
    // What the panel must show, as one of the plain drawings: the caption at
    // the full 11 pixels, the whole caption smaller, or "…" and its end at 8.
    enum { Unchanged, Smaller, Cut } shown;
};
using test::PrintTo;

class PanelFitTest : public ::testing::TestWithParam<FitRow> {};

// A result panel never cuts a figure without a sign: the whole figure smaller,
// else its end behind "…"; a figure that fits is drawn as ever. The caption
// itself (what a reader and a copy get) stays whole.
TEST_P(PanelFitTest, ShowsTheWholeFigureOrMarksTheCut) {
    // The panel is set up like the layout's result panel, and Realise and PaintArea draw it
    // straight onto its surface without showing a window.
    const FitRow& row = GetParam();
    TForm form(nullptr);
    TPanel panel(&form);
    panel.SetParent(&form);
    panel.SetBounds(0, 0, 121, 18);
    panel.SetBorderStyle(bsSingle);
    panel.SetBevelOuter(bvNone);
    panel.SetAlignment(taRightJustify);
    panel.SetColor(clNavy);
    panel.Font().SetColor(clWhite);
    panel.Font().SetStyle(fsBold);
    // A negative height is a character height, so -11 gives the 11 pixels that PlainCaption(…, 11)
    // uses.
    panel.Font().SetHeight(-11);  // as the layout gives it: a character height
    panel.Realise();
    panel.SetCaption(row.caption);
    panel.PaintArea(panel.ClientRect());
    const TBitmap& shown = panel.Surface();
    EXPECT_EQ(panel.Caption(), row.caption);
    // Each kind is checked on its own: the full 11-pixel caption, the whole caption at 8, 9 or 10
    // pixels, or the mark and every ending of the caption from its second character onward at 8
    // pixels. Exactly one of the three must match the row.
    const bool full = SamePixels(shown, PlainCaption(row.caption, 11));
    bool smaller = false, cut = false;
    for (int h = 8; h < 11 && !smaller; ++h) smaller = SamePixels(shown, PlainCaption(row.caption, h));
    std::string shownText;
    for (std::size_t from = 1; from < row.caption.size() && !cut; ++from) {
        shownText = "\xE2\x80\xA6" + row.caption.substr(from);
        cut = SamePixels(shown, PlainCaption(shownText, 8));
    }
    EXPECT_EQ(full, row.shown == FitRow::Unchanged);
    EXPECT_EQ(smaller, row.shown == FitRow::Smaller);
    EXPECT_EQ(cut, row.shown == FitRow::Cut);
}

// "000.00 " keeps its trailing space and must still be drawn unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rows, PanelFitTest,
    ::testing::Values(FitRow{"AFigureThatFits", "      1955,83000", FitRow::Unchanged},
                      FitRow{"TheFirstCaption", "000.00 ", FitRow::Unchanged},
                      FitRow{"LiraOf100000000000Euros", "193627000000000,00000", FitRow::Smaller},
                      FitRow{"FarTooLong", "1936270000000000000000000000,00000", FitRow::Cut}),
    test::RowName());

TEST(PanelTest, RaisedBevelOnTheButtonFace) {
    TForm form(nullptr);
    TPanel panel(&form);
    panel.SetBounds(0, 0, 20, 10);
    panel.SetParent(&form);
    panel.Realise();
    panel.PaintArea(panel.ClientRect());
    const TBitmap& s = panel.Surface();
    // A 20 by 10 panel with the default bevel has white top and left edges. The far corners (19,
    // 0) and (0, 9) belong to the grey bottom and right edges, and the face is 192 grey.
    EXPECT_EQ(s.Pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(s.Pixel(0, 8), RGB(255, 255, 255));
    EXPECT_EQ(s.Pixel(18, 0), RGB(255, 255, 255));
    EXPECT_EQ(s.Pixel(19, 0), RGB(128, 128, 128));
    EXPECT_EQ(s.Pixel(0, 9), RGB(128, 128, 128));
    EXPECT_EQ(s.Pixel(19, 9), RGB(128, 128, 128));
    EXPECT_EQ(s.Pixel(10, 5), RGB(192, 192, 192));
}

TEST(GroupBoxTest, EtchedFrameUnderTheCaption) {
    TForm form(nullptr);
    TGroupBox box(&form);
    box.SetBounds(0, 0, 100, 50);
    box.SetParent(&form);
    box.SetColor(clBtnFace);
    box.SetCaption("Taux");
    box.Realise();
    box.PaintArea(box.ClientRect());
    const TBitmap& s = box.Surface();
    // A one-pixel probe measures the text height in the box's own font, so the expected rows
    // follow whatever that font is.
    TBitmap probe(1, 1);
    probe.Canvas().Font().Assign(box.Font());
    const int h = probe.Canvas().TextHeight("0");
    // The frame's top line runs at half the caption height. Its first grey and white pair is
    // checked 5 rows lower on the left side, and the same pair appears at the bottom right.
    EXPECT_EQ(s.Pixel(0, h / 2 + 5), RGB(128, 128, 128));    // shadow line
    EXPECT_EQ(s.Pixel(1, h / 2 + 5), RGB(255, 255, 255));    // highlight beside it
    EXPECT_EQ(s.Pixel(98, 48), RGB(128, 128, 128));
    EXPECT_EQ(s.Pixel(99, 49), RGB(255, 255, 255));
    EXPECT_EQ(s.Pixel(50, 25), RGB(192, 192, 192));
    EXPECT_EQ(s.Pixel(4, h / 2 - 1), RGB(128, 128, 128));    // the line left of the caption
}

TEST(PopupMenuTest, OpensAtAPointAndRunsTheChosenItemAfterClosing) {
    TForm form(nullptr);
    std::vector<std::string> log;
    // DefineMethod binds the names DocClick and SiteClick, which the layout's OnClick entries
    // refer to.
    form.DefineMethod("DocClick", TNotifyEvent([&](TObject*) { log.push_back("doc"); }));
    form.DefineMethod("SiteClick", TNotifyEvent([&](TObject*) {
                          log.push_back(QApplication::activePopupWidget() ? "menu open" : "menu closed");
                      }));
    form.LoadLayoutText(
        "object F: TForm\n"
        "  object PopupMenu1: TPopupMenu\n"
        "    AutoPopup = False\n"
        "    object Ajouter_AD: TMenuItem\n"
        "      Caption = '&Documentation'\n"
        "      OnClick = DocClick\n"
        "    end\n"
        "    object Supprimer_AD: TMenuItem\n"
        "      Caption = '-'\n"
        "    end\n"
        "    object Selectionner_AD: TMenuItem\n"
        "      Caption = '&Site web (t'#233'l'#233'chargement)'\n"
        "      OnClick = SiteClick\n"
        "    end\n"
        "  end\n"
        "end\n",
        "menu.layout");
    auto* menu = dynamic_cast<TPopupMenu*>(form.FindComponent("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QPoint at;
    // Later reads the open popup, triggers its third action and closes it. The '-' caption must
    // come out as a separator.
    Later([&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return;
        at = popup->pos();
        for (QAction* a : popup->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        popup->actions().at(2)->trigger();
        popup->close();
    });
    menu->Popup(40, 50);
    EXPECT_EQ(texts, (QStringList{"&Documentation", "-", QString::fromUtf8("&Site web (t\xC3\xA9l\xC3\xA9" "chargement)")}));
    EXPECT_EQ(at, QPoint(40, 50));
    // Only SiteClick ran, and when it ran the popup was no longer the active popup.
    EXPECT_EQ(log, std::vector<std::string>{"menu closed"});
}

}  // namespace
}  // namespace tresilva::test
