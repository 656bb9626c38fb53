// The dialog panels: their regions, key bindings, cancel rows and texts.
#include "screens_c_test_support.h"

#include "data/catalogue.h"
#include "screens/dialogs.h"
#include "screens/screens.h"

namespace cw {
namespace {

using screens_c_test::bindings;
using screens_c_test::liveRegions;
using screens_c_test::Region;
using screens_c_test::textAt;
using ScreensCDialogs = screens_c_test::PanelTest;
using R = std::vector<Region>;

constexpr int Catch = 0;  // style of a catch-all region
// Spans the whole 400 by 600 panel from the origin; the first argument is the region id and the
// second the key position, left at -1 unless a test needs the catch-all on the focus grid.
constexpr Region catchAll(int id, int key = -1) { return {id, 0, 0, 400, 600, Catch, key}; }
// Every frame these tests expect carries id 10000, style 100 and no key position, so only the
// rectangle differs from frame to frame.
constexpr Region frameOf(int x, int y, int width, int height) { return {10000, x, y, width, height, 100, -1}; }

// Callers clear the region table with mlcls first when they reuse the window, because gf2wri
// builds onto whatever is already registered.
void open(Window1& w, int dialog) {
    w.ver(DialogId) = dialog;
    gf2wri(w);
}

// ---- the dispatch and the small dialogs ---------------------------------------

TEST_F(ScreensCDialogs, NoDialogLeavesTheScreenRegionsAndKeysLive) {
    // None of these ids builds a panel: region 77 and the confirm key survive untouched, and the
    // cancel row stays 0.
    for (int dialog : {0, 5, 13, 16, 21, 94}) {
        mlcls(w, 0);
        // The arguments follow the Region field order: id, x, y, width, height, style, key
        // position.
        mlhan(w, 77, 10, 10, 50, 20, 1, 3);
        w.keycont(KeyConfirm) = 100;
        w.sysd(CancelRow) = 0;
        open(w, dialog);
        EXPECT_EQ(liveRegions(w), (R{{77, 10, 10, 50, 20, 1, 3}})) << dialog;
        EXPECT_EQ(bindings(w), "-1 -1 -1 -1 100 -1 -1 -1 | r0") << dialog;
    }
}

TEST_F(ScreensCDialogs, EveryDialogFreesTheScreenRegionsFirst) {
    // Key position 4242 puts region 777 at column 42, row 42 of the focus grid (key = column × 100
    // + row, as in the delete test), so skhen(42, 42) returning -1 shows that its cell was wiped.
    for (int dialog : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 95, 96, 97, 98, 99}) {
        mlcls(w, 0);
        mlhan(w, 777, 0, 0, 400, 600, 1, 4242);
        w.ddd(PadRow) = 0;
        open(w, dialog);
        EXPECT_EQ(mlmigi(w, 777), -1) << dialog;
        EXPECT_EQ(w.ddd(PadRow), -1) << dialog;
        EXPECT_EQ(w.skhen(42, 42), -1) << dialog;
    }
}

// Regions, bindings and texts of the fixed little dialogs.
TEST_F(ScreensCDialogs, FixedQuestionsAndNotices) {
    // The regions are listed in registration order. Each text is checked at the exact point where
    // it is drawn.
    struct Case {
        int dialog;
        R regions;
        std::string keys;
        std::vector<std::tuple<std::string, int, int>> texts;
    };
    // These are the shared yes and no rows of the stairs and chest questions. "はい" has id 60 and
    // key 1, "いいえ" has id 1 and key 2, and the two rows sit 20 pixels apart.
    const Region yes{60, 164, 211, 72, 20, 1, 1}, no{1, 164, 231, 72, 20, 1, 2};
    // Dialogs 7 and 17 differ only in the id of their catch-all. Dialog 99 registers regions but
    // leaves every binding and the cancel row at -1, so no key reaches it.
    const Case cases[] = {
        {1, {catchAll(1), frameOf(100, 160, 200, 50), frameOf(160, 205, 80, 50), yes, no},
         "101 121 -1 -1 100 r0 r3 r0 | r0",
         {{"上の階へと続く階段がある", 116, 180}, {"登りますか？", 116, 200}, {"はい", 185, 225}, {"いいえ", 185, 245}}},
        {2, {catchAll(1), frameOf(100, 160, 200, 50), frameOf(160, 205, 80, 50), yes, no},
         "101 121 -1 -1 100 r0 r3 r0 | r0",
         {{"下の階へと続く階段がある", 116, 180}, {"降りますか？", 116, 200}}},
        {3,
         {catchAll(1), frameOf(110, 65, 180, 70), {60, 114, 91, 172, 20, 1, 1}, {1, 114, 111, 172, 20, 1, 2}},
         "101 121 -1 -1 100 r0 r2 r0 | r0",
         {{"洞窟に入りますか？", 126, 85}, {"はい", 135, 105}, {"いいえ", 135, 125}}},
        {7, {catchAll(2)}, "-1 -1 -1 -1 r0 r0 -1 -1 | r0", {{"一行目", 26, 245}, {"五行目", 26, 325}}},
        {10, {catchAll(1), frameOf(100, 160, 200, 50), frameOf(160, 205, 80, 50), yes, no},
         "101 121 141 161 100 r0 r3 r3 | r0",
         {{"宝箱を発見した！", 116, 180}, {"開けますか？", 116, 200}, {"はい", 185, 225}}},
        {17, {catchAll(1)}, "-1 -1 -1 -1 r0 r0 -1 -1 | r0", {{"一行目", 26, 245}, {"五行目", 26, 325}}},
        {19,
         {catchAll(1), frameOf(10, 225, 380, 110), {2, 14, 251, 372, 20, 1, 0}, {1, 14, 271, 372, 20, 1, 1}},
         "101 121 141 161 100 r0 r2 r3 | r0",
         {{"地上に帰還出来るゲートだ！", 26, 245}, {"帰還する", 35, 265}, {"キャンセル", 35, 285}}},
        {99, {catchAll(1), frameOf(50, 150, 200, 70)}, "-1 -1 -1 -1 -1 -1 -1 -1 | -1",
         {{"saveフォルダがない！？", 66, 190}}},
    };
    // Each pass repaints the base so textAt sees only this dialog's drawing. mess(0) and mess(4)
    // become the first and fifth lines of dialogs 7 and 17, and NoticeText feeds dialog 99.
    for (const Case& c : cases) {
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        w.mess(0) = "一行目";
        w.mess(4) = "五行目";
        w.gomi(NoticeText) = "saveフォルダがない！？";
        w.ddd(ChestGrade) = 1;
        open(w, c.dialog);
        EXPECT_EQ(liveRegions(w), c.regions) << c.dialog;
        EXPECT_EQ(bindings(w), c.keys) << c.dialog;
        for (const auto& [text, x, y] : c.texts) EXPECT_TRUE(textAt(w, text, x, y)) << c.dialog;
    }
}

// With no focus, Down goes first to "はい" (id 60) and then to key 2. From FocusRow -1, Up lands on
// row 0, the catch-all. Escape then activates row 0, the cancel row.
TEST_F(ScreensCDialogs, StairsKeysFocusYesGoingDownAndTheCatchAllGoingUp) {
    open(w, DlgStairsUp);
    tap(Key::Down);
    EXPECT_EQ(focusedId(), 60);
    tap(Key::Down);
    EXPECT_EQ(focusedKey(), 2);  // "いいえ"
    w.sysd(FocusRow) = -1;
    tap(Key::Up);
    EXPECT_EQ(w.sysd(FocusRow), 0);  // the catch-all region
    tap(Key::Left);                  // left and right are not bound here
    tap(Key::Right);
    EXPECT_EQ(w.sysd(FocusRow), 0);
    EXPECT_TRUE(activated.empty());
    tap(Key::Escape);
    EXPECT_EQ(activated, (std::vector<int>{0}));
}

// The bubble's x is the slot times 16.5 with the fraction dropped: slot 1 gives 16.5, so 16, and
// slot 15 gives 247.5, so 247.
TEST_F(ScreensCDialogs, ReturnByItemBubbleFollowsTheBagSlot) {
    struct Case { int slot, frameX; };
    for (const Case c : {Case{0, 0}, Case{1, 16}, Case{15, 247}}) {
        mlcls(w, 0);
        w.ddd(PendingItemSlot) = c.slot;
        open(w, DlgReturnByItem);
        // Both rows are inset 4 pixels from the frame. The text starts 16 pixels in.
        EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(c.frameX, 295, 150, 70),
                                     {2, c.frameX + 4, 321, 142, 20, 1, 0},
                                     {1, c.frameX + 4, 341, 142, 20, 1, 1}}))
            << c.slot;
        EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r3 | r0");
        EXPECT_TRUE(textAt(w, "地上に帰還出来ます", c.frameX + 16, 315));
    }
}

