// The hover and focus overlay: for every hover kind, the marks it puts into the
// shown frame and exactly where, and that nothing else is touched.
//
// Each case registers one region, runs the overlay on a black shown frame, and
// compares the game half with the expected marks drawn by the primitives on a
// black BaseFrame (which the overlay itself must leave alone).
#include "data/abilities.h"
#include "game/tick.h"
#include "screens/hover.h"
#include "screens/item_panel.h"
#include "screens/screens.h"
#include "screens/who_can_equip.h"
#include "screens_d_support.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/regions.h"
#include "shell/resources.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cw {
namespace {

using screens_d_test::blackFrames;
using screens_d_test::firstDifference;
using screens_d_test::installResources;

// Checks the game half of frame b, its left 400 by 600 pixels, for any pixel whose colour is not
// black. The alpha byte is masked off, so only the red, green and blue bits count, and anything
// drawn right of x = 400 is ignored.
bool allBlack(Window1& w, int b) {
    const QImage half = w.offg(b).image().copy(0, 0, 400, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x)
            if ((half.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

// The marks, drawn by the primitives into BaseFrame.
void arrow(Window1& w, int x, int y) { drawPictureCell(w, BaseFrame, iroiro(w), x, y, 8, 10, 17, 32, 8, 10); }
// Uses the same 8 by 10 cell size as arrow, but its source cell in the iroiro atlas starts at x =
// 87 instead of 17. It is the arrow the finish button case expects on a light grey fill.
void lightArrow(Window1& w, int x, int y) { drawPictureCell(w, BaseFrame, iroiro(w), x, y, 8, 10, 87, 32, 8, 10); }
// Outlines a rectangle in red in BaseFrame, then sets the pen back to black so that later expected
// marks are not drawn in red. The cases inset it 2 pixels on every side: the 30 by 30 picture
// button at (330, 300) becomes a 26 by 26 frame at (332, 302).
void redFrame(Window1& w, int x, int y, int width, int height) {
    Picture& g = w.offg(BaseFrame);
    g.setPen(255, 0, 0);
    g.drawRect(x, y, width, height);
    g.setPen(0, 0, 0);
}
// Draws the expected item tooltip by calling gfiskill in its tooltip mode, with its corner at (x,
// y).
void tip(Window1& w, int item, int x, int y) { gfiskill(w, item, ItemModeTooltip, x, y, BaseFrame); }
// Draws the expected ability box: a 200 by 70 frame with the name and two description lines at x +
// 16, on baselines 20 pixels apart starting at y + 20.
void abilityBox(Window1& w, const std::string& name, const std::string& l1, const std::string& l2, int x, int y) {
    knwaku(w, x, y, 200, 70, 0, 0, BaseFrame);
    knstr(w, name, x + 16, y + 20, 0, BaseFrame);
    knstr(w, l1, x + 16, y + 40, 0, BaseFrame);
    knstr(w, l2, x + 16, y + 60, 0, BaseFrame);
}
// Draws the expected caption box: a 110 by 36 frame, using its inactive variant when `inactive` is
// set. Centred text sits at bx + 55, the box's middle, in `style`; other text starts at bx + 16 in
// style 0. Both use baseline by + 23. In every caption case bx is the region's x plus 10.
void caption(Window1& w, int bx, int by, bool inactive, const std::string& text, bool centred, int style = 10) {
    knwaku(w, bx, by, 110, 36, 0, inactive ? 1 : 0, BaseFrame);
    if (centred) knstr(w, text, bx + 55, by + 23, style, BaseFrame);
    else knstr(w, text, bx + 16, by + 23, 0, BaseFrame);
}

// Roster row 2: a 騎士 with a sword (2) and a spell book (187) in spell slot 1,
// who has learned ability 1 (魔法強化); row 5 a 戦士. Row 2 is party member 1.
// Bag slot 3 holds a hammer (21), found-item slot 2 an armour (61).
void setUpParty(Window1& w) {
    w.pchad(2, RosterJob) = 2;
    w.pchad(2, RosterLevel) = 1;
    w.pchad(2, EquipSlot0) = 2;
    // Spell slot 1 of row 2 holds book 187. The spells-tab cases select slot 1 to reach it.
    w.pchad(2, SpellSlot0 + 1) = 187;
    // Row 2 has learned ability 1. The learned-ability cases expect its box.
    w.pchaab(2, 1) = 1;
    w.pchad(5, RosterJob) = 1;
    w.pchad(5, RosterLevel) = 1;
    // The party order is roster row 5 first, then row 2. A PartyPanelMember of 1 therefore reaches
    // row 2's sword and book.
    w.ptd(PartySlot0) = 5;
    w.ptd(PartySlot0 + 1) = 2;
    // The third party slot is set to -1 rather than to a roster row.
    w.ptd(PartySlot0 + 2) = -1;
    // Region id 23 in the bag cell case stands for this slot, and its tooltip shows hammer 21.
    // Found-item slot 2 pairs the same way with id 52 and armour 61.
    w.pfukuro(3, BagItem) = 21;
    w.ptakara(2, FoundItem) = 61;
}

// One overlay case. The id, the rectangle and the style are passed straight to mlhan. `state` runs
// after the frames are blackened and before the region is registered. `expected` draws into
// BaseFrame the marks the overlay should leave in the shown frame.
struct Case {
    const char* what;
    int id, x, y, width, height, style;
    std::function<void(Window1&)> state;     // besides setUpParty
    std::function<void(Window1&)> expected;  // nullptr: nothing drawn
};

// The table is a function-local static, so it is built on the first call and shared by every later
// call.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"catch-all", 1, 0, 0, 400, 600, HoverNone, nullptr, nullptr},
        {"frame region", FrameRegionId, 20, 40, 200, 100, RegionDisabled, nullptr, nullptr},
        {"kind 3", 5, 20, 40, 200, 20, HoverPlain, nullptr, nullptr},
        {"kind 18", 5, 20, 40, 200, 20, 18, nullptr, nullptr},
        {"kind 19", 5, 20, 40, 200, 20, 19, nullptr, nullptr},
        {"kind 50", 5, 20, 40, 200, 20, 50, nullptr, nullptr},
        {"kind 98", 5, 20, 40, 200, 20, 98, nullptr, nullptr},
        {"text line", 5, 20, 40, 200, 20, HoverArrow, nullptr, [](Window1& w) { arrow(w, 23, 44); }},
        {"disabled text line", 5, 20, 40, 200, 20, RegionDisabled + HoverArrow, nullptr,
         [](Window1& w) { arrow(w, 23, 44); }},
        {"kind 99", 5, 20, 40, 200, 20, HoverArrowAlt, nullptr, [](Window1& w) { arrow(w, 23, 44); }},
        {"picture button", 90, 330, 300, 30, 30, HoverRedFrame, nullptr,
         [](Window1& w) { redFrame(w, 332, 302, 26, 26); }},
        {"bag cell", 23, 112, 470, 24, 24, HoverBagCell, nullptr,
         [](Window1& w) {
             // The red frame is inset 2 pixels from the 24 by 24 cell. The tooltip lands at (60,
             // 305), apart from the cell.
             redFrame(w, 114, 472, 20, 20);
             tip(w, 21, 60, 305);
         }},
        {"found-item cell", 52, 150, 200, 24, 24, HoverFoundCell, nullptr,
         [](Window1& w) {
             redFrame(w, 152, 202, 20, 20);
             tip(w, 61, 60, 305);
         }},
        {"earned achievement", 100, 4, 46, 332, 20, HoverAchievement,
         [](Window1& w) {
             w.pabflagd(0, AchievementEarned) = 1;  // achievement 0 opens ability 3, 魔法耐性
             // The information frame row comes from mlset. The achievement message is expected at
             // (16, 420), which is 16 right of and 20 below the frame's corner at (0, 400).
             w.sysd(InfoFrameRow) = mlset(w, 0, 400, 340, 50, 0);
         },
         [](Window1& w) {
             // The arrow sits 2 pixels in from the region's corner: (4, 46) becomes (6, 48).
             arrow(w, 6, 48);
             knstr(w, "「魔法耐性 LV1」を習得可能になりました", 16, 420, 0, BaseFrame);
         }},
        {"learnable ability", 101 + 5, 204, 66, 192, 20, HoverLearnAbility, nullptr,
         [](Window1& w) {
             arrow(w, 206, 68);
             // Region id 101 + 5 names ability 5. Its box takes the name and two lines from
             // datability and stands at (5, 130).
             abilityBox(w, "異常耐性", datability(w, 3, 5, 0), datability(w, 4, 5, 0), 5, 130);
         }},
        {"disabled learnable ability", 101 + 0, 204, 86, 192, 20, RegionDisabled + HoverLearnAbility, nullptr,
         [](Window1& w) {
             arrow(w, 206, 88);
             // A disabled learnable ability still gets its arrow and its box.
             abilityBox(w, "攻撃強化", "物理攻撃で与えるダメージを", "増加します", 5, 130);
         }},
        {"candidate on the spells tab", 100 + 188, 204, 86, 192, 20, HoverCandidate,
         [](Window1& w) {
             // With tab 1 and slot 1, the slot previewed is 11 + 1 + 3 × 1 = 15.
             w.verd(SheetRow) = 2;
             w.verd(SheetTab) = 1;
             w.verd(SheetSlot) = 1;
         },
         [](Window1& w) {
             arrow(w, 207, 90);
             // Only the tooltip of item 188 (id 100 + 188) is expected, with no statistics lines
             // beside it.
             tip(w, 188, 5, 130);  // a spell book changes no statistic: no preview
         }},
        {"equipment slot with an item", 60, 4, 237, 192, 20, HoverSheetSlot,
         [](Window1& w) { w.verd(SheetRow) = 2; },
         [](Window1& w) {
             // Id 60 picks slot 0 of the sheet's current tab. On tab 0 that slot holds sword 2, so
             // its tooltip is shown.
             arrow(w, 7, 241);
             tip(w, 2, 5, 130);
         }},
        {"empty equipment slot", 61, 4, 257, 192, 20, HoverSheetSlot,
         [](Window1& w) { w.verd(SheetRow) = 2; }, [](Window1& w) { arrow(w, 7, 261); }},
        {"spell slot with a book", 61, 4, 257, 192, 20, HoverSheetSlot,
         [](Window1& w) {
             w.verd(SheetRow) = 2;
             w.verd(SheetTab) = 1;
         },
         [](Window1& w) {
             // Id 61 on tab 1 reaches spell slot 1, which holds book 187. On tab 0 the same id
             // reaches the empty armour slot and draws only the arrow.
             arrow(w, 7, 261);
             tip(w, 187, 5, 130);
         }},
        {"learn heading of the abilities tab", 60, 4, 237, 192, 20, HoverSheetAbility,
         [](Window1& w) {
             w.verd(SheetRow) = 2;
             w.verd(SheetTab) = 2;
         },
         [](Window1& w) { arrow(w, 6, 239); }},
        {"learned ability of the abilities tab", 61, 4, 257, 192, 20, HoverSheetAbility,
         [](Window1& w) {
             w.verd(SheetRow) = 2;
             w.verd(SheetTab) = 2;
         },
         [](Window1& w) {
             arrow(w, 6, 259);
             // Row 2's learned ability 1 is shown in the same box the learnable abilities use.
             abilityBox(w, "魔法強化", datability(w, 3, 1, 0), datability(w, 4, 1, 0), 5, 130);
         }},
        {"unequip line of an empty slot's sheet", 2, 204, 66, 192, 20, HoverUnequip,
         [](Window1& w) {
             w.verd(SheetRow) = 2;
             // With the armour slot empty, taking it off changes nothing, so only the arrow is
             // expected.
             w.verd(SheetSlot) = 1;  // the armour slot is empty: nothing changes
         },
         [](Window1& w) { arrow(w, 207, 70); }},
        {"other member's card header", 7, 133, 427, 130, 22, HoverCardHeader, nullptr,
         [](Window1& w) { arrow(w, 137, 433); }},
        {"item line of a consumable", 100 + 301, 24, 56, 372, 20, HoverEquipLine,
         [](Window1& w) { gfsoubimb(w, 50, 280); },
         [](Window1& w) { arrow(w, 28, 62); }},
        {"tab", 41, 60, 212, 55, 22, HoverTab, nullptr, [](Window1& w) { arrow(w, 68, 218); }},
        {"party panel slot with an item", 1030, 201, 471, 192, 20, HoverPanelSlot,
         [](Window1& w) { w.ddd(PartyPanelMember) = 1; },
         [](Window1& w) {
             arrow(w, 204, 475);
             // Id 1030 picks slot 0 of party member 1, which is roster row 2. The tooltip stands
             // at (5, 518), below the 130 used by the sheet.
             tip(w, 2, 5, 518);
         }},
        {"party panel spell slot with a book", 1031, 201, 491, 192, 20, HoverPanelSlot,
         [](Window1& w) {
             w.ddd(PartyPanelMember) = 1;
             w.ddd(PartyPanelTab) = 1;
         },
         [](Window1& w) {
             arrow(w, 204, 495);
             tip(w, 187, 5, 518);
         }},
        {"party panel empty slot", 1031, 201, 491, 192, 20, HoverPanelSlot,
         [](Window1& w) { w.ddd(PartyPanelMember) = 1; }, [](Window1& w) { arrow(w, 204, 495); }},
        {"party panel ability", 1030, 201, 471, 192, 20, HoverPanelAbility,
         [](Window1& w) {
             w.ddd(PartyPanelMember) = 1;
             w.ddd(PartyPanelTab) = 2;
         },
         [](Window1& w) {
             arrow(w, 204, 475);
             // On tab 2, id 1030 shows row 2's learned ability 1 in the box at (5, 518).
             abilityBox(w, "魔法強化", datability(w, 3, 1, 0), datability(w, 4, 1, 0), 5, 518);
         }},
        {"finish button on a light frame", 9, 250, 330, 100, 20, HoverFinish,
         [](Window1& w) { knnuri(w, 240, 320, 120, 40, BaseFrame, FillLightGrey); },
         [](Window1& w) { lightArrow(w, 253, 334); }},
        {"free roster card", 100, 5, 40, 130, 102, HoverCreateCaption, nullptr,
         [](Window1& w) { caption(w, 15, 80, false, "◇キャラ作成", false); }},
        {"upper half of a roster card", 100, 140, 40, 130, 51, HoverRosterUpper, nullptr,
         [](Window1& w) { caption(w, 150, 48, false, "†装備／＠能力", false); }},
        {"lower half, party has room", 200, 140, 91, 130, 51, HoverToParty, nullptr,
         [](Window1& w) { caption(w, 150, 99, false, "↓パーティへ", false); }},
        {"lower half, party full", 200, 140, 91, 130, 51, RegionDisabled + HoverPartyFull, nullptr,
         [](Window1& w) { caption(w, 150, 99, true, "× ３名まで", false); }},
        {"deletable card", 100, 275, 142, 130, 102, HoverDeletable, nullptr,
         [](Window1& w) { caption(w, 285, 202, false, "▲キャラ削除", false); }},
        {"leave the party", 300, 133, 489, 130, 90, HoverLeaveParty, nullptr,
         [](Window1& w) { caption(w, 143, 504, false, "↑外す", true); }},
        {"member card, upper part", 300, 0, 400, 130, 89, HoverMemberUpper, nullptr,
         [](Window1& w) { caption(w, 10, 439, false, "†装備／＠能力", false); }},
        {"member card in the cave, upper part", 300, 266, 400, 130, 89, HoverCaveMember, nullptr,
         [](Window1& w) {
             caption(w, 276, 439, false, "＠能力", true);
             // This cave caption comes with an arrow at (270, 406), which is the region's corner
             // plus (4, 6).
             arrow(w, 270, 406);
         }},
        {"member card in the cave, spells", 310, 133, 489, 130, 90, HoverCaveSpell, nullptr,
         [](Window1& w) { caption(w, 143, 504, false, "○魔法", true, 10); }},
        {"member card in the cave, no spells", 310, 133, 489, 130, 90, RegionDisabled + HoverCaveSpell, nullptr,
         [](Window1& w) { caption(w, 143, 504, true, "○魔法", true, 11); }},
        {"expanded party panel body", 1000, 195, 440, 200, 160, HoverClosePanel,
         [](Window1& w) { w.ddd(PartyPanelMember) = 2; },
         [](Window1& w) {
             caption(w, 0, 530, false, "■閉じる", true);
             arrow(w, 271, 427);
         }},
        {"card that may not be deleted", 100, 5, 40, 130, 102, RegionDisabled + HoverNotDeletable, nullptr,
         [](Window1& w) { caption(w, 15, 100, true, "×削除不可", true); }},
        {"kind 31", 5, 50, 60, 100, 100, 31, nullptr,
         [](Window1& w) { knwaku(w, 60, 120, 110, 36, 0, 0, BaseFrame); }},
        {"kind 149, disabled", 5, 50, 60, 100, 100, RegionDisabled + 49, nullptr,
         [](Window1& w) { knwaku(w, 60, 120, 110, 36, 0, 1, BaseFrame); }},
    };
    // Returns the table built on the first call.
    return table;
}

TEST(ScreensDOverlay, EveryHoverKindDrawsItsMarksInPlace) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        test::GameFixture f;
        installResources(f);
        Window1& w = f.game();
        // Without the atlas, every arrow would be drawn from nothing and the arrow cases would
        // compare nothing.
        ASSERT_NE(iroiro(w), nullptr) << "the frame atlas was not rendered";
        setUpParty(w);
        mlcls(w, 0);
        blackFrames(w);
        if (c.state) c.state(w);  // may paint into BaseFrame: the tick copies it over
        // mlget gives the next free row of the table, and mlhan fills that row. `row` is therefore
        // the new region's row.
        const int row = mlget(w);
        mlhan(w, c.id, c.x, c.y, c.width, c.height, c.style, -1);
        // The tick copies BaseFrame over the shown frame, so this copy makes both equal first. Any
        // difference found afterwards comes from the overlay alone.
        w.offg(ShownFrame).drawPicture(w.offg(BaseFrame), 0, 0, 400, 600, 0, 0, 400, 600);
        const QImage base = w.offg(BaseFrame).image().copy();

        // The preview cases may change row 2's equipment while they measure the change, so row 2
        // is recorded before the overlay runs.
        const std::vector<i32> roster(&w.pchad(2, 0), &w.pchad(2, 0) + 50);
        syswri(w, row);

        EXPECT_TRUE(w.offg(BaseFrame).image() == base) << "the overlay draws only into the shown frame";
        EXPECT_EQ(std::vector<i32>(&w.pchad(2, 0), &w.pchad(2, 0) + 50), roster) << "the roster is unchanged";
        const QColor pen = w.offg(ShownFrame).pen();
        EXPECT_EQ(pen, QColor(0, 0, 0)) << "the shown frame's pen is black again";
        if (!c.expected) {
            EXPECT_EQ(firstDifference(w), "") << "nothing is drawn";
            continue;
        }
        // Requiring some difference first stops a case from passing when the overlay draws nothing
        // and the expected marks happen to match that.
        EXPECT_NE(firstDifference(w), "") << "something is drawn";
        // The expected marks go into BaseFrame, so the two frames match only if the overlay drew
        // exactly these marks.
        c.expected(w);
        EXPECT_EQ(firstDifference(w), "");
    }
}

