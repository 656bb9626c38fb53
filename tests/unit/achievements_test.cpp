/*
 * Checks the achievement routines against a prepared game. datjisseki in mode 0 gives the
 * condition text of an achievement number, mode 1 gives the ability it unlocks, and mode -1 tests
 * the condition against the game state. When the condition holds, mode -1 sets the earned flag and
 * appends the number as one byte to the pjisseki queue. Per-achievement counters and corner flags
 * live in the pabflagd rows. datjissekiFloor maps a floor and a group to one number, and
 * queueSecondQuestNotice appends 255. Most tests build a fresh AchievementGame so that no flag or
 * queued byte leaks from one case into the next.
 */
#include "data/achievements.h"

#include "data/items.h"
#include "fixture.h"
#include "shell/text.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace cw {
namespace {

// A game in the cave on B1 at the start corner, no dialog, nothing earned.
struct AchievementGame {
    // Declared before w, so the fixture exists before w binds to its game; members initialise in
    // declaration order.
    test::GameFixture f;
    Window1& w = f.game();
    AchievementGame() {
        // The cave screen keeps the return-to-town resets out of the way; the corner and win tests
        // switch to town on purpose.
        w.ver(ScreenCode) = ScreenCave;
        w.ver(DialogId) = 0;
        w.mxy(Floor) = 0;
        w.mxy(PosX) = 7;
        w.mxy(PosY) = 7;
        // An empty queue lets each test compare pjisseki against exactly the bytes it expects to
        // be awarded.
        w.pjisseki.clear();
    }
    bool earned(int n) { return w.pabflagd(n, AchievementEarned) == 1; }
    int progress(int n) { return w.pabflagd(n, AchievementProgress); }
    // Mode -1 returns the condition text while the achievement is unearned, whether or not it
    // holds now; it returns "" once earned or for a number without an achievement.
    std::string check(int n) { return datjisseki(w, -1, n); }
};

// Each value passes through unsigned char so that 255 becomes the single byte 0xFF, the same byte
// the queue holds for the notice.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(static_cast<unsigned char>(v));
    return s;
}