// ---- character creation ------------------------------------------------------------

TEST_F(ScreensCDialogs, CreationRegionsKeysAndTheChosenJob) {
    // The portrait number set here is not checked below. The name and the chosen job are.
    w.gomi(EditName) = "ユウ";
    w.ddd(CreatePortrait) = 19;
    w.ddd(CreateJob) = 3;
    open(w, DlgCreate);
    // The arrows 61 and 62 share row 2, in columns 0 and 1. "名前変更" (60) is key 0, "作成" (63) is key
    // 11 and "取り消し" (98) is key 111.
    R expected{frameOf(50, 40, 300, 300),    {61, 120, 100, 40, 40, 2, 2},  {62, 260, 100, 40, 40, 2, 102},
               frameOf(245, 45, 100, 30),    {60, 249, 51, 92, 20, 1, 0},   frameOf(50, 330, 100, 30),
               {63, 54, 336, 92, 20, 1, 11}, frameOf(250, 330, 100, 30),    {98, 254, 336, 92, 20, 1, 111},
               frameOf(60, 190, 100, 130)};
    // Job j has id 9 + j, y 196 + 20j and key j + 3. For j = 1 that gives id 10, y 216 and key 4,
    // and for j = 5 it gives id 14, y 296 and key 8.
    for (int j = 1; j <= 5; ++j) expected.push_back({9 + j, 64, 196 + 20 * j, 92, 20, 1, j + 3});
    expected.push_back(frameOf(160, 190, 180, 130));
    EXPECT_EQ(liveRegions(w), expected);
    // No cancel: neither the cancel key nor a contextual click does anything.
    EXPECT_EQ(bindings(w), "101 121 141 161 100 -1 r4 r8 | -1");

    EXPECT_TRUE(textAt(w, "名前：ユウ", 66, 60));
    EXPECT_TRUE(textAt(w, "《職業選択》", 76, 210));
    // CreateJob 3 is drawn in 【】 on the middle line, y 270. The other jobs are padded with
    // full-width spaces.
    EXPECT_TRUE(textAt(w, "　戦士　", 85, 230));
    EXPECT_TRUE(textAt(w, "【魔導士】", 85, 270));
    EXPECT_TRUE(textAt(w, "　暗殺者　", 85, 310));
    EXPECT_TRUE(textAt(w, "強力な攻撃魔法を操る職業", 176, 210));
    EXPECT_TRUE(textAt(w, "名前変更", 270, 65));
    EXPECT_TRUE(textAt(w, "作成", 75, 350));
    EXPECT_TRUE(textAt(w, "取り消し", 275, 350));
}

