// Character cards and what they are built from: level box, face cell, ailment icons, the
// permitted categories and the equipment strip in both of its modes.
#include "screens_c_test_support.h"

#include "data/catalogue.h"
#include "screens/card.h"
#include "shell/resources.h"
#include "shell/text.h"

#include <QDir>
#include <QFile>

namespace cw {
namespace {

using screens_c_test::liveRegions;
using screens_c_test::Region;
using screens_c_test::textAt;

// A game whose resource folder holds the pictures the cards cut from.
struct ScreensCCard : ::testing::Test {
    test::GameFixture f{false};
    Window1& w = f.game();

    ScreensCCard() {
        // The pictures are copied into the resources folder before openGame, so the game finds
        // them when it opens.
        QDir(f.dir.path()).mkpath("resources");
        for (const char* name : {"face.PNG", "purlo.PNG", "iroiro.PNG", "CPGF.png", "icon.PNG"})
            QFile::copy(QStringLiteral(CW_BUILD_DIR "/resources/") + name, f.dir.path() + "/resources/" + name);
        f.openGame(w);
        mlcls(w, 0);
        // Each case starts with the regions cleared and the card area black.
        clear();
    }
    // Only x 0 to 399 is cleared; every card in these cases is drawn inside that band.
    void clear() { knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack); }
    // True when every opaque pixel of the picture's cell shows unscaled at (x, y).
    bool cellAt(Picture* pic, int sx, int sy, int sw, int sh, int x, int y) {
        // A missing picture counts as not shown, so a check on it fails instead of passing
        // vacuously.
        if (!pic) return false;
        int opaque = 0;
        for (int j = 0; j < sh; ++j)
            for (int i = 0; i < sw; ++i) {
                const QRgb p = pic->pixel(sx + i, sy + j);
                // Pixels that are not fully opaque are skipped, because a partly transparent pixel
                // blends with whatever lies under it.
                if (qAlpha(p) != 255) continue;
                ++opaque;
                // Only the colour channels are compared; alpha is ignored.
                if ((w.offg(BaseFrame).pixel(x + i, y + j) & 0xFFFFFF) != (p & 0xFFFFFF)) return false;
            }
        // A cell with no opaque pixel at all is reported as not shown.
        return opaque > 0;
    }
    bool allBlack(int x, int y, int width, int height) {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                if ((w.offg(BaseFrame).pixel(x + i, y + j) & 0xFFFFFF) != 0) return false;
        return true;
    }
    void adventurer(int r, int job, int level, const std::string& name, int portrait) {
        w.pchad(r, RosterJob) = job;
        w.pchad(r, RosterLevel) = level;
        w.pchad(r, Portrait) = portrait;
        w.pchat(r, 0) = name;
    }
    void member(int k, int r, int hp, int mp) {
        w.ptd(PartySlot0 + k) = r;
        // The combatant's kind is copied from the roster job. A kind of 0 makes the party card
        // draw nothing, as the empty-card case checks.
        w.pbcsta(k, CombatantKind) = w.pchad(r, RosterJob);
        w.pbcsta(k, MaxHP) = 40;
        w.pbcsta(k, HP) = hp;
        w.pbcsta(k, MaxMP) = 20;
        w.pbcsta(k, MP) = mp;
        // Attack and the three stats after it get 11 to 14 in order; the expanded sheet reads back
        // 攻撃：11 and 速度：14.
        for (int i = 0; i < 4; ++i) w.pbcsta(k, Attack + i) = 11 + i;
        w.pbct(k, CombatantName) = w.pchat(r, 0);
        w.pbcori(k, SpriteWidth) = w.pchad(r, Portrait);
    }
};

// ---- level box, face, ailments ----------------------------------------------------

TEST_F(ScreensCCard, LevelBox) {
    // In the level box the level is drawn zero-padded to two digits at (x + 106, y + 8). An
    // occupied roster row gets the iroiro cell at (21, 120), drawn at (x + 95, y − 2).
    const int x = 100, y = 100;
    for (const auto& [level, digits] : {std::pair{7, "07"}, {10, "10"}, {20, "20"}}) {
        clear();
        adventurer(0, 1, level, "A", 0);
        gfslvtab(w, x, y, 0);
        EXPECT_TRUE(textAt(w, digits, x + 106, y + 8)) << level;
        EXPECT_TRUE(cellAt(iroiro(w), 21, 120, 9, 6, x + 95, y - 2));
    }
    clear();
    gfslvtab(w, x, y, -1);
    // A row of −1 and a free roster row (job 0) both get the dimmed cell at (56, 120).
    EXPECT_TRUE(cellAt(iroiro(w), 56, 120, 9, 6, x + 95, y - 2));
    clear();
    w.pchad(3, RosterJob) = 0;  // a free roster row: dimmed like an empty slot
    gfslvtab(w, x, y, 3);
    EXPECT_TRUE(cellAt(iroiro(w), 56, 120, 9, 6, x + 95, y - 2));
    clear();
    // A row of −2 draws the frame but no cell and registers no region.
    gfslvtab(w, x, y, -2);
    EXPECT_TRUE(allBlack(x + 95, y - 2, 9, 6));
    EXPECT_FALSE(allBlack(x + 78, y - 7, 50, 3));  // the frame is there
    EXPECT_TRUE(liveRegions(w).empty());
}

TEST_F(ScreensCCard, FaceCellAndTheFirstOfApril) {
    // The expected cells fit a sheet of 80-pixel cells, ten to a row: portrait 13 is column 3, row
    // 1, which is (240, 80), and portrait 3 in the party card is (240, 0).
    gfface(w, 13, 50, 60);
    EXPECT_TRUE(cellAt(face(w), 240, 80, 80, 80, 50, 60));
    clear();
    gfface(w, 0, 50, 60);
    EXPECT_TRUE(cellAt(face(w), 0, 0, 80, 80, 50, 60));
    // A portrait number outside the sheet (from a damaged save) shows no face.
    for (int p : {-5, 20, 99, 268435460, INT32_MAX, INT32_MIN, -268435460}) {
        clear();
        gfface(w, p, 50, 60);
        EXPECT_TRUE(allBlack(50, 60, 80, 80)) << p;
    }
    for (int p : {0, 13, 19}) {
        clear();
        w.ddd(AprilFirstFlag) = 1;
        gfface(w, p, 50, 60);
        // With the flag set, every valid portrait is replaced by purlo's 82 by 82 cell, drawn one
        // pixel up and to the left, at (49, 59).
        EXPECT_TRUE(cellAt(purlo(w), 0, 0, 82, 82, 49, 59)) << p;
    }
}

// The experience still needed: from a damaged save the difference may pass Int32.
TEST_F(ScreensCCard, ExperienceToTheNextLevel) {
    struct Case { int level, exp; std::string text; };
    const Case cases[] = {
        {19, 100, str(datlvup(19) - 100)},
        {20, 0, "LV MAX"},
        {INT32_MAX, INT32_MIN, "LV MAX"},
        {5, INT32_MIN, str(datlvup(5) + 2147483648LL)},
        {INT32_MIN, INT32_MAX, "-2147483647"},
    };
    for (const Case& c : cases) {
        w.pchad(4, RosterLevel) = c.level;
        w.pchad(4, RosterExperience) = c.exp;
        EXPECT_EQ(experienceToNext(w, 4), c.text) << c.level << " " << c.exp;
    }
}

// The icons run left to right, 20 pixels apart: first the morale/curse cell, then asleep (cell
// 140), then sealed (cell 120). The rest of the 60-pixel strip must stay black.
TEST_F(ScreensCCard, AilmentIconsInOneRow) {
    struct Case { int moraleCurse, asleep, sealed; std::vector<int> cells; };
    // The morale/curse value picks the cell: −2 gives 20, −1 gives 0, 1 gives 60 and 3 gives 100.
    // Values of 4 and −4 add no icon, while the asleep icon still shows and moves to the first
    // place.
    const Case cases[] = {
        {0, 0, 0, {}},
        {-2, 1, 0, {20, 140}},
        {3, 1, 1, {100, 140, 120}},
        {0, 0, 1, {120}},
        {-1, 0, 1, {0, 120}},
        {1, 0, 0, {60}},
        {4, 0, 0, {}},   // outside -3..3: no icon
        {-4, 1, 0, {140}},
    };
    const int x = 50, y = 300, s = 12;
    for (const Case& c : cases) {
        clear();
        w.pbcijo(s, MoraleCurse) = c.moraleCurse;
        w.pbcijo(s, Asleep) = c.asleep;
        w.pbcijo(s, Sealed) = c.sealed;
        gfstaijo(w, x, y, s);
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_TRUE(cellAt(CPGF(w), c.cells[i], 0, 20, 20, x + 20 * int(i), y)) << c.moraleCurse << " " << i;
        EXPECT_TRUE(allBlack(x + 20 * int(c.cells.size()), y, 60 - 20 * int(c.cells.size()), 20)) << c.moraleCurse;
    }
}

// ---- cards --------------------------------------------------------------------------

TEST_F(ScreensCCard, RosterCardShowsTheFaceOrTheAdventureNote) {
    // On the roster card the face goes at (+25, +45), the name at (+12, +9), the job at (+65, +30)
    // and the level at (+106, +8).
    const int x = 134, y = 70;
    adventurer(4, 3, 5, "ミリア", 13);
    // The flag is set on purpose: the roster card still shows the face sheet, not purlo.
    w.ddd(AprilFirstFlag) = 1;  // the roster keeps its faces
    gfsta(w, x, y, 4);
    EXPECT_TRUE(cellAt(face(w), 240, 80, 80, 80, x + 25, y + 45));
    EXPECT_TRUE(textAt(w, "ミリア", x + 12, y + 9));
    EXPECT_TRUE(textAt(w, "【魔導士】", x + 65, y + 30, 10));
    EXPECT_TRUE(textAt(w, "05", x + 106, y + 8));

    clear();
    // Once row 4 is stored in ptd(2), the card shows 「！冒険中」 at (+36, +75) instead of the face, and
    // it still registers no region.
    w.ptd(2) = 4;
    gfsta(w, x, y, 4);
    EXPECT_TRUE(textAt(w, "！冒険中", x + 36, y + 75));
    EXPECT_FALSE(cellAt(face(w), 240, 80, 80, 80, x + 25, y + 45));
    EXPECT_TRUE(liveRegions(w).empty());
}

TEST_F(ScreensCCard, PartyCardNumbersFaceAndBattleStrip) {
    const int x = 134, y = 430;
    adventurer(2, 1, 19, "アレン", 3);
    w.pchad(2, RosterExperience) = 100;
    member(1, 2, 35, 7);
    w.ver(ScreenCode) = ScreenTown;
    gfsta(w, x, y, CardParty0 + 1);
    EXPECT_TRUE(textAt(w, "アレン", x + 12, y + 9));
    // On the party card HP, MP and NEXT sit on y + 30, + 50 and + 70 at x + 30, and the face moves
    // down to y + 80.
    EXPECT_TRUE(textAt(w, "ＨＰ 35/40", x + 30, y + 30));
    EXPECT_TRUE(textAt(w, "ＭＰ 7/20", x + 30, y + 50));
    EXPECT_TRUE(textAt(w, "NEXT：" + str(datlvup(19) - 100), x + 30, y + 70));
    EXPECT_TRUE(cellAt(face(w), 240, 0, 80, 80, x + 25, y + 80));

    clear();
    w.pchad(2, RosterLevel) = 20;
    w.pbcijo(1, Asleep) = 1;
    // In battle, a sleeping member's ailment strip at (+25, +60) covers the NEXT line. On the cave
    // screen the same member shows NEXT：LV MAX.
    w.ver(ScreenCode) = ScreenBattle;  // the ailment strip covers the level line
    gfsta(w, x, y, CardParty0 + 1);
    EXPECT_FALSE(textAt(w, "NEXT：LV MAX", x + 30, y + 70));
    EXPECT_TRUE(cellAt(CPGF(w), 140, 0, 20, 20, x + 25, y + 60));

    clear();
    w.ver(ScreenCode) = ScreenCave;
    gfsta(w, x, y, CardParty0 + 1);
    EXPECT_TRUE(textAt(w, "NEXT：LV MAX", x + 30, y + 70));

    clear();
    // With HP 0 the face area stays black, and the strip is not drawn even in battle, so NEXT
    // stays visible.
    w.pbcsta(1, HP) = 0;  // fallen: a black square, and no strip even in battle
    w.ver(ScreenCode) = ScreenBattle;
    gfsta(w, x, y, CardParty0 + 1);
    EXPECT_TRUE(allBlack(x + 25, y + 80, 80, 80));
    EXPECT_TRUE(textAt(w, "NEXT：LV MAX", x + 30, y + 70));

    clear();
    w.pbcsta(1, HP) = 10;
    w.ver(ScreenCode) = ScreenCave;
    w.ddd(AprilFirstFlag) = 1;
    gfsta(w, x, y, CardParty0 + 1);
    // With the flag, the party card uses purlo, offset one pixel up and left of the face at (+24,
    // +79).
    EXPECT_TRUE(cellAt(purlo(w), 0, 0, 82, 82, x + 24, y + 79));
}

TEST_F(ScreensCCard, EmptyCardsAndVariantsThatDrawNothing) {
    gfsta(w, 1, 430, CardEmptyParty);
    // The empty party card shows zero values and the dimmed level cell. The empty roster card
    // below shows only NO DATA, with no level cell at all.
    EXPECT_TRUE(textAt(w, "ＨＰ 0/0", 31, 460, 1));
    EXPECT_TRUE(textAt(w, "ＭＰ 0/0", 31, 480, 1));
    EXPECT_TRUE(textAt(w, "NO DATA", 38, 555, 1));
    EXPECT_TRUE(cellAt(iroiro(w), 56, 120, 9, 6, 96, 428));
    clear();
    gfsta(w, 1, 70, CardEmptyRoster);
    EXPECT_TRUE(textAt(w, "NO DATA", 38, 155, 1));
    EXPECT_TRUE(allBlack(96, 68, 9, 6));

    // None of these card variants draws anything in the checked band.
    for (int variant : {9, 49, 51, 99, 103, -3}) {
        clear();
        gfsta(w, 1, 70, variant);
        EXPECT_TRUE(allBlack(0, 50, 400, 200)) << variant;
    }
    clear();
    w.pbcsta(0, CombatantKind) = 0;  // a party card without a battle record
    gfsta(w, 1, 430, CardParty0);
    // A party slot whose battle record has kind 0 leaves its whole 410 to 599 band black.
    EXPECT_TRUE(allBlack(0, 410, 400, 190));
}

TEST_F(ScreensCCard, ExpandedSheetOfAPartyMember) {
    adventurer(0, 2, 8, "ガルド", 4);
    adventurer(5, 3, 3, "ミリア", 13);
    member(0, 0, 30, 5);
    member(1, 5, 0, 5);  // fallen
    w.ptd(2) = -1;
    // PartyPanelMember picks the member shown in the main card at x. The other member goes at x
    // 13, and the empty third place gets the dimmed cell at 267.
    w.ddd(PartyPanelMember) = 1;
    w.ddd(PartyPanelTab) = 0;
    const int y = 430, x = 134;
    gfsta(w, x, y, CardExpanded);
    EXPECT_TRUE(textAt(w, "ミリア", x + 12, y + 9));
    EXPECT_TRUE(textAt(w, "ガルド", 13, y + 9));
    EXPECT_TRUE(textAt(w, "ＨＰ 0/40", 11, y + 30));
    EXPECT_TRUE(textAt(w, "【魔導士】", 51, y + 70, 10));
    EXPECT_TRUE(textAt(w, "攻撃：11", 111, y + 30));
    EXPECT_TRUE(textAt(w, "速度：14", 111, y + 84));
    EXPECT_TRUE(allBlack(11, y + 80, 80, 80));  // a fallen member's face frame stays empty
    EXPECT_TRUE(cellAt(iroiro(w), 56, 120, 9, 6, 267 + 95, y - 2));  // the empty third place
    // The strip in the party-panel mode registers the regions.
    EXPECT_EQ(liveRegions(w), (std::vector<Region>{{1030, 201, 471, 192, 20, 15, 57},
                                                   {1031, 201, 491, 192, 20, 15, 58},
                                                   {1032, 201, 511, 192, 20, 15, 59},
                                                   {1020, 197, 446, 55, 22, 14, 55},
                                                   {1021, 257, 446, 55, 22, 14, 155},
                                                   {1022, 317, 446, 55, 22, 14, 255}}));
    // Rows 54 and 56, either side of the tab key row 55, are bound to FocusReset.
    EXPECT_EQ(w.skhen(77, 54), FocusReset);
    EXPECT_EQ(w.skhen(77, 56), FocusReset);
}

// ---- equipment strip -------------------------------------------------------------

TEST_F(ScreensCCard, EquipmentTabOfTheSheet) {
    adventurer(0, 2, 8, "ガルド", 4);
    w.pchad(0, EquipSlot0 + 1) = 86;  // 防呪スーツ, with an effect
    // Sheet mode at y 231: the slot lines are regions 60 to 62 at y 237 + 20k with keys 0 to 2,
    // and the tabs are 40 to 42 at x 0, 60 and 120 with keys 98, 198 and 298.
    gfssoubi2(w, 0, 231, 0, 0, StripSheet);
    EXPECT_EQ(liveRegions(w), (std::vector<Region>{{60, 4, 237, 192, 20, 9, 0},
                                                   {61, 4, 257, 192, 20, 9, 1},
                                                   {62, 4, 277, 192, 20, 9, 2},
                                                   {40, 0, 212, 55, 22, 14, 98},
                                                   {41, 60, 212, 55, 22, 14, 198},
                                                   {42, 120, 212, 55, 22, 14, 298}}));
    EXPECT_TRUE(textAt(w, "【武器】未装備", 45, 251));
    EXPECT_TRUE(textAt(w, "防呪スーツ", 50, 271));
    EXPECT_TRUE(textAt(w, "【補助】未装備", 45, 291));
    EXPECT_TRUE(textAt(w, "Equip", 16, 228));
    EXPECT_TRUE(textAt(w, "Skill", 136, 228));
    EXPECT_TRUE(allBlack(30, 300, 160, 12));  // effects box line 0: nothing for an empty slot
    EXPECT_FALSE(allBlack(70, 322, 100, 12));  // line 1: the suit's effect
    // Columns 0 to 9 of rows 97 and 99 reset focus; column 10 is unbound.
    for (int c = 0; c <= 9; ++c) {
        EXPECT_EQ(w.skhen(c, 97), FocusReset);
        EXPECT_EQ(w.skhen(c, 99), FocusReset);
    }
    EXPECT_EQ(w.skhen(10, 97), -1);
}

TEST_F(ScreensCCard, TabColumnsFollowTheCurrentTab) {
    adventurer(0, 2, 8, "ガルド", 4);
    // The selected tab always gets key 98. The tabs to its left count down from 898: with tab 2
    // selected, tab 0 gets 798 and tab 1 gets 898.
    for (const auto& [tab, keys] : {std::pair{1, std::vector<int>{898, 98, 198}}, {2, {798, 898, 98}}}) {
        mlcls(w, 0);
        gfssoubi2(w, 0, 231, 0, tab, StripSheet);
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(w.mln(mlmigi(w, 40 + k), KeyPos), keys[k]) << tab << " " << k;
    }
}

TEST_F(ScreensCCard, SpellTabSlotsAndCosts) {
    adventurer(0, 3, 8, "ミリア", 13);  // a mage: five spell slots
    w.pchad(0, EquipSlot0 + 1) = 109;   // 大魔導のオーラ: MP消費 -40
    w.pchad(0, SpellSlot0 + 1) = 181;   // ヒボルト, 4 MP
    gfssoubi2(w, 0, 231, 0, 1, StripSheet);
    int lines = 0;
    for (const Region& r : liveRegions(w)) lines += r.id >= 60 && r.id <= 69;
    EXPECT_EQ(lines, 5);
    EXPECT_TRUE(textAt(w, "【呪文】未装備", 45, 251));
    EXPECT_TRUE(textAt(w, "ヒボルト", 50, 271));
    // A cost of 4 reduced by the aura's 40% shows as MP:2.
    EXPECT_TRUE(textAt(w, "MP:2", 150, 271));

    mlcls(w, 0);
    adventurer(1, 5, 8, "シノ", 7);     // an assassin: two
    w.pchad(1, SpellSlot0 + 3) = 181;   // beyond its slots: not shown
    gfssoubi2(w, 0, 231, 1, 1, StripPartyPanel);
    // The party-panel mode registers two spell lines and three tabs, and there is no third line,
    // 1032.
    EXPECT_EQ(liveRegions(w).size(), 2u + 3u);
    EXPECT_EQ(mlmigi(w, 1032), -1);
}

TEST_F(ScreensCCard, AbilityTabShowsTheFirstSixLearned) {
    adventurer(0, 2, 8, "ガルド", 4);
    std::vector<int> list;
    // The list keeps only the job's non-negative ability entries, taken in order from 300 onward.
    for (int e = 0; e < 30; ++e)
        if (ival(datjob(300 + e, 2)) >= 0) list.push_back(ival(datjob(300 + e, 2)));
    for (int i = 7; i >= 0; --i) w.pchaab(0, list[i]) = 1;  // eight learned, in list order
    gfssoubi2(w, 0, 231, 0, 2, StripSheet);
    EXPECT_TRUE(textAt(w, "《技能を習得／強化》", 30, 251));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.mln(mlmigi(w, 61 + i), KeyPos), 1 + i);
        EXPECT_TRUE(textAt(w, datability(w, 0, list[i], 1), 30, 271 + 20 * i)) << i;
    }
    EXPECT_EQ(mlmigi(w, 67), -1);
    EXPECT_EQ(w.mln(mlmigi(w, 60), KeyPos), 0);

    mlcls(w, 0);
    clear();
    gfssoubi2(w, 197, 465, 0, 2, StripPartyPanel);
    EXPECT_EQ(w.mln(mlmigi(w, 1030), RegionY), 471);
    EXPECT_EQ(w.mln(mlmigi(w, 1030), KeyPos), 58);
    EXPECT_EQ(w.mln(mlmigi(w, 1035), KeyPos), 63);
    EXPECT_EQ(w.skhen(0, 57), -1);
    EXPECT_TRUE(textAt(w, datability(w, 0, list[0], 1), 227, 485));
}