TEST(Achievements, ConditionTextOfEveryNumber) {
    test::GameFixture f;
    Window1& w = f.game();
    struct Case { int n; std::string text; };
    const Case cases[] = {
        {0, "B1Fの東に11、北に1、の地点で座標確認を行う"},
        {1, "B2Fの東に2、北に2、の地点で座標確認を行う"},
        {2, "B3Fの東に3、北に3、の地点で座標確認を行う"},
        {3, "B1Fで１回の探索でマップの４隅を通る"},
        {4, "B2Fで１回の探索でマップの４隅を通る"},
        {5, "B3Fで１回の探索でマップの４隅を通る"},
        {6, "B1Fで１回の探索で設置されている宝箱を全て開く"},
        {7, "B2Fで１回の探索で設置されている宝箱を全て開く"},
        {8, "B3Fで１回の探索で設置されている宝箱を全て開く"},
        {9, "B1Fにおける戦闘で0ターンキルを達成する"},
        {10, "B1Fで１回の探索で5回戦闘に勝利する"},
        {11, "B2Fで１回の探索で5回戦闘に勝利する"},
        {12, "B3Fで１回の探索で5回戦闘に勝利する"},
        {13, "B1Fにおける戦闘で１人だけのパーティで勝利する"},
        {14, "B2Fにおける戦闘で１人だけのパーティで勝利する"},
        {15, "B3Fにおける戦闘で１人だけのパーティで勝利する"},
        {16, "１回の探索で銅貨を4枚持ち帰る"},
        {17, "１回の探索で銀貨を3枚持ち帰る"},
        {18, "１回の探索で金貨を2枚持ち帰る"},
        {19, "倉庫に剣を4種類以上、合計15個以上集めて倉庫を見る"},
        {20, "倉庫に鎚を4種類以上、合計15個以上集めて倉庫を見る"},
        {21, "倉庫に杖を4種類以上、合計15個以上集めて倉庫を見る"},
        {22, "倉庫に鎧を4種類以上、合計15個以上集めて倉庫を見る"},
        {23, "倉庫に軽鎧を4種類以上、合計15個以上集めて倉庫を見る"},
        {24, "倉庫に法衣を4種類以上、合計15個以上集めて倉庫を見る"},
        {25, "倉庫に小剣を4種類以上、合計10個以上集めて倉庫を見る"},
        {26, "倉庫に盾を4種類以上、合計10個以上集めて倉庫を見る"},
        {27, "倉庫に腕輪を4種類以上、合計10個以上集めて倉庫を見る"},
        {28, "倉庫に魔術を5種類以上、合計10個以上集めて倉庫を見る"},
        {29, "倉庫に神術を5種類以上、合計10個以上集めて倉庫を見る"},
        {30, "倉庫に強術を3種類以上、合計10個以上集めて倉庫を見る"},
        {31, "倉庫に弱術を3種類以上、合計10個以上集めて倉庫を見る"},
        {32, "50回以上戦闘で勝利する"},
        {33, "全職業をLV3以上に上げる"},
        {34, "全職業をLV6以上に上げる"},
        {35, "30個以上宝箱を開ける"},
        {36, "お店で30個以上アイテムを買う"},
        {37, "お金を1000G以上ためる"},
        {38, "お金を5000G以上ためる"},
        {39, "倉庫に炎撃の指輪を5個以上集めて倉庫を見る"},
        {40, "洞窟の宝箱の中身を開けた時より5個以上多くして閉じる"},
        {41, "洞窟内でパーティ３人ともMPを0にする"},
        {42, "B2Fにおける戦闘で0ターンキルを達成する"},
        {43, "B3Fにおける戦闘で0ターンキルを達成する"},
        {255, "ボスを撃破後に帰還【タイトルから裏面が遊べます】"},
    };
    // The streamed number names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(datjisseki(w, 0, c.n), c.text) << c.n;
    // The ring count follows the scenario being played.
    w.ptd(QuestVariant) = 1;
    // With QuestVariant 1 only the ring count changes: 5 becomes 50.
    EXPECT_EQ(datjisseki(w, 0, 39), "倉庫に炎撃の指輪を50個以上集めて倉庫を見る");
    // Only 0 to 43 and 255 have texts; the neighbours on both sides of those ranges give "".
    for (int n : {44, 49, 100, 254, 256, -1}) EXPECT_EQ(datjisseki(w, 0, n), "") << n;
    // Mode 2 is not a known mode, so even a valid number gives "".
    EXPECT_EQ(datjisseki(w, 2, 0), "");
}

TEST(Achievements, UnlockedAbilities) {
    test::GameFixture f;
    Window1& w = f.game();
    // The array index is the ability number; the floor variants of one condition share an ability,
    // e.g. 3, 4 and 5 all give "0".
    const std::vector<int> groups[28] = {
        {3, 4, 5}, {9, 42, 43}, {16, 17, 18}, {0, 1, 2}, {10, 11, 12}, {41}, {6, 7, 8}, {36},
        {39}, {33, 34}, {37, 38}, {13, 14, 15}, {32}, {35}, {19}, {20}, {21}, {22}, {23}, {24},
        {25}, {26}, {27}, {28}, {29}, {30}, {31}, {40}};
    int seen = 0;
    for (int ability = 0; ability < 28; ++ability)
        for (int n : groups[ability]) {
            EXPECT_EQ(datjisseki(w, 1, n), str(ability)) << n;
            ++seen;
        }
    // The groups list 44 numbers, covering each of 0 to 43 once, so no achievement lacks an
    // ability.
    EXPECT_EQ(seen, 44);
    // The notice number 255 unlocks nothing.
    for (int n : {255, 44, 49, -1}) EXPECT_EQ(datjisseki(w, 1, n), "") << n;
}