TEST_F(ScreensCDialogs, CreationFocusWalk) {
    open(w, DlgCreate);
    std::vector<int> downs;
    for (int i = 0; i < 10; ++i) {
        tap(Key::Down);
        downs.push_back(focusedId());
    }
    // Down walks column 0 in row order (0, 2, 4 to 8, then 11) and wraps back to row 0.
    EXPECT_EQ(downs, (std::vector<int>{60, 61, 10, 11, 12, 13, 14, 63, 60, 61}));
    tap(Key::Right);
    // From 61 (column 0, row 2), Right moves to 62 (key 102, column 1, row 2).
    EXPECT_EQ(focusedId(), 62);
    tap(Key::Down);  // from the right-hand column the walk goes on in column 0
    EXPECT_EQ(focusedId(), 10);
    w.sysd(FocusRow) = -1;
    tap(Key::Left);
    // With no focus, Left lands on "取り消し", key 111.
    EXPECT_EQ(focusedId(), 98);
    tap(Key::Escape);
    // The cancel row is -1, so Escape activates nothing.
    EXPECT_TRUE(activated.empty());
}

// ---- return report -------------------------------------------------------------------

TEST_F(ScreensCDialogs, ReturnReportOffersAppraisalWhileAFindIsLeft) {
    // BagLastIndex bounds the scan for finds. The slot-15 case proves the last index is included.
    w.ptd(BagLastIndex) = 15;
    struct Case { int slot, item, id; const char* caption; };
    // Items 501 and 502 count as finds and switch the catch-all to id 2 with the appraisal
    // caption. Item 301, or an empty bag, keeps id 3 and "帰還完了".
    const Case cases[] = {{-1, 0, 3, "帰還完了"},
                          {0, 301, 3, "帰還完了"},        // a consumable is no find
                          {15, 501, 2, "財宝を鑑定する"},  // the scan reaches the last slot
                          {4, 502, 2, "財宝を鑑定する"}};
    for (const Case& c : cases) {
        // All 20 bag slots are cleared so that only the case's item is in the bag.
        for (int i = 0; i < 20; ++i) w.pfukuro(i, BagItem) = 0;
        if (c.slot >= 0) w.pfukuro(c.slot, BagItem) = c.item;
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        w.mess(1) = "中身は「食パン」だった！";
        open(w, DlgReturnReport);
        EXPECT_EQ(liveRegions(w), (R{catchAll(c.id)})) << c.slot;
        EXPECT_EQ(bindings(w), "-1 -1 -1 -1 r0 r0 -1 -1 | r0");
        EXPECT_TRUE(textAt(w, c.caption, 136, 355)) << c.slot;
        EXPECT_TRUE(textAt(w, "無事、帰還する事が出来ました", 36, 215));
        EXPECT_TRUE(textAt(w, "中身は「食パン」だった！", 26, 265));
    }
}