TEST(ScreensDOverlay, RowsOutsideTheTableDrawNothing) {
    test::GameFixture f;
    installResources(f);
    Window1& w = f.game();
    mlcls(w, 0);
    mlhan(w, 5, 20, 40, 200, 20, HoverArrow, -1);
    // The table has rows 0 to 99. These rows lie below it or above it, and each must leave the
    // game half black.
    for (int row : {-1, 100, -100, 1000}) {
        blackFrames(w);
        syswri(w, row);
        EXPECT_TRUE(allBlack(w, ShownFrame)) << row;
    }
}

// The statistics preview of a candidate and of "装備を外す" sits beside the
// sheet's six statistics lines; the selected slot is 11 + SheetSlot + 3 x SheetTab.
TEST(ScreensDOverlay, CandidateAndUnequipLinesPreviewTheSelectedSlot) {
    test::GameFixture f;
    installResources(f);
    Window1& w = f.game();
    setUpParty(w);
    // The candidate (81 → 101) should then show defence 2 − 5 = −3 and magic 7 − 3 = +4.
    w.pchad(2, EquipSlot0 + 1) = 81;  // 布帷子: defence 5, magic 3
    w.verd(SheetRow) = 2;
    w.verd(SheetSlot) = 1;
    // The slot previewed is 11 + 1 + 3 × 0 = 12, the armour slot.
    w.verd(SheetTab) = 0;
    mlcls(w, 0);
    const int candidate = mlget(w);
    mlhan(w, 100 + 101, 204, 86, 192, 20, HoverCandidate, 1001);  // 肩かけ: defence 2, magic 7
    const int unequip = mlget(w);
    mlhan(w, 2, 204, 66, 192, 20, HoverUnequip, 1000);

    blackFrames(w);
    syswri(w, candidate);
    arrow(w, 207, 90);
    tip(w, 101, 5, 130);
    // The statistic lines sit at 25 + 20 × stat, so defence (stat 3) is at 85 and magic (stat 4)
    // at 105. Losses use style 25 and gains style 24.
    knstr(w, "-3", 185, 85, 25, BaseFrame);
    knstr(w, "+4", 185, 105, 24, BaseFrame);
    EXPECT_EQ(firstDifference(w), "");
    // The preview must put the armour back after measuring it.
    EXPECT_EQ(w.pchad(2, EquipSlot0 + 1), 81);

    blackFrames(w);
    syswri(w, unequip);
    arrow(w, 207, 70);
    knstr(w, "-5", 185, 85, 25, BaseFrame);
    knstr(w, "-3", 185, 105, 25, BaseFrame);
    EXPECT_EQ(firstDifference(w), "") << "no tooltip, the loss of each bonus in red";
    EXPECT_EQ(w.pchad(2, EquipSlot0 + 1), 81);
}