// Fresh game per case: `fails` sets up a state in which the condition does not
// hold, `holds` then changes it so that it does.
struct CheckCase {
    const char* name;
    int n;
    // Runs first on a fresh game and must leave the condition false.
    std::function<void(Window1&)> fails;
    // Runs on top of fails and must make the condition true with the smallest change.
    std::function<void(Window1&)> holds;
};

// The equipment items of a category, as the catalogue lists them.
std::vector<int> itemsOfCategory(int category) {
    std::vector<int> items;
    // Field 1 equal to 1 marks equipment and field 2 then holds its category; the result is in
    // ascending item order, so index 0 is the lowest item of the category.
    for (int i = 0; i <= 300; ++i)
        if (ival(datitem(1, i)) == 1 && ival(datitem(2, i)) == category) items.push_back(i);
    return items;
}

TEST(Achievements, StatelessChecksAwardOnlyWhenTheirConditionHolds) {
    const CheckCase cases[] = {
        {"coordinate B1", 0,
         [](Window1& w) { w.mxy(PosX) = 11; w.mxy(PosY) = 12; },  // north 2, wants 1
         [](Window1& w) { w.mxy(PosY) = 13; }},
        {"coordinate B2 needs the floor", 1,
         [](Window1& w) { w.mxy(PosX) = 2; w.mxy(PosY) = 12; },
         [](Window1& w) { w.mxy(Floor) = 1; }},
        {"coordinate B3", 2,
         [](Window1& w) { w.mxy(Floor) = 2; w.mxy(PosX) = 3; w.mxy(PosY) = 12; },
         [](Window1& w) { w.mxy(PosY) = 11; }},
        {"every chest of B2: one found empty but not stepped on", 7,
         [](Window1& w) {
             // In these cases cells with event 1, 2 or 3 count as chests and state 2 marks one as
             // done; state 1 at (3,4) leaves B2 unfinished.
             w.mdat2(1, PlaneCellEvent, 3, 4) = 2;
             w.mdat2(1, PlaneCellEventState, 3, 4) = 1;
             w.mdat2(1, PlaneCellEvent, 5, 5) = 3;
             w.mdat2(1, PlaneCellEventState, 5, 5) = 2;
             w.mdat2(0, PlaneCellEvent, 0, 0) = 1;  // another floor does not matter
         },
         [](Window1& w) { w.mdat2(1, PlaneCellEventState, 3, 4) = 2; }},
        {"every chest of B3: other events do not count", 8,
         [](Window1& w) {
             // Events 10 and 4 are ignored, so the single chest at (14,14) decides B3.
             w.mdat2(2, PlaneCellEvent, 14, 14) = 1;
             w.mdat2(2, PlaneCellEvent, 1, 1) = 10;
             w.mdat2(2, PlaneCellEvent, 2, 2) = 4;
         },
         [](Window1& w) { w.mdat2(2, PlaneCellEventState, 14, 14) = 2; }},
        {"zero turns", 42, [](Window1& w) { w.ddd(TurnCounter) = 1; },
         [](Window1& w) { w.ddd(TurnCounter) = 0; }},
        {"party of one", 14,
         [](Window1& w) { w.ptd(0) = 4; w.ptd(1) = -1; w.ptd(2) = 2; },
         [](Window1& w) { w.ptd(2) = -1; }},
        {"three silver coins: slots past the last bag index do not count", 17,
         [](Window1& w) {
             // The bag is read from slot 0 to 15: slots 0 and 9 give two silver, slot 16 adds
             // nothing, and slot 15 makes three.
             w.pfukuro(0, BagItem) = 802;
             w.pfukuro(9, BagItem) = 802;
             w.pfukuro(3, BagItem) = 801;
             w.pfukuro(16, BagItem) = 802;
         },
         [](Window1& w) { w.pfukuro(15, BagItem) = 802; }},
        {"four copper coins", 16,
         [](Window1& w) { for (int s : {1, 2, 3}) w.pfukuro(s, BagItem) = 801; },
         [](Window1& w) { w.pfukuro(4, BagItem) = 801; }},
        {"swords: four kinds, fifteen in all", 19,
         [](Window1& w) {
             const auto swords = itemsOfCategory(1);
             ASSERT_GE(swords.size(), 4u);
             // 11 + 1 + 1 + 1 = 14 swords of four kinds, one short of 15; raising the first to 12
             // makes 15.
             w.pshoji(swords[0]) = 11;
             w.pshoji(swords[1]) = 1;
             w.pshoji(swords[2]) = 1;
             w.pshoji(swords[3]) = 1;  // 14 in all
             const auto maces = itemsOfCategory(3);
             w.pshoji(maces.at(0)) = 99;  // another category does not count
         },
         [](Window1& w) { w.pshoji(itemsOfCategory(1)[0]) = 12; }},
        {"swords: the total needs the fourth kind", 19,
         [](Window1& w) {
             const auto swords = itemsOfCategory(1);
             // 297 swords of three kinds still fail, because the kind count is checked as well as
             // the total.
             for (int k = 0; k < 3; ++k) w.pshoji(swords.at(k)) = 99;
         },
         [](Window1& w) { w.pshoji(itemsOfCategory(1).at(3)) = 1; }},
        {"weak spells: three kinds, ten in all", 31,
         [](Window1& w) {
             const auto books = itemsOfCategory(33);
             ASSERT_GE(books.size(), 3u);
             // 8 + 1 = 9 books of two kinds; a third kind with one book makes 10 of three kinds.
             w.pshoji(books[0]) = 8;
             w.pshoji(books[1]) = 1;
         },
         [](Window1& w) { w.pshoji(itemsOfCategory(33)[2]) = 1; }},
        {"every job at level 3: row 9 is not the roster", 33,
         [](Window1& w) {
             // Roster rows 0 to 8 are read: job 5 appears at level 2 in row 5 and at level 20 in
             // row 9, so only the level 3 entry put in row 8 completes every job.
             for (int job = 1; job <= 4; ++job) {
                 w.pchad(job - 1, RosterJob) = job;
                 w.pchad(job - 1, RosterLevel) = 3;
             }
             w.pchad(5, RosterJob) = 5;
             w.pchad(5, RosterLevel) = 2;
             w.pchad(9, RosterJob) = 5;
             w.pchad(9, RosterLevel) = 20;
         },
         [](Window1& w) { w.pchad(8, RosterJob) = 5; w.pchad(8, RosterLevel) = 3; }},
        {"every job at level 6", 34,
         [](Window1& w) {
             for (int job = 1; job <= 5; ++job) {
                 w.pchad(job, RosterJob) = job;
                 // Job 1 stops at level 5, so one job below 6 is enough to fail.
                 w.pchad(job, RosterLevel) = job == 1 ? 5 : 6;
             }
         },
         [](Window1& w) { w.pchad(1, RosterLevel) = 6; }},
        {"1000 gold", 37, [](Window1& w) { w.ptd(PartyGold) = 999; },
         [](Window1& w) { w.ptd(PartyGold) = 1000; }},
        {"5000 gold", 38, [](Window1& w) { w.ptd(PartyGold) = 4999; },
         [](Window1& w) { w.ptd(PartyGold) = 5000; }},
        {"5 rings in the first scenario", 39, [](Window1& w) { w.pshoji(341) = 4; },
         [](Window1& w) { w.pshoji(341) = 5; }},
        {"50 rings in the second scenario", 39,
         [](Window1& w) { w.ptd(QuestVariant) = 1; w.pshoji(341) = 49; },
         [](Window1& w) { w.pshoji(341) = 50; }},
        {"every member out of MP: a party of two never", 41,
         [](Window1& w) {
             // Slot 2 keeps its fixture value, and two members at 0 MP do not award; giving slot 2
             // kind 3 at 0 MP does.
             for (int s : {0, 1}) { w.pbcsta(s, CombatantKind) = 1; w.pbcsta(s, MP) = 0; }
         },
         [](Window1& w) { w.pbcsta(2, CombatantKind) = 3; w.pbcsta(2, MP) = 0; }},
        {"every member out of MP: one with MP left", 41,
         [](Window1& w) {
             // A single member with 1 MP left blocks the award.
             for (int s : {0, 1, 2}) { w.pbcsta(s, CombatantKind) = 2; w.pbcsta(s, MP) = 0; }
             w.pbcsta(1, MP) = 1;
         },
         [](Window1& w) { w.pbcsta(1, MP) = 0; }},
    };
    for (const auto& c : cases) {
        // The case name is attached to any failure inside this loop iteration.
        SCOPED_TRACE(c.name);
        AchievementGame g;
        c.fails(g.w);
        // The text is taken in mode 0 first, so the check's return value is compared against it
        // both before and after the condition holds.
        const std::string text = datjisseki(g.w, 0, c.n);
        EXPECT_EQ(g.check(c.n), text);
        EXPECT_FALSE(g.earned(c.n));
        EXPECT_EQ(g.w.pjisseki, "");
        c.holds(g.w);
        EXPECT_EQ(g.check(c.n), text);
        EXPECT_TRUE(g.earned(c.n));
        // Exactly one byte is queued, so the award happens once and no other number is added along
        // the way.
        EXPECT_EQ(g.w.pjisseki, bytes({c.n}));
    }
}