// ---- item and spell targets ------------------------------------------------------

TEST_F(ScreensCDialogs, ItemTargetListsTheGroupOfTheItemsEffect) {
    // The first argument is the combat slot. Slots 0 to 2 here are party members and 11 and 14 are
    // monsters. A third argument of 0 marks the combatant as fallen, and each target line takes id
    // 100 + slot.
    combatant(0, 1, 20, "アレン");
    combatant(2, 3, 0, "ミリア");  // fallen
    combatant(11, 50, 30, "スライムA");
    combatant(14, 50, 0, "スライムB");  // fallen monster
    w.ddd(PendingItemSlot) = 2;
    const int x = 33, y = 235;  // frame x = trunc(16.5 x 2)
    struct Case { int item; R lines; };
    // Each item selects one group, so exactly one line is listed: 100 for アレン, 102 for the fallen
    // ミリア and 111 for スライムA.
    const Case cases[] = {
        {301, {{100, x + 4, y + 6, 142, 20, 1, 1}}},    // bread: living members
        {381, {{102, x + 4, y + 6, 142, 20, 1, 1}}},    // revival: fallen members
        {341, {{111, x + 4, y + 6, 142, 20, 1, 1}}},    // a fire ring: living monsters
    };
    for (const Case& c : cases) {
        w.pfukuro(2, BagItem) = c.item;
        mlcls(w, 0);
        open(w, DlgItemTarget);
        R expected{catchAll(1), frameOf(x, y, 150, 130)};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        // "キャンセル" stays at y 341 with key 10, whatever the number of target lines.
        expected.push_back({1, x + 4, 341, 142, 20, 1, 10});
        EXPECT_EQ(liveRegions(w), expected) << c.item;
        EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0") << c.item;
    }
    EXPECT_TRUE(textAt(w, "スライムA", x + 25, 255));
    EXPECT_TRUE(textAt(w, "キャンセル", x + 25, 355));
}

TEST_F(ScreensCDialogs, NobodyFallenLeavesOnlyCancel) {
    combatant(0, 1, 20, "アレン");
    w.pfukuro(0, BagItem) = 381;
    w.ddd(PendingItemSlot) = 0;
    // Slot 0 gives the frame x 0. The revival item finds no fallen member, so only the cancel row
    // is registered and "死亡者なし" is drawn where the first name would go.
    open(w, DlgItemTarget);
    EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(0, 235, 150, 130), {1, 4, 341, 142, 20, 1, 10}}));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");  // first focus on "キャンセル"
    EXPECT_TRUE(textAt(w, "死亡者なし", 25, 255));

    mlcls(w, 0);
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    w.ddd(SpellCaster) = 2;
    w.ddd(PendingSpell) = 14;  // ソセイ: one fallen ally
    open(w, DlgSpellTarget);
    // The spell target frame's x is 124 × caster + 1, so caster 2 gives 249. The extra 30-pixel
    // header frame shifts the cancel row to index 3, hence r3.
    EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(249, 260, 150, 30), frameOf(249, 290, 150, 130),
                                 {1, 253, 396, 142, 20, 1, 10}}));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r3 r3 | r0");
    EXPECT_TRUE(textAt(w, "ソセイ", 274, 280));
    EXPECT_TRUE(textAt(w, "死亡者なし", 274, 310));
}

