// The character sheet: tabs and slots, equipping from the storage, learning
// and forgetting abilities.
#include "controller_fixture.h"

#include "data/abilities.h"

namespace cw {
namespace {

using test::ControllerGame;

constexpr int Staff = 41;   // category 4, a mage's weapon
constexpr int Staff2 = 42;
constexpr int Shield = 141; // category 22: a mage needs "盾装備可能" (ability 21)
constexpr int ShieldAbility = 21;

// Roster row 0 is a mage with the sheet open on it.
struct Sheet : ControllerGame {
    Sheet() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenTown;
        w.pchad(0, RosterJob) = 3;
        w.pchad(0, RosterLevel) = 1;
        w.ver(DialogId) = DlgCharacterSheet;
        w.verd(SheetRow) = 0;
    }
};

TEST(ControllerSheet, TabsSlotsPagesAndCardsResetTheSelection) {
    Sheet g;
    Window1& w = g.game();
    w.verd(SheetSlot) = 2;
    w.verd(SheetScroll) = 1;
    g.act(41);
    EXPECT_EQ(w.verd(SheetTab), 1);
    EXPECT_EQ(w.verd(SheetSlot), 0);
    EXPECT_EQ(w.verd(SheetScroll), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 98);
    g.act(51);
    EXPECT_EQ(w.verd(SheetScroll), 1);
    EXPECT_EQ(w.ddd(FocusKeyPos), 1095);
    g.act(62);
    EXPECT_EQ(w.verd(SheetSlot), 2);
    EXPECT_EQ(w.verd(SheetScroll), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 1000);
    w.verd(SheetScroll) = 1;
    g.act(14);  // another adventurer: the tab stays
    EXPECT_EQ(w.verd(SheetRow), 4);
    EXPECT_EQ(w.verd(SheetSlot), 0);
    EXPECT_EQ(w.verd(SheetScroll), 0);
    EXPECT_EQ(w.verd(SheetTab), 1);
    EXPECT_EQ(w.ver(DialogId), DlgCharacterSheet);
}

TEST(ControllerSheet, EquippingSwapsWithTheStorage) {
    Sheet g;
    Window1& w = g.game();
    w.pshoji(Staff) = 1;
    w.pshoji(Staff2) = 2;
    g.act(100 + Staff);
    EXPECT_EQ(w.pchad(0, EquipSlot0), Staff);
    EXPECT_EQ(w.pshoji(Staff), 0);
    EXPECT_EQ(g.sounds(), std::vector<int>{144});
    EXPECT_EQ(w.ddd(FocusKeyPos), 0);

    g.act(100 + Staff2);  // the old one goes back first
    EXPECT_EQ(w.pchad(0, EquipSlot0), Staff2);
    EXPECT_EQ(w.pshoji(Staff), 1);
    EXPECT_EQ(w.pshoji(Staff2), 1);

    g.act(100 + Staff2);  // a second copy of the same: the count stays
    EXPECT_EQ(w.pshoji(Staff2), 1);

    g.act(70);
    EXPECT_EQ(w.pchad(0, EquipSlot0), 0);
    EXPECT_EQ(w.pshoji(Staff2), 2);
    EXPECT_EQ(g.sounds(), (std::vector<int>{144, 144, 144}));
}

TEST(ControllerSheet, SpellBooksGoIntoTheSpellSlots) {
    Sheet g;
    Window1& w = g.game();
    w.verd(SheetTab) = 1;
    w.verd(SheetSlot) = 1;
    w.pshoji(181) = 3;
    g.act(100 + 181);
    EXPECT_EQ(w.pchad(0, SpellSlot0 + 1), 181);
    EXPECT_EQ(w.pchad(0, EquipSlot0 + 1), 0);
    EXPECT_EQ(w.pshoji(181), 2);
    EXPECT_EQ(w.ddd(FocusKeyPos), 1);
}

TEST(ControllerSheet, TakingThePagesOnlyLineGoesBackAPage) {
    for (bool secondLine : {false, true}) {
        Sheet g;
        Window1& w = g.game();
        w.verd(SheetScroll) = 1;
        w.pshoji(Staff) = 2;
        mlcls(w, 0);
        const int row = g.region(100 + Staff, 0, 1000);
        if (secondLine) g.region(100 + Staff2, 0, 1001);
        g.actRow(row);
        EXPECT_EQ(w.verd(SheetScroll), secondLine ? 1 : 0);
    }
}

TEST(ControllerSheet, LearningPaysTheLevelsPrice) {
    Sheet g;
    Window1& w = g.game();
    w.verd(SheetTab) = 2;
    w.ptd(PartyGold) = 400;
    mlcls(w, 0);
    g.actRow(g.region(101 + ShieldAbility, 0, 1003));
    EXPECT_EQ(w.pchaab(0, ShieldAbility), 1);
    EXPECT_EQ(w.ptd(PartyGold), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 1003);
    EXPECT_EQ(g.sounds(), std::vector<int>{35});
    for (int c = EquipSlot0; c < SpellSlot0 + 5; ++c) EXPECT_EQ(w.pchad(0, c), 0);  // no equipping on this tab
}

TEST(ControllerSheet, ForgettingTakesOffWhatTheAbilityAlonePermitted) {
    Sheet g;
    Window1& w = g.game();
    w.pchaab(0, ShieldAbility) = 1;
    w.pchad(0, EquipSlot0) = Staff;
    w.pchad(0, EquipSlot0 + 2) = Shield;
    w.pshoji(Shield) = 4;
    ASSERT_EQ(datchask(w, 0, 1), ShieldAbility);
    w.verd(SheetTab) = 2;
    w.verd(SheetSlot) = 1;
    g.act(71);
    EXPECT_EQ(w.pchaab(0, ShieldAbility), 0);
    EXPECT_EQ(w.verd(SheetSlot), 0);
    EXPECT_EQ(w.pchad(0, EquipSlot0 + 2), 0);
    EXPECT_EQ(w.pshoji(Shield), 5);
    EXPECT_EQ(w.pchad(0, EquipSlot0), Staff);  // the job permits staves
    EXPECT_EQ(g.sounds(), std::vector<int>{149});

    // Learning it again costs level 1's price again.
    w.ptd(PartyGold) = 1000;
    g.act(101 + ShieldAbility);
    EXPECT_EQ(w.ptd(PartyGold), 600);
}

}  // namespace
}  // namespace cw