TEST(Achievements, EarnedAchievementIsNeverCheckedAgain) {
    AchievementGame g;
    g.w.ptd(PartyGold) = 1000;
    g.check(37);
    ASSERT_EQ(g.w.pjisseki, bytes({37}));
    // A second check of an earned achievement returns "" and queues nothing again.
    EXPECT_EQ(g.check(37), "");
    EXPECT_EQ(g.w.pjisseki, bytes({37}));
    // Its counter stops where it stood.
    g.w.pabflagd(32, AchievementEarned) = 1;
    // Progress 7 stays at 7, although an unearned 32 would count up on each check.
    g.w.pabflagd(32, AchievementProgress) = 7;
    EXPECT_EQ(g.check(32), "");
    EXPECT_EQ(g.progress(32), 7);
    EXPECT_EQ(g.w.pjisseki, bytes({37}));
}

TEST(Achievements, NumbersWithoutAnAchievementChangeNothing) {
    AchievementGame g;
    // Invalid numbers return "" and, as the loop below shows, write nothing into the unused flag
    // rows 44 to 49.
    for (int n : {44, 49, 255, 50, -1, 1000}) EXPECT_EQ(g.check(n), "") << n;
    for (int n = 44; n < 50; ++n)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(g.w.pabflagd(n, c), 0);
    EXPECT_EQ(g.w.pjisseki, "");
}