TEST_F(ScreensCDialogs, SpellTargetListsLivingMembersWithoutGaps) {
    combatant(0, 1, 20, "アレン");
    combatant(2, 4, 5, "ミリア");
    w.ddd(SpellCaster) = 0;
    w.ddd(PendingSpell) = 11;  // カイユ
    open(w, DlgSpellTarget);
    // ミリア in slot 2 follows アレン directly at y 316. Slot 1 is skipped without leaving an empty
    // line.
    EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(1, 260, 150, 30), frameOf(1, 290, 150, 130),
                                 {100, 5, 296, 142, 20, 1, 1}, {102, 5, 316, 142, 20, 1, 2},
                                 {1, 5, 396, 142, 20, 1, 10}}));
    EXPECT_TRUE(textAt(w, "ミリア", 26, 330));
    // From the last target down reaches "キャンセル", and on round to the first.
    tap(Key::Down);
    EXPECT_EQ(focusedId(), 100);
    tap(Key::Down);
    tap(Key::Down);
    EXPECT_EQ(focusedKey(), 10);
    tap(Key::Down);
    EXPECT_EQ(focusedId(), 100);
}

TEST_F(ScreensCDialogs, MoreThanFiveTargetsRunOnBelowTheFrame) {
    // The ten monsters get ids 110 to 119. Target lines run from y 241 in steps of 20, so the
    // tenth sits at 241 + 9 × 20 = 421, below the 130-pixel frame.
    for (int s = 10; s <= 19; ++s) combatant(s, 50, 10, "M" + std::to_string(s));
    w.pfukuro(0, BagItem) = 341;
    w.ddd(PendingItemSlot) = 0;
    open(w, DlgItemTarget);
    // The tenth target's focus cell goes to "キャンセル", registered after it.
    EXPECT_EQ(w.mln(w.skhen(0, 10), RegionId), 1);
    EXPECT_EQ(w.mln(mlmigi(w, 119), RegionY), 421);
    // The sixth target, id 115, carries key 6. Keys simply follow the line number.
    EXPECT_EQ(w.mln(mlmigi(w, 115), KeyPos), 6);
}

// ---- chest, found items, discard -------------------------------------------------

TEST_F(ScreensCDialogs, FoundItemsGridKeysAndBag) {
    w.ptd(LootLastIndex) = 29;
    w.ptd(BagLastIndex) = 15;
    w.ptakara(0, FoundItem) = 301;
    w.ptakara(29, FoundItem) = 302;
    w.pfukuro(0, BagItem) = 303;
    w.pfukuro(1, BagItem) = 304;
    open(w, DlgFoundItems);
    const R regions = liveRegions(w);
    // Found slot i has id 50 + i at x 80 + 24(i % 10) and y 232 + 24(i / 10), with key (i % 10) ×
    // 100 + 1 + i / 10. Slot 29 therefore gives (296, 280) and key 903. Bag slot i has id 20 + i
    // at x 8 + 24i with key i × 100 + 51.
    EXPECT_EQ(regions, (R{{2, 154, 310, 92, 20, 17, 5},
                          {50, 80, 232, 24, 24, 5, 1},
                          {79, 296, 280, 24, 24, 5, 903},
                          {20, 8, 378, 24, 24, 4, 51},
                          {21, 32, 378, 24, 24, 4, 151}}));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r1 r1 | r0");
    EXPECT_TRUE(textAt(w, "発見したアイテム", 200, 222, 16));
    EXPECT_TRUE(textAt(w, "終了する", 175, 324, 6));
    // Grid cells can hold the FocusSlide and FocusReset markers instead of a region row.
    EXPECT_EQ(w.skhen(5, 2), FocusSlide);
    EXPECT_EQ(w.skhen(42, 4), FocusReset);

    // Walk: first item, down through the empty rows to "終了する", the bag, and round.
    std::vector<int> downs;
    for (int i = 0; i < 4; ++i) {
        tap(Key::Down);
        downs.push_back(focusedId());
    }
    // Down goes from the first find past the empty rows 2 and 3 to "終了する" (row 5), then to the bag
    // row 51, then back round.
    EXPECT_EQ(downs, (std::vector<int>{50, 2, 20, 50}));
    tap(Key::Right);  // past the empty slots of row 1 to the next place in the row
    EXPECT_EQ(focusedId(), 50);
}

TEST_F(ScreensCDialogs, EmptyFoundItemsFocusAndCancelGoToFinish) {
    w.ptd(LootLastIndex) = 29;
    open(w, DlgFoundItems);
    // With nothing found or held, only "終了する" is registered, and it serves as the first focus and
    // the cancel row.
    EXPECT_EQ(liveRegions(w), (R{{2, 154, 310, 92, 20, 17, 5}}));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r0 r0 | r0");
}

