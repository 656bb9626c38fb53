// The title, the data-load menu, the town's slot lists and the notice.
#include "controller_fixture.h"

#include "shell/save_slots.h"

namespace cw {
namespace {

using test::ControllerGame;

// slotFile builds the save0N.txt path inside the fixture's save folder. writeFile puts raw bytes
// there, and a failed open aborts only this helper, through ASSERT_TRUE.
struct Title : ControllerGame {
    Title() { game().ver(ScreenCode) = ScreenTitle; }
    QString slotFile(int n) { return dir.path() + QStringLiteral("/save/save0%1.txt").arg(n); }
    void writeFile(int n, const QByteArray& bytes) {
        QFile f(slotFile(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST(ControllerTitle, AnyClickOpensTheDataLoadMenuWithFreshCaptions) {
    Title g;
    Window1& w = g.game();
    // The blink phase 17 must be reset to 0 by the click.
    w.ddd(TitleBlinkPhase) = 17;
    ASSERT_TRUE(btsave(w, SlotSave, 4));
    w.ver(DialogId) = 0;
    // Slot 4 is saved and its caption then cleared, so a non-empty caption proves the menu
    // re-reads the files. Slot 3 has no file, so its caption stays empty.
    w.psavet(4) = "";
    g.act(1);
    EXPECT_EQ(w.ver(DialogId), DlgDataLoad);
    EXPECT_EQ(w.ddd(TitleBlinkPhase), 0);
    EXPECT_NE(w.psavet(4), "");
    EXPECT_EQ(w.psavet(3), "");

    // Without the save folder the notice comes instead, and again after it closes.
    Title h;
    Window1& v = h.game();
    // With the save folder gone, each click on the title shows the notice. Code 1 closes it
    // without leaving the title, and the next click brings it back.
    QDir(h.dir.path() + "/save").removeRecursively();
    h.act(1);
    EXPECT_EQ(v.ver(DialogId), DlgNotice);
    h.act(1);
    EXPECT_EQ(v.ver(DialogId), 0);
    EXPECT_EQ(v.ver(ScreenCode), ScreenTitle);
    h.act(1);
    EXPECT_EQ(v.ver(DialogId), DlgNotice);
}

TEST(ControllerTitle, NewGameAndSecondScenarioStartInTown) {
    // Code 2 starts QuestVariant 0 and resets TipsPage. Code 3 starts QuestVariant 1 and keeps
    // TipsPage at 4. Both play sound 7.
    for (int code : {2, 3}) {
        Title g;
        Window1& w = g.game();
        w.ver(DialogId) = DlgDataLoad;
        w.ddd(TipsPage) = 4;
        g.act(code);
        EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
        EXPECT_EQ(w.ver(DialogId), 0);
        EXPECT_EQ(w.ptd(QuestVariant), code - 2);
        EXPECT_EQ(w.ddd(TipsPage), code == 2 ? 0 : 4);
        EXPECT_EQ(g.sounds(), std::vector<int>{7});
    }
}

TEST(ControllerTitle, LoadingASlotStartsInTownWithoutOldBanners) {
    Title g;
    Window1& w = g.game();
    w.ptd(PartyGold) = 777;
    w.pchat(0, 0) = "ゆうしゃ";
    // The slot holds gold 777 and the name. Changing both afterwards shows that code 103 restored
    // them from slot 3 and cleared the pjisseki banner.
    ASSERT_TRUE(btsave(w, SlotSave, 3));
    w.ptd(PartyGold) = 100;
    w.pchat(0, 0) = "";
    w.pjisseki = "\x05";
    w.ver(DialogId) = DlgDataLoad;
    g.act(103);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), 3);
    EXPECT_EQ(w.ptd(PartyGold), 777);
    EXPECT_EQ(w.pchat(0, 0), "ゆうしゃ");
    EXPECT_EQ(w.pjisseki, "");
    EXPECT_EQ(g.sounds(), std::vector<int>{43});
}

TEST(ControllerTitle, FailedLoadsStayOnTheTitle) {
    Title g;
    Window1& w = g.game();
    // A slot whose file went away after the menu was drawn: the notice.
    w.ver(DialogId) = DlgDataLoad;
    // Slot 5 has no file, so code 105 shows the notice and CurrentSaveSlot stays -1.
    g.act(105);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTitle);
    EXPECT_EQ(w.ver(DialogId), DlgNotice);
    EXPECT_EQ(w.gomi(NoticeText), "ファイルが見つからない！？");
    EXPECT_EQ(w.ddd(CurrentSaveSlot), -1);

    // A file of another kind: the menu stays, without a sound.
    g.writeFile(6, QByteArray("OTHERFILE").leftJustified(50000, 'x'));
    w.ver(DialogId) = DlgDataLoad;
    w.pjisseki = "\x07";
    g.act(106);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTitle);
    EXPECT_EQ(w.ver(DialogId), DlgDataLoad);
    EXPECT_EQ(w.pjisseki, "\x07");
    EXPECT_TRUE(g.sounds().empty());
}

// This fixture reuses Title's file helpers on the town screen.
struct TownLists : Title {
    TownLists() { game().ver(ScreenCode) = ScreenTown; }
};

TEST(ControllerSaveList, EmptySlotsSaveAtOnceUsedSlotsAskFirst) {
    TownLists g;
    Window1& w = g.game();
    w.ver(DialogId) = DlgSaveList;
    w.ddd(OverwriteSlot) = -1;
    // With OverwriteSlot at -1, code 101 saves the empty slot 1 at once and makes it current.
    g.act(101);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), 1);
    EXPECT_TRUE(QFile::exists(g.slotFile(1)));
    EXPECT_EQ(g.sounds(), std::vector<int>{44});

