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

// What goes back into a full stack of 99 is lost: taking it off, exchanging it
// and forgetting the ability it needs all go ahead with their usual sound and
// the count stays at 99. A second copy of the item in the slot goes nowhere, so
// a full stack keeps its count.
TEST(ControllerSheet, AFullStackLosesWhatGoesBackIntoIt) {
    constexpr int Book = 187;        // category 31: a mage needs ability 24
    constexpr int BookAbility = 24;
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        int tab, slot, code, ability;  // the ability learned (level 1) before, or -1
        Pairs worn;                    // column, item
        Pairs stored;                  // item, count before
        Pairs storedAfter;             // item, count after
        std::vector<int> wornAfter;    // the item of each worn column after
        int sound;
    };
    const Case cases[] = {
        {"take off into 99", 0, 0, 70, -1, {{11, Staff}}, {{Staff, 99}}, {{Staff, 99}}, {0}, 144},
        {"take off into 98", 0, 0, 70, -1, {{11, Staff}}, {{Staff, 98}}, {{Staff, 99}}, {0}, 144},
        {"exchange into 99", 0, 0, 100 + Staff2, -1, {{11, Staff}}, {{Staff, 99}, {Staff2, 1}},
         {{Staff, 99}, {Staff2, 0}}, {Staff2}, 144},
        {"a second copy at 99", 0, 0, 100 + Staff, -1, {{11, Staff}}, {{Staff, 99}}, {{Staff, 99}}, {Staff}, 144},
        {"forget into 99", 2, 1, 71, ShieldAbility, {{13, Shield}}, {{Shield, 99}}, {{Shield, 99}}, {0}, 149},
        {"forget two into 98", 2, 1, 71, BookAbility, {{14, Book}, {15, Book}}, {{Book, 98}}, {{Book, 99}},
         {0, 0}, 149},
    };
    for (const Case& c : cases) {
        Sheet g;
        Window1& w = g.game();
        w.verd(SheetTab) = c.tab;
        w.verd(SheetSlot) = c.slot;
        if (c.ability >= 0) w.pchaab(0, c.ability) = 1;
        for (auto [column, item] : c.worn) w.pchad(0, column) = item;
        for (auto [item, count] : c.stored) w.pshoji(item) = count;
        if (c.ability >= 0) {
            ASSERT_EQ(datchask(w, 0, c.slot), c.ability) << c.what;
        }

        g.act(c.code);
        EXPECT_EQ(g.sounds(), std::vector<int>{c.sound}) << c.what;
        for (auto [item, count] : c.storedAfter) EXPECT_EQ(w.pshoji(item), count) << c.what << " " << item;
        for (std::size_t i = 0; i < c.worn.size(); ++i)
            EXPECT_EQ(w.pchad(0, c.worn[i].first), c.wornAfter[i]) << c.what << " " << i;
        if (c.ability >= 0) {  // the ability is gone and the selection is back on the first line
            EXPECT_EQ(w.pchaab(0, c.ability), 0) << c.what;
            EXPECT_EQ(w.verd(SheetSlot), 0) << c.what;
        }
    }
}

}  // namespace
}  // namespace cw