TEST_F(ScreensCDialogs, FoundItemsFocusRepairMovesToTheNearestPlace) {
    w.ptd(LootLastIndex) = 29;
    w.ptd(BagLastIndex) = 15;
    struct Case { std::vector<int> found, bag; int pending, repaired; };
    // Pending keys are column × 100 + row. 201 is found slot 2, and 102 is slot 11; when that slot
    // is empty the focus falls back to 901, which is slot 9 at the end of row 1.
    const Case cases[] = {
        {{0, 1, 2}, {}, 201, 201},      // still occupied
        {{0, 1}, {}, 201, 101},         // the last of the row was taken: one back
        {{0, 9}, {}, 102, 901},         // row start: end of the row above
        {{}, {}, 1, 5},                 // an empty grid hands the focus to "終了する"
        {{}, {0, 1}, 251, 151},         // bag: one back
        {{0}, {}, 51, 1},               // an empty bag: to the first found item
        {{}, {}, -1, -1},               // nothing pending
        {{}, {}, 5, 5},                 // "終了する" itself
    };
    for (const Case& c : cases) {
        // All 30 find slots and 20 bag slots are cleared so that no earlier case leaks into the
        // next.
        for (int i = 0; i < 30; ++i) w.ptakara(i, FoundItem) = 0;
        for (int i = 0; i < 20; ++i) w.pfukuro(i, BagItem) = 0;
        for (int i : c.found) w.ptakara(i, FoundItem) = 301;
        for (int i : c.bag) w.pfukuro(i, BagItem) = 301;
        mlcls(w, 0);
        w.ddd(FocusKeyPos) = c.pending;
        open(w, DlgFoundItems);
        // The repair rewrites FocusKeyPos during gf2wri, before any key is pressed.
        EXPECT_EQ(w.ddd(FocusKeyPos), c.repaired) << c.pending;
    }
}

TEST_F(ScreensCDialogs, DiscardQuestionOverTheFoundItems) {
    w.ptd(LootLastIndex) = 29;
    w.ptakara(3, FoundItem) = 301;
    w.pfukuro(0, BagItem) = 301;
    open(w, DlgDiscard);
    // The catch-all has id 2, the same id as "いいえ", and key 0. "はい" (id 3) also has key 0.
    EXPECT_EQ(liveRegions(w), (R{catchAll(2, 0), frameOf(100, 160, 200, 50), frameOf(160, 205, 80, 50),
                                 {3, 164, 211, 72, 20, 1, 0}, {2, 164, 231, 72, 20, 1, 1}}));
    // First focus on "いいえ"; cancel is the catch-all region, which means "いいえ".
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r4 r4 | r0");
    EXPECT_EQ(w.skhen(0, 0), 3);  // "はい" took the catch-all's cell
    EXPECT_TRUE(textAt(w, "残っている道具は破棄されます", 116, 180));
    EXPECT_TRUE(textAt(w, "よろしいですか？", 116, 200));
}

// ---- spell list --------------------------------------------------------------------

TEST_F(ScreensCDialogs, SpellListOrderCostsAndGreyLines) {
    // Caster 1 puts the list frame at x 124 × 1 + 1 = 125.
    const int c = 1, x = 125;
    w.ddd(SpellCaster) = c;
    w.pbcsta(c, MP) = 10;
    // The menu holds the spells out of order, one twice, and an attack spell.
    const int menu[] = {1, 2, 14, 11, 4, 10, 11};
    for (int i = 0; i < 7; ++i) w.pbccom(c, i) = menu[i];
    open(w, DlgSpellList);
    // The spells are listed in ascending id order. Duplicate 11 appears once, and spells 1, 2 and
    // 4 from the menu are not listed. "キャンセル" stays at y 396 with key 10.
    EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(x, 270, 150, 150),
                                 {10, x + 4, 276, 142, 20, 1, 1},     // チユ 6
                                 {11, x + 4, 296, 142, 20, 1, 2},     // カイユ 10 = MP: enabled
                                 {14, x + 4, 316, 142, 20, 1, 3},     // ソセイ 10
                                 {1, x + 4, 396, 142, 20, 1, 10}}));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");
    EXPECT_TRUE(textAt(w, "チユ(MP-6)", x + 25, 290));
    EXPECT_TRUE(textAt(w, "カイユ(MP-10)", x + 25, 310));
    EXPECT_TRUE(textAt(w, "キャンセル", x + 25, 410));

    struct Case { int mp, bonus; std::string text; int style; };
    // Base cost 10 with a skill-7 bonus of -40 shows 6, and +50 shows 15. With -99 the line shows
    // 1. Style 101 marks a spell the MP cannot pay for: MP 9 against 10, or MP 10 against 15.
    const Case cases[] = {{9, 0, "カイユ(MP-10)", 101},
                          {10, -40, "カイユ(MP-6)", 1},
                          {10, 50, "カイユ(MP-15)", 101},
                          {10, -99, "カイユ(MP-1)", 1}};
    for (const Case& k : cases) {
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        w.pbcsta(c, MP) = k.mp;
        w.pbcskill(c, 7) = k.bonus;
        open(w, DlgSpellList);
        EXPECT_EQ(w.mln(mlmigi(w, 11), RegionStyle), k.style) << k.text;
        // Greyed lines are drawn with text style 3.
        EXPECT_TRUE(textAt(w, k.text, x + 25, 310, k.style == 101 ? 3 : 0)) << k.text;
    }
}

