// Party battle records rebuilt from the roster, and the monster sprite row.

#include "data/catalogue.h"
#include "encounters/encounters.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

// Items whose equip effects the rebuild reads.
inline constexpr int StaffAllAttack = 49;     // 神罰のスタッフ: attack variant 1
inline constexpr int FireMail = 66;           // 火焔メイル: fire resistance 50
inline constexpr int NightArmour = 68;        // 夜魔アーマー: immune to sleep
inline constexpr int CriticalJacket = 89;     // 死眼のジャケット: critical rate 25
inline constexpr int FireSword = 6;           // 火焔ソード: added fire 24
inline constexpr int FireBracelet = 263;      // 炎の腕輪: fire resistance 40
inline constexpr int BookHibolt = 181;        // spell 4
inline constexpr int BookChiyu = 187;         // spell 10

struct EncountersParty : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();

    void member(int slot, int row, int job, int level, std::initializer_list<int> equip,
                std::initializer_list<int> books) {
        w.ptd(PartySlot0 + slot) = row;
        w.pchad(row, RosterJob) = job;
        w.pchad(row, RosterLevel) = level;
        w.pchad(row, Portrait) = 7 + row;
        w.pchat(row, 0) = "メンバー" + std::to_string(row);
        int c = EquipSlot0;
        for (int item : equip) w.pchad(row, c++) = item;
        c = SpellSlot0;
        for (int item : books) w.pchad(row, c++) = item;
    }
};

TEST_F(EncountersParty, RebuildAppliesEquipmentSpellsAndAbilities) {
    // Books in spell slots 0 and 2, slot 1 empty.
    member(0, 4, 3, 5, {StaffAllAttack, CriticalJacket, FireBracelet}, {BookHibolt, 0, BookChiyu});
    w.pchaab(4, 11) = 2;  // 必殺率上昇
    w.pchaab(4, 20) = 1;
    for (int c = 0; c <= 9; ++c) w.pbcijo(0, c) = 3;  // ailments from the last battle
    w.pbcsen(0, ChosenCommand) = 5;

    dsetptd(w, 0);
    EXPECT_EQ(w.pbcsta(0, CombatantKind), 3);
    EXPECT_EQ(w.pbct(0, CombatantName), "メンバー4");
    EXPECT_EQ(w.pbcori(0, 0), 11);
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(w.pbcori(0, c), 0);
    for (int stat = 0; stat <= 5; ++stat) {
        static const int col[] = {MaxHP, MaxMP, Attack, Defence, Magic, Speed};
        EXPECT_EQ(w.pbcsta(0, col[stat]), datsta(w, stat, 4)) << stat;
    }
    EXPECT_EQ(w.pbcsta(0, HP), w.pbcsta(0, MaxHP));
    EXPECT_EQ(w.pbcsta(0, MP), w.pbcsta(0, MaxMP));

    const int menu[] = {29, 2, 4, 10, 0, 0, 0, 0, 0, 0};  // all-round attack, guard, two spells
    for (int c = 0; c <= 9; ++c) EXPECT_EQ(w.pbccom(0, c), menu[c]) << c;
    EXPECT_EQ(w.pbcskill(0, 10), 25 + 40);
    EXPECT_EQ(w.pbcztai(0, 1), 60);
    EXPECT_EQ(w.pbcztai(0, 0), 100);
    for (int a = 0; a <= 2; ++a) EXPECT_EQ(w.pbcitai(0, a), 90);
    EXPECT_EQ(w.pbcab(0, 11), 2);
    EXPECT_EQ(w.pbcab(0, 20), 1);
    for (int c = 0; c <= 9; ++c) EXPECT_EQ(w.pbcijo(0, c), 0);
    EXPECT_EQ(w.pbcsen(0, ChosenCommand), 0);
}

TEST_F(EncountersParty, EffectsAddUpAcrossSlotsAndPartyValuesTakeTheBest) {
    member(0, 1, 1, 3, {FireSword, FireMail, FireBracelet}, {});
    member(1, 2, 2, 3, {0, NightArmour, 0}, {});
    w.pchaab(1, 6) = 1;
    w.pchaab(2, 6) = 3;
    w.pchaab(2, 12) = 1;
    w.pchaab(1, 27) = 1;
    dsetptd(w, 0);
    EXPECT_EQ(w.pbcskill(0, 1), 24);            // added fire
    EXPECT_EQ(w.pbcztai(0, 1), 100 - 50 - 40);  // two fire resistances
    EXPECT_EQ(w.pbcitai(1, 1), 0);              // sleep immunity
    EXPECT_EQ(w.pbcitai(1, 0), 90);
    EXPECT_EQ(w.pbcitai(1, 2), 90);
    EXPECT_EQ(w.pbccom(1, 0), 1);
    EXPECT_EQ(w.ptd(ExtraItemUses), 3);
    EXPECT_EQ(w.ddd(EncounterRate), 20);
    EXPECT_EQ(w.ddd(AmbushBlocked), 0);
    EXPECT_EQ(w.ddd(ItemEffectPercent), 150);
    EXPECT_EQ(w.pbcsta(2, CombatantKind), 0);  // two members: slot 2 absent

    // A fallen member still counts; once gone, the next rebuild restores the rates.
    w.pbcsta(1, HP) = 0;
    dsetptd(w, 1);
    EXPECT_EQ(w.ddd(EncounterRate), 20);
    EXPECT_EQ(w.pbcsta(1, HP), 0);  // mode 1 keeps HP
    w.ptd(PartySlot0 + 1) = -1;
    dsetptd(w, 1);
    EXPECT_EQ(w.ddd(EncounterRate), 100);
    EXPECT_EQ(w.ptd(ExtraItemUses), 1);
    EXPECT_EQ(w.pbcsta(1, CombatantKind), 0);
    EXPECT_EQ(w.pbcztai(1, 0), 0);
    EXPECT_EQ(w.pbcab(1, 6), 0);
}

