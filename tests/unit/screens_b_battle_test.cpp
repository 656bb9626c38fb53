// The battle panel: the input box of each state with its regions, focus keys
// and cancel row, and the labels and greying of the command cells.
#include "screens_a_support.h"

#include "screens/battle_panel.h"

#include <gtest/gtest.h>
#include <vector>

namespace cw {
namespace {

using test::Region;

struct BattleGame : test::ScreenGame {
    BattleGame() {
        member(0, "リナ", 30, 20);
        monster(10, "コウモリ");
        monster(11, "スライム");
        show(ScreenBattle);
    }
    void member(int slot, const char* name, int hp, int mp) {
        w.pbcsta(slot, CombatantKind) = 3;
        w.pbcsta(slot, MaxHP) = w.pbcsta(slot, HP) = hp;
        w.pbcsta(slot, MaxMP) = w.pbcsta(slot, MP) = mp;
        w.pbct(slot, CombatantName) = name;
    }
    void monster(int slot, const char* name) {
        w.pbcsta(slot, CombatantKind) = 5;
        w.pbcsta(slot, HP) = 10;
        w.pbct(slot, CombatantName) = name;
    }
    void menu(int slot, std::vector<int> commands) {
        for (int k = 0; k < 10; ++k) w.pbccom(slot, k) = k < static_cast<int>(commands.size()) ? commands[k] : 0;
    }
    // The live regions other than frames and bag slots.
    std::vector<Region> boxRegions() {
        std::vector<Region> out;
        for (const Region& r : test::liveRegions(w))
            if (r.id != FrameRegionId && (r.id < 20 || r.id >= 100)) out.push_back(r);
        return out;
    }
};

TEST(ScreensBBattle, TurnPrompt) {
    BattleGame g;
    EXPECT_EQ(g.boxRegions(), (std::vector<Region>{{0, 1, 4, 246, 142, 20, 1, 0}, {0, 2, 4, 276, 142, 20, 1, 1}}));
    // The prompt, the empty frame and one row per living monster are frames.
    int frames = 0;
    for (const Region& r : test::liveRegions(g.w)) frames += r.id == FrameRegionId && r.x == 190;
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(g.w.sysd(CancelRow), -1);
    EXPECT_EQ(g.w.keycont(KeyCancel), -1);
    EXPECT_EQ(g.w.keycont(FirstFocusForward), mlmigi(g.w, 1));
    EXPECT_EQ(g.w.keycont(FirstFocusBackward), mlmigi(g.w, 1));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(g.w.keycont(k), (std::vector<int>{101, 121, 141, 161, 100}[k]));
    EXPECT_EQ(g.w.skhen(0, 99), 101);
    EXPECT_EQ(g.w.skhen(77, 99), 101);

    // Nobody who can act: flight is grey and inert, the fight stays.
    g.w.pbcijo(0, Asleep) = 1;
    g.redraw();
    EXPECT_EQ(test::theRegion(g.w, 2)->style, 101);
    EXPECT_EQ(test::theRegion(g.w, 1)->style, 1);
}

TEST(ScreensBBattle, CommandListClosesUpAndPlacesBack) {
    struct Case {
        std::vector<int> menu;
        std::vector<Region> expected;
        bool row9Markers;
    };
    const std::vector<Case> cases = {
        // Attack and guard: one row, "戻る" alone at the start of the next.
        {{1, 2},
         {{0, 101, 4, 246, 162, 20, 1, 0}, {0, 102, 174, 246, 162, 20, 1, 100}, {0, 999, 4, 276, 162, 20, 1, 10}},
         true},
        // Three commands with a gap: they close up, "戻る" right of the third.
        {{1, 0, 2, 4},
         {{0, 101, 4, 246, 162, 20, 1, 0},
          {0, 102, 174, 246, 162, 20, 1, 100},
          {0, 104, 4, 276, 162, 20, 1, 1},
          {0, 999, 174, 276, 162, 20, 1, 101}},
         false},
        // No command at all: "戻る" alone.
        {{}, {{0, 999, 4, 246, 162, 20, 1, 10}}, true},
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.menu(0, c.menu);
        g.w.ddd(CommandCursor) = 1;
        g.redraw();
        EXPECT_EQ(g.boxRegions(), c.expected);
        EXPECT_EQ(g.w.skhen(50, 9) == 101, c.row9Markers);
        const int back = mlmigi(g.w, BattleBackId);
        EXPECT_EQ(g.w.sysd(CancelRow), back);
        EXPECT_EQ(g.w.keycont(KeyCancel), back);
        EXPECT_EQ(g.w.keycont(FirstFocusForward), mlkeymap(g.w, 0));
    }
}

TEST(ScreensBBattle, CommandCellLabelsAndGreying) {
    BattleGame g;
    struct Case {
        int command, mp, sealed, costBonus;
        const char* label;
        int style;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 0, "攻撃", 1},                 // no cost: no suffix, never greyed for MP
        {4, 4, 0, 0, "ヒボルト(MP-4)", 1},        // cost equal to the MP
        {4, 3, 0, 0, "ヒボルト(MP-4)", 101},      // one point short
        {4, 99, 1, 0, "ヒボルト(MP-4)", 101},     // sealed: every spell grey
        {2, 0, 1, 0, "防御", 1},                  // sealed: guard stays
        {11, 7, 0, -30, "カイユ(MP-7)", 1},       // base 10 with -30 %
        {36, 5, 0, -90, "ネムレ(MP-1)", 1},       // never below 1
    };
    for (const Case& c : cases) {
        g.w.pbcsta(0, MP) = c.mp;
        g.w.pbcijo(0, Sealed) = c.sealed;
        g.w.pbcskill(0, 7) = c.costBonus;
        const BattleCommandCell cell = battleCommandCell(g.w, 0, c.command);
        EXPECT_EQ(cell.label, c.label) << "command " << c.command;
        EXPECT_EQ(cell.style, c.style) << "command " << c.command;
    }
}

TEST(ScreensBBattle, TargetLists) {
    struct Case {
        int kind;
        std::vector<int> listed;
    };
    const std::vector<Case> cases = {
        {1, {11, 13}},   // one opponent: living monsters in slot order
        {4, {0, 2}},     // one ally: living members
        {7, {0, 1, 2}},  // one fallen ally: every present member
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.member(1, "ガロ", 0, 0);  // fallen
        g.member(2, "ミオ", 5, 0);
        g.w.pbcsta(10, HP) = 0;     // fallen monster
        g.monster(13, "ゴースト");
        g.w.ddd(CommandCursor) = 1;
        g.w.verd(SubTab) = c.kind;
        g.w.pbcsen(0, ChosenCommand) = 4;
        g.redraw();
        std::vector<Region> expected;
        for (int j = 0; j < static_cast<int>(c.listed.size()); ++j)
            expected.push_back({0, 100 + c.listed[j], 4, 246 + 20 * j, 142, 20, 1, j});
        expected.push_back({0, 999, 4, 346, 142, 20, 1, 10});
        EXPECT_EQ(g.boxRegions(), expected) << "target kind " << c.kind;
        EXPECT_EQ(g.w.sysd(CancelRow), mlmigi(g.w, 999));
        EXPECT_EQ(g.w.keycont(FirstFocusForward), mlkeymap(g.w, 0));
    }
}

TEST(ScreensBBattle, SixthTargetSharesTheBackLineButKeepsItsKey) {
    BattleGame g;
    for (int s = 12; s <= 16; ++s) g.monster(s, "ゴースト");
    g.w.ddd(CommandCursor) = 1;
    g.w.verd(SubTab) = 1;
    g.redraw();
    const auto sixth = test::theRegion(g.w, 115);
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->y, 346);
    EXPECT_EQ(sixth->keyPos, 5);
    EXPECT_EQ(test::theRegion(g.w, 116)->y, 366);
    // "戻る", registered later, lies above the sixth target.
    EXPECT_GT(mlmigi(g.w, 999), sixth->row);
}

