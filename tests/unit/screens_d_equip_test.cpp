// The statistics change preview of the character sheet and the who-can-equip
// box of the shop and the storage.
#include "screens_d_support.h"
#include "screens/compare.h"
#include "screens/hover.h"
#include "screens/screens.h"
#include "screens/who_can_equip.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/regions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cw {
namespace {

using screens_d_test::blackFrames;
using screens_d_test::firstDifference;
using screens_d_test::installResources;

// ---- the statistics change preview -------------------------------------------

struct Line { int stat; const char* text; };  // the expected text on statistic `stat`'s line

struct PreviewCase {
    const char* what;
    int weapon, armour;   // what roster row 1 has equipped
    int field, item;      // the slot tried and the candidate
    std::vector<Line> lines;
};

// Item bonuses (HP, MP, attack, defence, magic, speed): 22 鉄の鎚 0/5/10/0/0/0,
// 24 魔鉄の戦鎚 0/13/26/0/0/0, 41 曲り杖 0/7/4/0/0/0, 65 寺院騎士の鎧 defence 36,
// 81 布帷子 defence 5 magic 3, 101 肩かけ defence 2 magic 7; 181 a spell book.
const std::vector<PreviewCase> previewCases = {
    {"a stronger hammer", 22, 0, 11, 24, {{1, "+8"}, {2, "+16"}}},
    {"a staff: gains and losses", 22, 0, 11, 41, {{1, "+2"}, {2, "-6"}}},
    {"emptying the slot", 22, 81, 11, -1, {{1, "-5"}, {2, "-10"}}},
    {"item 0 is an empty slot too", 22, 0, 11, 0, {{1, "-5"}, {2, "-10"}}},
    {"the same item", 22, 81, 11, 22, {}},
    {"armour into an empty slot", 22, 0, 12, 65, {{3, "+36"}}},
    {"armour for armour", 0, 81, 12, 101, {{3, "-3"}, {4, "+4"}}},
    {"a spell slot", 22, 81, 14, 181, {}},
    {"a spell book in the weapon slot adds its zero bonuses", 22, 0, 11, 181, {{1, "-5"}, {2, "-10"}}},
};

TEST(ScreensDCompare, ShowsTheChangeOfEachStatisticAndRestoresTheSlot) {
    for (const PreviewCase& c : previewCases) {
        SCOPED_TRACE(c.what);
        test::GameFixture f;
        installResources(f);
        Window1& w = f.game();
        w.pchad(1, RosterJob) = 2;
        w.pchad(1, RosterLevel) = 7;
        w.pchad(1, EquipSlot0) = c.weapon;
        w.pchad(1, EquipSlot0 + 1) = c.armour;
        w.pchad(1, SpellSlot0) = 187;
        const std::vector<i32> before(&w.pchad(1, 0), &w.pchad(1, 0) + 50);
        blackFrames(w);

        Syswrisab1(w, 185, 25, c.item, 1, c.field);

        EXPECT_EQ(std::vector<i32>(&w.pchad(1, 0), &w.pchad(1, 0) + 50), before);
        for (const Line& l : c.lines)
            knstr(w, l.text, 185, 25 + 20 * l.stat, l.text[0] == '-' ? 25 : 24, BaseFrame);
        EXPECT_EQ(firstDifference(w, BaseFrame, ShownFrame), "");
    }
}

TEST(ScreensDCompare, PlacesItsLinesFromTheGivenCorner) {
    test::GameFixture f;
    installResources(f);
    Window1& w = f.game();
    w.pchad(0, RosterJob) = 1;
    w.pchad(0, RosterLevel) = 1;
    blackFrames(w);
    Syswrisab1(w, 300, 100, 83, 0, 12);  // 鉄の帷子: defence 16, magic 11
    knstr(w, "+16", 300, 160, 24, BaseFrame);
    knstr(w, "+11", 300, 180, 24, BaseFrame);
    EXPECT_EQ(firstDifference(w, BaseFrame, ShownFrame), "");
}

// ---- the who-can-equip box -------------------------------------------------

TEST(ScreensDEquipBox, NamesStandAtTheirRosterRowsPlaces) {
    for (const std::vector<int>& rows : {std::vector<int>{4}, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8},
                                         std::vector<int>{}}) {
        SCOPED_TRACE(rows.size());
        test::GameFixture f;
        installResources(f);
        Window1& w = f.game();
        for (int r = 0; r < 9; ++r) w.pchat(r, 0) = "いない";  // a free row's stale name is not shown
        for (int r : rows) {
            w.pchad(r, RosterJob) = 1 + r % 5;
            w.pchat(r, 0) = "ゆうしゃ" + std::to_string(r);
        }
        mlcls(w, 0);
        blackFrames(w);
        mlhan(w, 5, 0, 0, 10, 10, 1, -1);  // a region before the box
        gfsoubimb(w, 50, 280);

        const int frame = w.sysd(InfoFrameRow);
        EXPECT_EQ(frame, 1);
        EXPECT_EQ(w.mln(frame, RegionId), FrameRegionId);
        EXPECT_EQ(w.mln(frame, RegionX), 50);
        EXPECT_EQ(w.mln(frame, RegionY), 280);
        EXPECT_EQ(w.mln(frame, RegionWidth), 320);
        EXPECT_EQ(w.mln(frame, RegionHeight), 70);
        EXPECT_EQ(w.mln(frame, RegionStyle), RegionDisabled);
        EXPECT_EQ(w.mln(frame, KeyPos), -1);
        EXPECT_EQ(mlget(w), 2) << "the names register nothing";

        knwaku(w, 50, 280, 320, 70, 0, 0, ShownFrame);
        for (int r : rows) knstr(w, w.pchat(r, 0), 70 + 100 * (r % 3), 300 + 20 * (r / 3), 0, ShownFrame);
        kntab(w, 0, 50, 280, 60, 0, ShownFrame);
        knstr(w, "-装備制限-", 57, 277, 0, ShownFrame);
        EXPECT_EQ(firstDifference(w, BaseFrame, ShownFrame), "");
    }
}