// Kind 13 places its marks against the information frame, wherever that is,
// 12 pixels before each name on the name's baseline; free rows stay blank.
TEST(ScreensDOverlay, WhoCanEquipMarksStandBeforeTheNamesOfTheInformationFrame) {
    for (const auto& [bx, by] : {std::pair{50, 280}, std::pair{20, 300}}) {
        SCOPED_TRACE(bx);
        test::GameFixture f;
        installResources(f);
        Window1& w = f.game();
        const int jobs[9] = {1, 0, 3, 0, 2, 0, 0, 0, 5};  // 戦士, 魔導士, 騎士, 暗殺者 with gaps
        for (int r = 0; r < 9; ++r) {
            w.pchad(r, RosterJob) = jobs[r];
            w.pchad(r, RosterLevel) = 1;
            // Rows whose job is 0 also get names. The expected drawing has no mark for them, so
            // they must stay blank.
            w.pchat(r, 0) = "名" + std::to_string(r);
        }
        mlcls(w, 0);
        blackFrames(w);
        gfsoubimb(w, bx, by);
        const int line = mlget(w);
        mlhan(w, 100 + 2, 24, 56, 372, 20, HoverEquipLine, 4);  // 穿刃剣, category 1 (剣)
        // The shown frame starts equal to BaseFrame, which now holds the box painted by gfsoubimb.
        w.offg(ShownFrame).drawPicture(w.offg(BaseFrame), 0, 0, 400, 600, 0, 0, 400, 600);

        syswri(w, line);
        arrow(w, 28, 62);
        // Row r's mark at (fx + 8 + 100 (r mod 3), fy + 20 + 20 (r div 3)).
        knstr(w, "○", bx + 8, by + 20, 0, BaseFrame);     // row 0 戦士
        knstr(w, "Ｘ", bx + 208, by + 20, 0, BaseFrame);   // row 2 魔導士
        knstr(w, "○", bx + 108, by + 40, 0, BaseFrame);   // row 4 騎士
        // Row 8: 8 mod 3 = 2 and 8 div 3 = 2, so the mark is at (bx + 8 + 200, by + 20 + 40).
        knstr(w, "○", bx + 208, by + 60, 0, BaseFrame);   // row 8 暗殺者
        EXPECT_EQ(firstDifference(w), "");
    }
}

