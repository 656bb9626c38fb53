// The message panel, the return report's appraisal, the found-items exchange
// with the bag and the question before leaving items behind.
#include "controller_fixture.h"

#include "data/items.h"
#include "data/treasure.h"
#include "shell/text.h"

namespace cw {
namespace {

using test::ControllerGame;

constexpr int GoldCoin = 804;    // a valuable worth 800
constexpr int Unknown = 501;     // an unidentified item with one candidate, item 2
constexpr int Box = 701;         // a box: three draws from lists 11 and 13
constexpr int Bread = 301;       // a consumable

struct Report : ControllerGame {
    Report() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenTown;
        w.ver(DialogId) = DlgReturnReport;
    }
};

TEST(ControllerMessages, AnyActivationResumesThePlayback) {
    ControllerGame g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenBattle;
    w.ver(DialogId) = DlgMessage;
    g.act(2);
    EXPECT_EQ(w.anhs(AutoPhase), 2);
    EXPECT_EQ(w.ver(DialogId), DlgMessage);
    EXPECT_TRUE(g.redrawn());
}

TEST(ControllerReport, EachActivationAppraisesOneFindThenTheReturnCompletes) {
    Report g;
    Window1& w = g.game();
    w.ptd(PartyGold) = 100;
    w.pfukuro(0, BagItem) = Bread;
    w.pfukuro(1, BagItem) = GoldCoin;
    w.pfukuro(2, BagItem) = Unknown;
    w.pfukuro(3, BagItem) = Box;
    w.pfukuro(1, UsesSpent) = 3;

    g.act(2);
    EXPECT_EQ(w.mess(0), datitem(0, GoldCoin) + "を鑑定しました");
    EXPECT_EQ(w.mess(1), "　800Gのお金を獲得！");
    EXPECT_EQ(w.ptd(PartyGold), 900);
    EXPECT_EQ(w.pfukuro(1, BagItem), 0);
    EXPECT_EQ(w.pfukuro(1, UsesSpent), 3);  // not compacted here
    EXPECT_EQ(g.sounds(), std::vector<int>{35});

    w.pshoji(2) = 4;
    g.random.push(0.99);
    g.act(2);
    EXPECT_EQ(w.mess(0), datitem(0, Unknown) + "を鑑定しました");
    EXPECT_EQ(w.mess(1), "　" + datitem(0, 2) + "を手に入れた！(所持:5)");
    EXPECT_EQ(w.mess(2), "");
    EXPECT_EQ(w.pshoji(2), 5);

    // The box: each draw picks one field of both lists joined.
    const std::string list = dattakara2(11) + dattakara2(13);
    const int first = ival(mid(list, 1, 3));
    const int last = ival(mid(list, lenB(list) - 3, 3));
    w.pshoji(last) = 99;
    g.random.push({0.0, 0.0, 0.9999});
    g.act(2);
    EXPECT_EQ(w.mess(0), datitem(0, Box) + "を鑑定しました");
    EXPECT_EQ(w.mess(2), "　" + datitem(0, first) + "を手に入れた！(所持:" + str(w.pshoji(first)) + ")");
    EXPECT_EQ(w.mess(3), "　" + datitem(0, last) + "を手に入れた！(所持:99)");
    EXPECT_EQ(w.mess(4), "");
    EXPECT_EQ(w.pfukuro(3, BagItem), 0);
    EXPECT_EQ(w.pfukuro(0, BagItem), Bread);

    // Nothing left to appraise: "帰還完了" finishes the expedition.
    w.mxy(PosX) = 6;
    w.mxy(Floor) = 2;
    g.looseDraws();
    g.act(3);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.mxy(Floor), 0);
    EXPECT_EQ(w.mxy(PosX), 0);
    EXPECT_EQ(w.mxy(PosY), 14);
    EXPECT_EQ(w.pfukuro(0, BagItem), Bread);
}

struct Found : ControllerGame {
    Found() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenCave;
        w.ver(DialogId) = DlgFoundItems;
    }
};