TEST(Achievements, FourCornersInOneExpedition) {
    AchievementGame g;
    auto stand = [&](int x, int y) {
        g.w.mxy(PosX) = x;
        g.w.mxy(PosY) = y;
        g.check(3);
    };
    stand(0, 0);
    // Standing on (0,0) twice and on (7,0), which is not a corner, adds no flag; three corners
    // seen leave three flags set and the fourth clear.
    stand(0, 0);
    stand(7, 0);
    stand(0, 14);
    stand(14, 0);
    EXPECT_FALSE(g.earned(3));
    EXPECT_EQ(g.w.pabflagd(3, CornerFlag1), 1);
    EXPECT_EQ(g.w.pabflagd(3, CornerFlag1 + 1), 1);
    EXPECT_EQ(g.w.pabflagd(3, CornerFlag1 + 2), 1);
    EXPECT_EQ(g.w.pabflagd(3, CornerFlag1 + 3), 0);

    // Back in town the corners of the expedition are forgotten, even on a corner.
    g.w.ver(ScreenCode) = ScreenTown;
    g.w.mxy(PosX) = 14;
    g.w.mxy(PosY) = 14;
    // The town screen clears all four flags before anything else, even while standing on the
    // corner (14,14).
    g.check(3);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g.w.pabflagd(3, CornerFlag1 + k), 0);
    g.w.ver(ScreenCode) = ScreenCave;
    stand(14, 14);
    stand(0, 0);
    stand(0, 14);
    EXPECT_FALSE(g.earned(3));
    stand(14, 0);
    // The fourth corner of the new expedition awards, and it is queued once.
    EXPECT_TRUE(g.earned(3));
    EXPECT_EQ(g.w.pjisseki, bytes({3}));

    // Flags left over from an earlier game never award in town.
    AchievementGame h;
    for (int k = 0; k < 4; ++k) h.w.pabflagd(4, CornerFlag1 + k) = 1;
    h.w.ver(ScreenCode) = ScreenTown;
    // Even with all four flags already set, the town check clears them instead of awarding.
    h.check(4);
    EXPECT_FALSE(h.earned(4));
}