// Which adventurer may equip what: the job's permissions, or a learned ability
// that opens the category.
TEST(ScreensDOverlay, WhoCanEquipFollowsJobAndLearnedAbilities) {
    struct Item { int item; const char* marks; };  // marks of jobs 1..5 in rows 0..4, then a 僧侶 with 剣術
    const Item items[] = {
        {2, "○○ＸＸ○○"},     // 剣
        {21, "Ｘ○○Ｘ○Ｘ"},   // 鎚
        {61, "○○Ｘ○Ｘ○"},   // 鎧
        {141, "○○Ｘ○Ｘ○"},  // 盾
        {187, "Ｘ○Ｘ○Ｘ○"},  // 神術
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.item);
        test::GameFixture f;
        installResources(f);
        Window1& w = f.game();
        for (int r = 0; r < 6; ++r) {
            // Rows 0 to 4 take jobs 1 to 5. Row 5 takes job 4 again and differs from row 3 only by
            // the ability set below.
            w.pchad(r, RosterJob) = r < 5 ? r + 1 : 4;
            w.pchad(r, RosterLevel) = 1;
        }
        w.pchaab(5, 14) = 1;  // the ability that opens category 1
        mlcls(w, 0);
        blackFrames(w);
        gfsoubimb(w, 50, 280);
        const int line = mlget(w);
        mlhan(w, 100 + it.item, 24, 56, 372, 20, HoverEquipLine, 4);
        w.offg(ShownFrame).drawPicture(w.offg(BaseFrame), 0, 0, 400, 600, 0, 0, 400, 600);
        syswri(w, line);
        arrow(w, 28, 62);
        const std::string marks = it.marks;
        // Each mark is one full-width character of three bytes in UTF-8, so substr(3r, 3) picks
        // row r's mark. It is drawn at 58 + 100 (r mod 3), which is the frame's x of 50 plus 8.
        for (int r = 0; r < 6; ++r)
            knstr(w, marks.substr(3 * r, 3), 58 + 100 * (r % 3), 300 + 20 * (r / 3), 0, BaseFrame);
        EXPECT_EQ(firstDifference(w), "");
    }
}