TEST_F(ScreensCDialogs, SpellListWithOneSpellKeepsCancelAtTheBottom) {
    w.ddd(SpellCaster) = 0;
    w.pbcsta(0, MP) = 50;
    // The lone spell sits in menu entry 2 and still lands on the first line, with "キャンセル" kept at
    // y 396.
    w.pbccom(0, 2) = 13;
    open(w, DlgSpellList);
    EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(1, 270, 150, 150), {13, 5, 276, 142, 20, 1, 1},
                                 {1, 5, 396, 142, 20, 1, 10}}));
    // Two presses of Down go from spell 13 to "キャンセル", so the rows between them hold nothing.
    tap(Key::Down);
    tap(Key::Down);
    EXPECT_EQ(focusedKey(), 10);

    mlcls(w, 0);
    w.pbccom(0, 2) = 0;
    open(w, DlgSpellList);
    // With an empty menu, row 2 is "キャンセル", after the catch-all and the frame.
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");  // "キャンセル" first
}

// ---- deleting an adventurer ------------------------------------------------------

TEST_F(ScreensCDialogs, DeleteOffersOnlyAdventurersOutsideTheParty) {
    adventurer(0, 1, 3, "アレン");
    adventurer(4, 2, 3, "ガルド");
    adventurer(8, 3, 3, "ミリア");
    // Roster row 0 is in the party, so only rows 4 and 8 are offered for deletion.
    w.ptd(0) = 0;
    w.ptd(1) = -1;
    w.ptd(2) = -1;
    open(w, DlgDeleteAdventurer);
    R expected{frameOf(280, 30, 100, 30), {1, 284, 36, 92, 20, 1, 6}};
    for (int r = 0; r <= 8; ++r) {
        const bool deletable = r == 4 || r == 8;
        // Row r sits at x 133(r % 3) + 1 and y 102(r / 3) + 61 with key 100(r % 3) + r / 3. Row 4,
        // for example, lands at (134, 163) with key 101. Style 24 marks a deletable card and style
        // 130 any other card.
        expected.push_back({10 + r, 133 * (r % 3) + 1, 102 * (r / 3) + 61, 130, 102, deletable ? 24 : 130,
                            100 * (r % 3) + r / 3});
    }
    EXPECT_EQ(liveRegions(w), expected);
    // Row 1, the "閉じる" button (key 6), is both the first focus and the cancel row.
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r1 r1 r1 | r1");
    EXPECT_TRUE(textAt(w, "冒険者削除：キャラを選択", 200, 35, 10));

    // With no focus, Left reaches "閉じる". Down then wraps from row 6 to row 0, and Up from row 0
    // goes back to "閉じる".
    tap(Key::Left);
    EXPECT_EQ(focusedId(), 1);
    tap(Key::Down);
    EXPECT_EQ(focusedId(), 10);
    tap(Key::Right);
    tap(Key::Right);
    tap(Key::Right);
    EXPECT_EQ(focusedId(), 10);  // wraps along the row
    tap(Key::Up);
    EXPECT_EQ(focusedId(), 1);
    tap(Key::Up);
    // Up from row 6 goes to row 2 of column 0, which is roster row 6 (id 16).
    EXPECT_EQ(focusedId(), 16);
    tap(Key::Down);
    EXPECT_EQ(focusedId(), 1);
}

// ---- save and load ------------------------------------------------------------------