TEST_F(EncountersParty, ModeOneRaisesMaximaButKeepsHPAndMP) {
    member(0, 0, 1, 2, {}, {});
    dsetptd(w, 0);
    const int oldMax = w.pbcsta(0, MaxHP);
    w.pbcsta(0, HP) = 3;
    w.pbcsta(0, MP) = 1;
    w.pchad(0, RosterLevel) = 9;  // a level-up in battle
    dsetptd(w, 1);
    EXPECT_GT(w.pbcsta(0, MaxHP), oldMax);
    EXPECT_EQ(w.pbcsta(0, HP), 3);
    EXPECT_EQ(w.pbcsta(0, MP), 1);
    dsetptd(w, 0);  // the town revives
    EXPECT_EQ(w.pbcsta(0, HP), w.pbcsta(0, MaxHP));
}

// A party row outside the roster can only come from a damaged save file: the
// slot counts as empty instead of reading past the roster.
TEST_F(EncountersParty, PartyRowOutsideTheRosterLeavesTheSlotEmpty) {
    w.ptd(PartySlot0) = 12;
    w.ptd(PartySlot0 + 1) = -7;
    w.pbcsta(0, CombatantKind) = 2;
    EXPECT_NO_THROW(dsetptd(w, 0));
    EXPECT_EQ(w.pbcsta(0, CombatantKind), 0);
    EXPECT_EQ(w.pbcsta(1, CombatantKind), 0);
}

// Spell books in every column that is read (a damaged save can put them
// there): the menu keeps its ten columns.
TEST_F(EncountersParty, MoreBooksThanMenuPlacesStayInsideTheMenu) {
    w.ptd(PartySlot0) = 0;
    w.pchad(0, RosterJob) = 2;
    for (int c = EquipSlot0; c <= 19; ++c) w.pchad(0, c) = BookHibolt + (c - EquipSlot0);
    EXPECT_NO_THROW(dsetptd(w, 0));
    for (int c = 2; c <= 9; ++c) EXPECT_EQ(w.pbccom(0, c), 4 + (c - 2)) << c;
}

// An ability level from a damaged save may be any number: the critical bonus
// stops at the ends of Int32.
TEST_F(EncountersParty, CriticalBonusOfAnyAbilityLevelStaysInInt32) {
    constexpr int AbilityCritical = 11;
    struct Case { int level, bonus; };
    for (const Case c : {Case{2, 40}, Case{INT32_MAX, INT32_MAX}, Case{INT32_MIN, INT32_MIN}, Case{-3, -60}}) {
        member(0, 0, 1, 1, {}, {});
        w.pchaab(0, AbilityCritical) = c.level;
        dsetptd(w, 0);
        EXPECT_EQ(w.pbcskill(0, 10), c.bonus) << c.level;
    }
}

struct EncountersSpriteRow : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();
    void monsters(std::initializer_list<std::pair<int, int>> slotWidth) {
        for (int s = 10; s <= 19; ++s) w.pbcsta(s, CombatantKind) = 0;
        for (auto [s, width] : slotWidth) {
            w.pbcsta(s, CombatantKind) = 1;
            w.pbcori(s, SpriteWidth) = width;
        }
    }
};

TEST_F(EncountersSpriteRow, RowIsCentredOnTheGamePane) {
    struct Case {
        std::initializer_list<std::pair<int, int>> row;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {{{10, 70}, {11, 96}}, {114, 189}},
        {{{10, 96}}, {152}},
        {{{10, 70}, {11, 70}, {12, 96}}, {77, 152, 227}},
        {{{10, 119}, {11, 119}, {12, 119}, {13, 119}, {14, 119}}, {-107, 17, 141, 265, 389}},
        {{{10, 70}, {12, 70}}, {127, 202}},  // a gap in the slots takes no room
    };
    for (const Case& c : cases) {
        monsters(c.row);
        dsetptd(w, -1);
        std::size_t i = 0;
        for (auto [s, width] : c.row) EXPECT_EQ(w.pbcori(s, SpriteX), c.xs[i++]) << "slot " << s;
    }
}

TEST_F(EncountersSpriteRow, LayoutClearsTheFirstFourAilmentsOfEverySlot) {
    monsters({});
    w.pbcori(10, SpriteX) = 55;
    for (int s = 0; s <= 19; ++s)
        for (int c = 0; c <= 9; ++c) w.pbcijo(s, c) = 2;
    dsetptd(w, -1);
    EXPECT_EQ(w.pbcori(10, SpriteX), 55);  // no monster: nothing placed
    for (int s = 0; s <= 19; ++s)
        for (int c = 0; c <= 9; ++c) EXPECT_EQ(w.pbcijo(s, c), c <= 3 ? 0 : 2);
}

}  // namespace
}  // namespace cw