TEST(Achievements, FiveWinsInOneExpedition) {
    AchievementGame g;
    // Each check on the cave screen counts as a win: four calls give progress 4.
    for (int win = 1; win <= 4; ++win) g.check(10);
    EXPECT_EQ(g.progress(10), 4);
    EXPECT_FALSE(g.earned(10));
    // A return to town in between starts the count again.
    g.w.ver(ScreenCode) = ScreenTown;
    g.check(10);
    EXPECT_EQ(g.progress(10), 0);
    EXPECT_FALSE(g.earned(10));
    g.w.ver(ScreenCode) = ScreenBattle;
    // The battle screen does not reset the count, so four more wins restore progress 4.
    for (int win = 1; win <= 4; ++win) g.check(10);
    EXPECT_FALSE(g.earned(10));
    g.check(10);
    EXPECT_TRUE(g.earned(10));
    // The fifth win awards without storing 5, so progress stays at 4.
    EXPECT_EQ(g.progress(10), 4);
    EXPECT_EQ(g.w.pjisseki, bytes({10}));
}

TEST(Achievements, GameLongCountersAwardAtTheirThreshold) {
    struct Case { int n; int threshold; };
    for (const Case c : {Case{32, 50}, Case{35, 30}, Case{36, 30}}) {
        SCOPED_TRACE(c.n);
        AchievementGame g;
        // threshold - 1 checks, e.g. 49 for achievement 32, bring the progress to one below the
        // threshold; the next check awards.
        for (int k = 1; k < c.threshold; ++k) {
            if (k == 10) g.w.ver(ScreenCode) = ScreenTown;  // a return does not reset them
            g.check(c.n);
        }
        EXPECT_EQ(g.progress(c.n), c.threshold - 1);
        EXPECT_FALSE(g.earned(c.n));
        g.check(c.n);
        EXPECT_TRUE(g.earned(c.n));
        EXPECT_EQ(g.w.pjisseki, bytes({c.n}));
    }
}

TEST(Achievements, FoundItemsGrownByFiveSinceOpening) {
    AchievementGame g;
    auto fill = [&](int count) {
        for (int s = 0; s < 30; ++s) g.w.ptakara(s, FoundItem) = 0;
        // Items go into even slots, so the count is of non-empty slots, not of a leading run.
        for (int s = 0; s < count; ++s) g.w.ptakara(s * 2, FoundItem) = 301 + s;  // with gaps
    };
    // A chest of 3 items opens the found-items panel: the snapshot, no award.
    fill(3);
    g.w.ver(DialogId) = DlgFoundItems;
    // Opening the panel stores the non-empty slot count as progress, here 3, and does not award.
    g.check(40);
    EXPECT_EQ(g.progress(40), 3);
    EXPECT_FALSE(g.earned(40));
    // Closed with 7 items: not enough.
    fill(7);
    g.w.ver(DialogId) = 0;
    g.check(40);
    // Closing with 7 items is only 4 more than 3, one short of 5.
    EXPECT_FALSE(g.earned(40));
    // The next opening takes a new snapshot.
    fill(2);
    g.w.ver(DialogId) = DlgFoundItems;
    g.check(40);
    EXPECT_EQ(g.progress(40), 2);
    fill(7);
    g.w.ver(DialogId) = 0;
    g.check(40);
    // 7 - 2 = 5 more since the new snapshot, which awards.
    EXPECT_TRUE(g.earned(40));
    EXPECT_EQ(g.w.pjisseki, bytes({40}));
}