TEST_F(ScreensCDialogs, DataLoadMenu) {
    struct Case { int unlocked; std::vector<int> used; R regions; };
    const Case cases[] = {
        {0, {}, {frameOf(300, 200, 200, 230), frameOf(300, 170, 200, 30), {2, 304, 176, 192, 20, 1, 0}}},
        {2, {7}, {frameOf(300, 200, 200, 230), {107, 304, 366, 192, 20, 1, 17}, frameOf(300, 170, 200, 30),
                  {2, 304, 176, 192, 20, 1, 0}}},
        {1, {}, {frameOf(300, 200, 200, 230), frameOf(300, 150, 200, 50), {2, 304, 156, 192, 20, 1, 0},
                 {3, 304, 176, 192, 20, 1, 1}}},
    };
    for (const Case& c : cases) {
        // All ten save labels are emptied so that only the case's slots count as used.
        for (int s = 0; s < 10; ++s) w.psavet(s) = "";
        for (int s : c.used) w.psavet(s) = "2026年12月14日 21:40";
        w.setd(SecondQuestUnlocked) = c.unlocked;
        mlcls(w, 0);
        knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
        open(w, DlgDataLoad);
        EXPECT_EQ(liveRegions(w), c.regions) << c.unlocked;
        // No cancel at all: the player must choose.
        const int first = mlmigi(w, 2);
        // There is no cancel row. The first focus is the row of region 2, found after building
        // because its index depends on the case.
        EXPECT_EQ(bindings(w), "101 121 141 161 100 -1 r" + std::to_string(first) + " r" + std::to_string(first) +
                                   " | -1");
    }
    EXPECT_TRUE(textAt(w, "データロード", 316, 220));
    EXPECT_TRUE(textAt(w, "データがありません", 325, 240));
    EXPECT_TRUE(textAt(w, "裏面を最初から始める", 325, 190));
}

TEST_F(ScreensCDialogs, LoadListsListOnlyUsedSlots) {
    w.psavet(7) = "2026年12月14日 21:40";
    for (int dialog : {DlgMapLoad, DlgLoadList}) {
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        open(w, dialog);
        // Both dialogs give the same result. Used slot 7 is listed as id 107 with key 7 at y 31 +
        // 20 × 7 = 171, and "キャンセル" stays at y 231 with key 10.
        EXPECT_EQ(liveRegions(w), (R{catchAll(1), frameOf(110, 25, 200, 230), {107, 114, 171, 192, 20, 1, 7},
                                     {1, 114, 231, 192, 20, 1, 10}}));
        EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");
        EXPECT_TRUE(textAt(w, "7：2026年12月14日 21:40", 135, 185));
        EXPECT_TRUE(textAt(w, "キャンセル", 135, 245));
    }
    w.psavet(7) = "";
    mlcls(w, 0);
    open(w, DlgLoadList);
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");  // "キャンセル" first
    // With no used slot, row 2 is "キャンセル" itself.
    EXPECT_EQ(w.mln(2, RegionId), 1);
}

TEST_F(ScreensCDialogs, SaveListAndTheOverwriteQuestion) {
    w.psavet(4) = "2026年1月2日 3:04";
    w.ddd(OverwriteSlot) = -1;
    open(w, DlgSaveList);
    R expected{catchAll(1), frameOf(110, 25, 200, 230)};
    // All ten slots are listed. Free slot s has id 100 + s, while the used slot 4 gets id 124.
    for (int s = 0; s <= 9; ++s) expected.push_back({s == 4 ? 124 : 100 + s, 114, 31 + 20 * s, 192, 20, 1, s});
    expected.push_back({1, 114, 231, 192, 20, 1, 10});
    EXPECT_EQ(liveRegions(w), expected);
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");
    EXPECT_FALSE(textAt(w, "4：新規作成", 135, 125));
    EXPECT_TRUE(textAt(w, "4：2026年1月2日 3:04", 135, 125));
    EXPECT_TRUE(textAt(w, "3：新規作成", 135, 105));

    mlcls(w, 0);
    w.psavet(9) = "2026年1月2日 3:04";
    // A set OverwriteSlot switches the same dialog to a yes/no question, with "はい" as id 3 and
    // "いいえ" sharing id 2 with the catch-all.
    w.ddd(OverwriteSlot) = 9;
    open(w, DlgSaveList);
    EXPECT_EQ(liveRegions(w), (R{catchAll(2), frameOf(110, 204, 280, 90), {3, 114, 250, 272, 20, 1, 0},
                                 {2, 114, 270, 272, 20, 1, 1}}));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r0 r2 r2 | r0");
    EXPECT_TRUE(textAt(w, "この場所にはすでにセーブデータがありますが", 126, 224));
    EXPECT_TRUE(textAt(w, "上書きしてもよろしいですか？", 126, 244));
}

}  // namespace
}  // namespace cw