    w.ver(DialogId) = DlgSaveList;
    w.ptd(PartyGold) = 4321;
    // Slot 1 now holds a file, so code 121 only records OverwriteSlot 1 and keeps the list open to
    // ask.
    g.act(121);
    EXPECT_EQ(w.ddd(OverwriteSlot), 1);
    EXPECT_EQ(w.ver(DialogId), DlgSaveList);
    g.act(2);  // "いいえ"
    EXPECT_EQ(w.ddd(OverwriteSlot), -1);
    EXPECT_EQ(w.ver(DialogId), DlgSaveList);
    EXPECT_TRUE(g.sounds().empty());

    // CurrentSaveSlot 7 must become 1 once the overwrite is confirmed. Reloading with SlotLoad
    // proves the gold 4321 was written.
    w.ddd(CurrentSaveSlot) = 7;
    g.act(121);
    g.act(3);  // "はい"
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), 1);
    EXPECT_EQ(w.ddd(OverwriteSlot), 1);
    EXPECT_EQ(g.sounds(), std::vector<int>{44});
    w.ptd(PartyGold) = 0;
    ASSERT_TRUE(btsave(w, SlotLoad, 1));
    EXPECT_EQ(w.ptd(PartyGold), 4321);
}

TEST(ControllerLoadList, LoadingInTownReplacesTheGameAndStaysInTown) {
    TownLists g;
    Window1& w = g.game();
    w.ptd(PartyGold) = 55;
    // The map cell is included so the test shows that loading from the town list replaces the map
    // along with the gold and clears pjisseki.
    w.mdat(0, TopLine, 3, 3) = 1;
    ASSERT_TRUE(btsave(w, SlotSave, 8));
    w.ptd(PartyGold) = 1;
    w.mdat(0, TopLine, 3, 3) = 0;
    w.pjisseki = "\x02";
    w.ver(DialogId) = DlgLoadList;
    g.act(108);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.ptd(PartyGold), 55);
    EXPECT_EQ(w.mdat(0, TopLine, 3, 3), 1);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), 8);
    EXPECT_EQ(w.pjisseki, "");
    EXPECT_EQ(g.sounds(), std::vector<int>{43});
}

TEST(ControllerMapLoadList, OnlyThePlayersMapIsReplaced) {
    TownLists g;
    Window1& w = g.game();
    w.ptd(PartyGold) = 55;
    w.mdat(1, CellPaint, 4, 5) = 3;
    ASSERT_TRUE(btsave(w, SlotSave, 0));
    w.ptd(PartyGold) = 9;
    w.mdat(1, CellPaint, 4, 5) = 0;
    w.ddd(CurrentSaveSlot) = -1;
    w.ver(DialogId) = DlgMapLoad;
    // Code 100 loads slot 0's map cell alone. The gold stays 9 and CurrentSaveSlot stays -1.
    g.act(100);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.mdat(1, CellPaint, 4, 5), 3);
    EXPECT_EQ(w.ptd(PartyGold), 9);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), -1);
    EXPECT_EQ(g.sounds(), std::vector<int>{43});
}

}  // namespace
}  // namespace cw