TEST(Achievements, FoundItemsCountStopsAtTheLastFoundIndex) {
    AchievementGame g;
    g.w.ptd(LootLastIndex) = 4;
    g.w.ver(DialogId) = DlgFoundItems;
    g.check(40);  // snapshot 0
    for (int s = 0; s < 30; ++s) g.w.ptakara(s, FoundItem) = 801;
    g.w.ver(DialogId) = 0;
    // With LootLastIndex 4, slots 0 to 4 count: 5 - 0 = 5 awards.
    g.check(40);  // five slots counted: 0 + 5 awards
    EXPECT_TRUE(g.earned(40));
    AchievementGame h;
    h.w.ptd(LootLastIndex) = 3;
    h.w.ver(DialogId) = DlgFoundItems;
    h.check(40);
    for (int s = 0; s < 30; ++s) h.w.ptakara(s, FoundItem) = 801;
    h.w.ver(DialogId) = 0;
    // With LootLastIndex 3 only slots 0 to 3 count, so 4 - 0 = 4 does not award.
    h.check(40);  // only four slots counted
    EXPECT_FALSE(h.earned(40));
}

TEST(Achievements, LeavingTheCaveQueuesInCheckOrderThenTheNotice) {
    AchievementGame g;
    g.w.pfukuro(0, BagItem) = 803;
    g.w.pfukuro(5, BagItem) = 803;
    for (int s : {1, 2, 3, 4}) g.w.pfukuro(s, BagItem) = 801;
    g.w.pabflagd(11, AchievementProgress) = 3;
    g.w.ver(ScreenCode) = ScreenTown;
    // Two gold (slots 0 and 5) and four copper award 16 and 18, queued in the order the checks
    // run; no silver means no 17, and the town check resets progress 11 from 3 to 0.
    for (int n : {3, 4, 5, 10, 11, 12, 16, 17, 18}) g.check(n);
    EXPECT_EQ(g.w.pjisseki, bytes({16, 18}));
    EXPECT_EQ(g.progress(11), 0);
    // The notice goes after the achievements already queued and sets the unlock flag.
    EXPECT_TRUE(queueSecondQuestNotice(g.w));
    EXPECT_EQ(g.w.setd(SecondQuestUnlocked), 1);
    EXPECT_EQ(g.w.pjisseki, bytes({16, 18, 255}));
    EXPECT_EQ(datjisseki(g.w, 0, static_cast<unsigned char>(g.w.pjisseki[2])),
              "ボスを撃破後に帰還【タイトルから裏面が遊べます】");
    // Once unlocked the notice is never queued again.
    EXPECT_FALSE(queueSecondQuestNotice(g.w));
    EXPECT_EQ(g.w.pjisseki, bytes({16, 18, 255}));
}

