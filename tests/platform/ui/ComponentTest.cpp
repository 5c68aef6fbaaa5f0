// Ownership, parents and component states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "tests/platform/ui/Probes.h"

namespace tresilva::test {
namespace {

// Test component that appends its own name to a shared log when it is destroyed, so a test can
// read the order in which an owner frees what it owns; the log is held by reference and must
// outlive every Logged that writes to it.
class Logged : public TComponent {
public:
    Logged(TComponent* owner, std::string name, std::vector<std::string>& log) : TComponent(owner), log_(log) {
        SetName(name);
    }
    // Name() is read in the derived destructor, while the object is still whole, so each entry is
    // logged before any components this one owns are freed.
    ~Logged() override { log_.push_back(Name()); }

private:
    std::vector<std::string>& log_;
};

// Root owns a, b and c, and b owns b1; the expected log root, c, b, b1, a shows the owner's body
// first, then its components freed newest first, with b freeing b1 before a goes.
TEST(ComponentTest, AnOwnerFreesItsComponentsNewestFirst) {
    std::vector<std::string> log;
    {
        auto* root = new Logged(nullptr, "root", log);
        new Logged(root, "a", log);
        auto* b = new Logged(root, "b", log);
        new Logged(b, "b1", log);
        new Logged(root, "c", log);
        EXPECT_EQ(root->ComponentCount(), 3);
        // "B" finds the component named "b", so the name lookup ignores case.
        EXPECT_EQ(root->FindComponent("B"), b);
        EXPECT_EQ(root->FindComponent("b1"), nullptr);  // only its own components
        delete root;
    }
    // A destructor's own body runs before its components go.
    EXPECT_EQ(log, (std::vector<std::string>{"root", "c", "b", "b1", "a"}));
}

TEST(ComponentTest, FreeingAComponentRemovesItFromOwnerAndParent) {
    Host host(10, 10, clWhite);
    auto* key = new FillControl(&host, Bounds(1, 1, 2, 2), clRed);
    host.Realise();
    host.Update();
    ASSERT_EQ(host.ControlCount(), 1);
    // The control is deleted while its window is realised and painted, so it must leave both the
    // window's control list and its component list.
    delete key;
    EXPECT_EQ(host.ControlCount(), 0);
    EXPECT_EQ(host.ComponentCount(), 0);
    EXPECT_EQ(host.PendingBounds(), Bounds(1, 1, 2, 2));  // its area is repainted without it
}

// The child is owned by root but parented to panel, so two different objects hold it.
TEST(ComponentTest, AWindowFreesChildControlsOwnedElsewhere) {
    TComponent root(nullptr);
    auto* panel = new Host(10, 10, clWhite);
    auto* child = new FillControl(nullptr, Bounds(0, 0, 1, 1), clRed);
    root.InsertComponent(child);
    child->SetParent(panel);
    ASSERT_EQ(root.ComponentCount(), 1);
    delete panel;  // frees its children, which leave their owner
    EXPECT_EQ(root.ComponentCount(), 0);
}

TEST(ComponentTest, StatesAndLoaded) {
    TComponent c(nullptr);
    // States are bit flags, so several can be set with one call and cleared one at a time.
    c.IncludeState(csLoading | csReading);
    EXPECT_TRUE(c.HasState(csReading));
    c.ExcludeState(csReading);
    EXPECT_FALSE(c.HasState(csReading));
    EXPECT_TRUE(c.HasState(csLoading));
    c.Loaded();
    // Loaded clears csLoading; csReading was already gone, so nothing is left.
    EXPECT_EQ(c.ComponentState(), 0);
}

TEST(ComponentTest, ChildrenFollowTheParentsFontAndColourUntilGivenTheirOwn) {
    Host host(10, 10, clNavy);
    FillControl a(&host, Bounds(0, 0, 1, 1), clRed);
    FillControl b(&host, Bounds(0, 0, 1, 1), clRed);
    EXPECT_EQ(a.Color(), clNavy);
    // Changing its own font turns ParentFont off, so b keeps the default name when the host's font
    // changes later.
    b.Font().SetHeight(20);  // its own font now
    EXPECT_FALSE(b.ParentFont());
    host.Font().SetName("Arial");
    host.SetColor(clOlive);
    EXPECT_EQ(a.Font().Name(), "Arial");
    EXPECT_TRUE(a.ParentFont());
    EXPECT_EQ(b.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(a.Color(), clOlive);
    host.SetShowHint(true);
    EXPECT_TRUE(a.ShowHint());
    a.SetShowHint(false);
    EXPECT_FALSE(a.ParentShowHint());
}

// What a hint shows over its control, and names it by for a screen reader:
// the text before a "|".
TEST(ComponentTest, TheShortHintIsWhatStandsBeforeTheBar) {
    Host host(10, 10, clNavy);
    FillControl key(&host, Bounds(0, 0, 1, 1), clRed);
    key.SetOnClick([](TObject*) {});
    struct Row {
        const char* hint;
        const char* shortHint;
    };
    // Each row pairs a hint with its expected short hint: the text before the first bar, the whole
    // hint when there is no bar, and empty when the hint starts with a bar or is empty.
    for (const Row& row : {Row{"Quitter|Ferme le programme", "Quitter"}, Row{"Aide", "Aide"},
                           Row{"|Seulement la longue", ""}, Row{"A|B|C", "A"}, Row{"", ""}}) {
        key.SetHint(row.hint);
        EXPECT_EQ(key.ShortHint(), row.shortHint) << row.hint;
        EXPECT_EQ(key.Accessible().name, row.shortHint) << row.hint;
    }
}

}  // namespace
}  // namespace tresilva::test