TEST_F(ScreensCCard, PermittedCategoryIcons) {
    adventurer(0, 2, 8, "ガルド", 4);  // a knight: 剣 鎚 / 鎧 軽鎧 / 盾 / 神術
    const int x = 90, y = 144;
    gfssoubi(w, x, y, 0);
    EXPECT_TRUE(textAt(w, "【武器】", x, y));
    EXPECT_TRUE(textAt(w, "【魔法】", x, y + 60));
    struct Icon { int line, j, category; };
    // Each permitted category shows its icon cell, datiNo(category, 21), at x + 45 + 16j and y −
    // 11 + 20 × line.
    for (const Icon& i : {Icon{0, 0, 1}, Icon{0, 1, 3}, Icon{1, 0, 11}, Icon{1, 1, 12}, Icon{2, 0, 22},
                          Icon{3, 0, 31}})
        EXPECT_TRUE(cellAt(icon(w), 14 * datiNo(i.category, 21), 0, 14, 14, x + 45 + 16 * i.j, y - 11 + 20 * i.line))
            << i.category;
    EXPECT_TRUE(allBlack(x + 45 + 32, y - 11, 14, 14));
    EXPECT_TRUE(allBlack(x + 45 + 16, y - 11 + 40, 14, 14));
    // An ability that grants wands adds the wand icon after the hammer.
    w.pchaab(0, ival(datstr(w, 8, 4))) = 1;
    clear();
    gfssoubi(w, x, y, 0);
    EXPECT_TRUE(cellAt(icon(w), 14 * datiNo(4, 21), 0, 14, 14, x + 45 + 32, y - 11));
}

}  // namespace
}  // namespace cw