TEST(ControllerFoundItems, BagItemsMoveIntoTheChestAndBackWithTheirUses) {
    Found g;
    Window1& w = g.game();
    for (int i = 0; i < 4; ++i) {
        w.pfukuro(i, BagItem) = 301 + i;
        w.pfukuro(i, UsesSpent) = i;
    }
    w.ptakara(0, FoundItem) = 801;
    g.act(20, 0, 51);  // the first bag item into the chest
    EXPECT_EQ(w.ptakara(1, FoundItem), 301);
    EXPECT_EQ(w.ptakara(1, FoundUsesSpent), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.pfukuro(i, BagItem), 302 + i);
        EXPECT_EQ(w.pfukuro(i, UsesSpent), i + 1);
    }
    EXPECT_EQ(w.pfukuro(3, BagItem), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 51);
    EXPECT_EQ(g.sounds(), std::vector<int>{139});

    g.act(21, 0, 151);  // a half-used one out and back
    EXPECT_EQ(w.ptakara(2, FoundItem), 303);
    EXPECT_EQ(w.ptakara(2, FoundUsesSpent), 2);
    g.act(52, 0, 201);
    EXPECT_EQ(w.pfukuro(2, BagItem), 303);
    EXPECT_EQ(w.pfukuro(2, UsesSpent), 2);
    EXPECT_EQ(w.ptakara(2, FoundItem), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 201);

    g.act(50, 0, 1);  // the chest's first item: the rest moves up
    EXPECT_EQ(w.pfukuro(3, BagItem), 801);
    EXPECT_EQ(w.ptakara(0, FoundItem), 301);
    EXPECT_EQ(w.ptakara(1, FoundItem), 0);
}

TEST(ControllerFoundItems, FullListsRefuseTheMove) {
    Found g;
    Window1& w = g.game();
    for (int i = 0; i < 16; ++i) w.pfukuro(i, BagItem) = 301;
    w.ptakara(0, FoundItem) = 801;
    g.act(50, 0, 1);
    EXPECT_EQ(w.ptakara(0, FoundItem), 801);
    EXPECT_EQ(g.sounds(), std::vector<int>{123});
    EXPECT_EQ(w.ddd(FocusKeyPos), 1);

    for (int j = 0; j < 30; ++j) w.ptakara(j, FoundItem) = 801;
    g.act(20, 0, 51);
    EXPECT_EQ(w.pfukuro(0, BagItem), 301);
    EXPECT_EQ(g.sounds(), std::vector<int>{123});
}

TEST(ControllerFoundItems, LeavingItemsBehindAsksFirst) {
    Found g;
    Window1& w = g.game();
    g.act(2);  // an empty list just closes
    EXPECT_EQ(w.ver(DialogId), 0);

    w.ver(DialogId) = DlgFoundItems;
    w.ptakara(0, FoundItem) = 801;
    g.act(2);
    EXPECT_EQ(w.ver(DialogId), DlgDiscard);
    g.act(2);  // "いいえ"
    EXPECT_EQ(w.ver(DialogId), DlgFoundItems);
    EXPECT_EQ(w.ptakara(0, FoundItem), 801);
    g.act(2);
    g.act(3);  // "はい": the items stay where they are
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.ptakara(0, FoundItem), 801);
}

TEST(ControllerFoundItems, FiveBagItemsLeftInAChestEarnTheAchievement) {
    for (int added : {4, 5}) {
        Found g;
        Window1& w = g.game();
        w.pabflagd(40, AchievementProgress) = 2;  // the chest held two
        for (int j = 0; j < 2 + added; ++j) w.ptakara(j, FoundItem) = 301;
        g.act(2);
        g.act(3);
        EXPECT_EQ(w.pabflagd(40, AchievementEarned), added >= 5 ? 1 : 0);
    }
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// The bag's and the found list's last indexes come from save files: values
// past the lists' rows act on the rows there are, and nothing throws.
TEST(ControllerFoundItems, LoadedListBoundsAreKeptWithinTheLists) {
    for (const auto [bagLast, foundLast] : {std::pair{500, 900}, std::pair{-4, -1}}) {
        ControllerGame g;
        Window1& w = g.game();
        w.ptd(BagLastIndex) = bagLast;
        w.ptd(LootLastIndex) = foundLast;
        w.ver(ScreenCode) = ScreenCave;
        w.pfukuro(19, BagItem) = 801;
        w.ptakara(0, FoundItem) = 301;
        for (int dialog : {DlgFoundItems, DlgReturnReport, DlgReturnByItem}) {
            for (int code : {2, 20, 39, 50, 79}) {
                w.ver(DialogId) = dialog;
                w.ver(ScreenCode) = ScreenCave;
                w.ddd(PendingItemSlot) = 19;
                EXPECT_NO_THROW(g.act(code)) << bagLast << " " << dialog << " " << code;
            }
        }
        w.ver(DialogId) = 0;
        w.ver(ScreenCode) = ScreenStorage;
        EXPECT_NO_THROW(g.act(39));
        EXPECT_NO_THROW(g.act(100 + 301));
    }
}

}  // namespace
}  // namespace cw