TEST(ScreensBBattle, PlaybackShowsNoBox) {
    BattleGame g;
    g.w.pfukuro(0, BagItem) = 301;
    g.w.ddd(CommandCursor) = 1;
    g.menu(0, {1, 2});
    g.w.anhs(AutoPhase) = 2;
    g.redraw();
    EXPECT_TRUE(g.boxRegions().empty());
    EXPECT_TRUE(test::theRegion(g.w, 20));  // the bag stays live
    EXPECT_EQ(g.w.sysd(CancelRow), -1);
    EXPECT_EQ(g.w.keycont(KeyCancel), -1);
    EXPECT_EQ(g.w.keycont(FirstFocusForward), -1);
    EXPECT_EQ(g.w.keycont(FirstFocusBackward), -1);
}

TEST(ScreensBBattle, MonsterSpritesComeFromTheirCellsOfTheSheet) {
    BattleGame g;
    Picture& sheet = g.w.offg(SpriteSheet);
    sheet.setPen(200, 0, 0);
    sheet.fillRect(0, 0, 180, 200);       // slot 10
    sheet.setPen(0, 0, 200);
    sheet.fillRect(180, 0, 180, 200);     // slot 11
    sheet.setPen(0, 0, 0);
    g.w.pbcori(10, SpriteWidth) = 50;
    g.w.pbcori(10, SpriteHeight) = 40;
    g.w.pbcori(10, SpriteX) = 30;
    g.w.pbcori(10, SpriteTop) = 60;
    g.w.pbcori(11, SpriteWidth) = 50;
    g.w.pbcori(11, SpriteHeight) = 40;
    g.w.pbcori(11, SpriteX) = 60;          // overlaps slot 10: drawn over it
    g.w.pbcori(11, SpriteTop) = 60;
    g.redraw();
    EXPECT_EQ(test::rgbAt(g.w, BaseFrame, 40, 70), std::make_tuple(200, 0, 0));
    EXPECT_EQ(test::rgbAt(g.w, BaseFrame, 70, 70), std::make_tuple(0, 0, 200));
    EXPECT_EQ(test::rgbAt(g.w, BaseFrame, 109, 99), std::make_tuple(0, 0, 200));
    EXPECT_EQ(test::rgbAt(g.w, BaseFrame, 110, 70), std::make_tuple(0, 0, 0));  // the stage
    // A fallen monster is not drawn.
    g.w.pbcsta(11, HP) = 0;
    g.redraw();
    EXPECT_EQ(test::rgbAt(g.w, BaseFrame, 70, 70), std::make_tuple(200, 0, 0));
    EXPECT_EQ(test::rgbAt(g.w, BaseFrame, 85, 70), std::make_tuple(0, 0, 0));
}

}  // namespace
}  // namespace cw