// In the tick: the overlay follows the pointer, and the focused row in
// keyboard-focus mode until the pointer moves inside the game half.
TEST(ScreensDOverlay, TickMarksThePointedRegionOrTheFocusedOne) {
    test::GameFixture f;
    installResources(f);
    Window1& w = f.game();
    w.ver(ScreenCode) = ScreenTown;
    // The redraw request is cleared before the tick is run.
    w.ddd(RedrawRequest) = 0;
    mlcls(w, 0);
    const int first = mlget(w);
    mlhan(w, 5, 20, 40, 200, 20, HoverArrow, 1);
    const int second = mlget(w);
    mlhan(w, 6, 20, 60, 200, 20, HoverArrow, 2);
    // Both halves are filled black, including the part right of x = 400 where the pointer is moved
    // later.
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
    const QImage base = w.offg(BaseFrame).image().copy();
    // The arrow is drawn into BaseFrame only long enough to compare, and then the snapshot is put
    // back. The next tick copies BaseFrame into the shown frame, so an expected mark left behind
    // would look as if the overlay had drawn it.
    auto shownArrowAt = [&](int ax, int ay) {
        w.offg(BaseFrame).image() = base;
        arrow(w, ax, ay);
        const std::string d = firstDifference(w);
        w.offg(BaseFrame).image() = base;
        return d;
    };

    // (100, 70) lies inside the second region, which spans x 20 to 220 and y 60 to 80.
    f.pointer.p = QPoint(100, 70);
    timer1Action(w);
    EXPECT_EQ(w.sysd(FocusRow), second);
    // The arrow is the region's corner (20, 60) plus (3, 4).
    EXPECT_EQ(shownArrowAt(23, 64), "");

    w.sysd(KeyFocusMode) = 1;
    w.sysd(FocusRow) = first;
    // The recorded key-mode pointer equals the current pointer, so the pointer has not moved and
    // the focus row keeps the mark.
    w.sysd(KeyPointerX) = 100;
    w.sysd(KeyPointerY) = 70;
    timer1Action(w);
    EXPECT_EQ(shownArrowAt(23, 44), "") << "the focus, not the pointer";

    // x = 600 is past the 400-pixel game half, so this move does not end keyboard-focus mode.
    f.pointer.p = QPoint(600, 70);  // over the map tool: still the focus
    timer1Action(w);
    EXPECT_EQ(shownArrowAt(23, 44), "");

    // A move inside the game half ends keyboard-focus mode. The pointer is over no region here, so
    // nothing is focused.
    f.pointer.p = QPoint(100, 300);  // inside the game half, over nothing
    timer1Action(w);
    EXPECT_EQ(w.sysd(KeyFocusMode), 0);
    EXPECT_EQ(w.sysd(FocusRow), -1);
    EXPECT_TRUE(allBlack(w, ShownFrame)) << "the mark is gone";
}

}  // namespace
}  // namespace cw