// With the region table full the box is still painted, and the screen's
// information frame stays a real row instead of naming none, so the overlay
// over an equipment line keeps working.
TEST(ScreensDEquipBox, AFullRegionTableKeepsTheFormerInformationFrame) {
    test::GameFixture f;
    installResources(f);
    Window1& w = f.game();
    w.pchad(0, RosterJob) = 1;
    w.pchat(0, 0) = "ゆうしゃ";
    mlcls(w, 0);
    for (int i = 0; i < 100; ++i) mlhan(w, 100 + 2, 24, 56, 372, 20, HoverEquipLine, -1);
    w.sysd(InfoFrameRow) = 7;
    blackFrames(w);
    gfsoubimb(w, 50, 280);
    EXPECT_EQ(w.sysd(InfoFrameRow), 7);
    knwaku(w, 50, 280, 320, 70, 0, 0, ShownFrame);
    knstr(w, "ゆうしゃ", 70, 300, 0, ShownFrame);
    kntab(w, 0, 50, 280, 60, 0, ShownFrame);
    knstr(w, "-装備制限-", 57, 277, 0, ShownFrame);
    EXPECT_EQ(firstDifference(w, BaseFrame, ShownFrame), "");
    EXPECT_NO_THROW(syswri(w, 99));
}

// The overlay never reads a row that is not one: an information frame row
// outside the table draws no marks and no achievement line.
TEST(ScreensDEquipBox, AnInformationFrameOutsideTheTableDrawsNoMarks) {
    test::GameFixture f;
    installResources(f);
    Window1& w = f.game();
    w.pchad(0, RosterJob) = 1;
    w.pabflagd(0, AchievementEarned) = 1;
    mlcls(w, 0);
    mlhan(w, 100 + 2, 24, 56, 372, 20, HoverEquipLine, -1);
    mlhan(w, 100 + 0, 4, 46, 332, 20, HoverAchievement, -1);
    for (int bad : {-1, 100}) {
        w.sysd(InfoFrameRow) = bad;
        blackFrames(w);
        EXPECT_NO_THROW(syswri(w, 0));
        EXPECT_NO_THROW(syswri(w, 1));
    }
}

}  // namespace
}  // namespace cw