TEST(Achievements, FloorChecksPickTheAchievementOfTheFloor) {
    struct Case { int group; int numbers[3]; };
    const Case cases[] = {
        {FloorCorners, {3, 4, 5}},     {FloorAllChests, {6, 7, 8}},
        {FloorZeroTurn, {9, 42, 43}},  {FloorFiveWins, {10, 11, 12}},
        {FloorPartyOfOne, {13, 14, 15}},
    };
    for (const auto& c : cases)
        for (int floor = 0; floor < 3; ++floor) {
            SCOPED_TRACE(testing::Message() << "group " << c.group << " floor " << floor);
            AchievementGame g;
            g.w.mxy(Floor) = floor;
            g.w.mxy(PosX) = 0;
            g.w.mxy(PosY) = 0;
            g.w.ddd(TurnCounter) = 0;
            // Holds for every group but the corners and the wins, which need more calls.
            g.w.pabflagd(c.numbers[floor], CornerFlag1 + 1) = 1;
            g.w.pabflagd(c.numbers[floor], CornerFlag1 + 2) = 1;
            g.w.pabflagd(c.numbers[floor], CornerFlag1 + 3) = 1;
            // Progress 4 means the one call below is the fifth win.
            if (c.group == FloorFiveWins) g.w.pabflagd(c.numbers[floor], AchievementProgress) = 4;
            // The group's text for floor 0, 1 or 2 is the text of the first, second or third
            // number.
            EXPECT_EQ(datjissekiFloor(g.w, c.group), datjisseki(g.w, 0, c.numbers[floor]));
            EXPECT_EQ(g.w.pjisseki, bytes({c.numbers[floor]}));
        }
}

TEST(Achievements, FloorChecksBelowB3AwardNothing) {
    // A state in which every achievement that a floor-indexed number could land on
    // would hold: no chests, no turns, one member, coins in the bag, a corner.
    AchievementGame g;
    g.w.ddd(TurnCounter) = 0;
    // Slot 0 filled and the others at their fixture values make a party of one.
    g.w.ptd(0) = 0;
    for (int s : {0, 1, 2, 3}) g.w.pfukuro(s, BagItem) = 801;
    for (int s : {4, 5, 6}) g.w.pfukuro(s, BagItem) = 802;
    for (int s : {7, 8}) g.w.pfukuro(s, BagItem) = 803;
    g.w.mxy(PosX) = 14;
    g.w.mxy(PosY) = 14;
    // Progress 4 on every number makes any win counter one call short of its award.
    for (int n = 0; n < 44; ++n) g.w.pabflagd(n, AchievementProgress) = 4;
    for (int n : {3, 4, 5})
        for (int k = 0; k < 4; ++k) g.w.pabflagd(n, CornerFlag1 + k) = 1;
    // Snapshot of the 50 by 10 flag table, to show that the floor calls below write nothing.
    int before[50][10];
    for (int n = 0; n < 50; ++n)
        for (int c = 0; c < 10; ++c) before[n][c] = g.w.pabflagd(n, c);
    // Floors 3 to 9 and -1 lie outside B1 to B3; every group returns "" there.
    for (int floor : {3, 4, 5, 6, 7, 8, 9, -1}) {
        g.w.mxy(Floor) = floor;
        for (int group : {FloorCorners, FloorAllChests, FloorZeroTurn, FloorFiveWins, FloorPartyOfOne})
            EXPECT_EQ(datjissekiFloor(g.w, group), "") << "floor " << floor << " group " << group;
    }
    for (int n = 0; n < 50; ++n)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(g.w.pabflagd(n, c), before[n][c]) << n << "," << c;
    EXPECT_EQ(g.w.pjisseki, "");
    // The same state on B1 does award.
    g.w.mxy(Floor) = 0;
    datjissekiFloor(g.w, FloorPartyOfOne);
    // On B1 the same state awards 13, so the empty results above come from the floor alone.
    EXPECT_EQ(g.w.pjisseki, bytes({13}));
}

TEST(Achievements, UnknownFloorGroupIsRefused) {
    AchievementGame g;
    // Groups that are not one of the five floor groups raise invalid_argument, instead of
    // returning "".
    EXPECT_THROW(datjissekiFloor(g.w, 0), std::invalid_argument);
    EXPECT_THROW(datjissekiFloor(g.w, 16), std::invalid_argument);
}

}  // namespace
}  // namespace cw
