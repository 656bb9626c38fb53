// The town menu, the party toggles of the tavern, creating and deleting
// adventurers, and the name-entry dialog's answers.
#include "controller_fixture.h"

#include "data/achievements.h"
#include "shell/text.h"

namespace cw {
namespace {

using test::ControllerGame;

// The first three ptd entries are the party slots, and -1 marks an empty one, as the cases below
// use.
struct Town : ControllerGame {
    Town() { game().ver(ScreenCode) = ScreenTown; }
    void party(int a, int b, int c) {
        game().ptd(0) = a;
        game().ptd(1) = b;
        game().ptd(2) = c;
    }
    std::vector<int> partySlots() { return {game().ptd(0), game().ptd(1), game().ptd(2)}; }
};

TEST(ControllerTown, MenuLeadsToTheScreensAndLists) {
    struct Case { int code, screen, dialog; };
    // OverwriteSlot is preset to 4 so the check can show that only the save list (105) and the
    // load list (106) reset it to -1.
    for (const Case c : {Case{100, ScreenTavern, 0}, Case{101, ScreenShop, 0}, Case{102, ScreenTown, DlgCaveEntry},
                         Case{103, ScreenStorage, 0}, Case{108, ScreenAchievements, 0},
                         Case{105, ScreenTown, DlgSaveList}, Case{106, ScreenTown, DlgLoadList},
                         Case{109, ScreenTown, DlgMapLoad}}) {
        Town g;
        Window1& w = g.game();
        w.ddd(OverwriteSlot) = 4;
        g.act(c.code);
        EXPECT_EQ(w.ver(ScreenCode), c.screen) << c.code;
        EXPECT_EQ(w.ver(DialogId), c.dialog) << c.code;
        EXPECT_EQ(w.ddd(OverwriteSlot), c.code == 105 || c.code == 106 ? -1 : 4) << c.code;
        EXPECT_TRUE(g.redrawn());
    }
}

// Code 23 neither changes state nor asks for a redraw.
TEST(ControllerTown, BagIconsOnlyShowTheirTips) {
    Town g;
    g.act(23);
    EXPECT_FALSE(g.redrawn());
}

// Item 341 is stocked before code 103, so achievement 39 is granted during the screen change
// itself. Its character appears in pjisseki.
TEST(ControllerTown, VisitingTheStorageEarnsItsAchievementBeforeItIsDrawn) {
    Town g;
    Window1& w = g.game();
    w.pshoji(341) = 5;  // five of item 341 in the first scenario
    g.act(103);
    EXPECT_EQ(w.pabflagd(39, AchievementEarned), 1);
    EXPECT_NE(w.pjisseki.find(static_cast<char>(39)), std::string::npos);
}

// Slot 2 is written as save02.txt, with a two-digit slot number, and plays sound 44.
TEST(ControllerTown, QuickSaveWritesTheLastSlot) {
    Town g;
    Window1& w = g.game();
    w.ddd(CurrentSaveSlot) = 2;
    g.act(107);
    EXPECT_EQ(g.sounds(), std::vector<int>{44});
    EXPECT_TRUE(QFile::exists(g.dir.path() + "/save/save02.txt"));

    // Without the save folder: the notice and no sound.
    QDir(g.dir.path() + "/save").removeRecursively();
    // With the folder gone, the quick save opens the notice dialog and plays no sound, whereas a
    // write plays 44.
    g.act(107);
    EXPECT_EQ(w.ver(DialogId), DlgNotice);
    EXPECT_EQ(w.gomi(NoticeText), "saveフォルダがない！？");
    EXPECT_TRUE(g.sounds().empty());
}

// Code 111 + row toggles that roster row. A joiner takes the first empty slot, a leaver shifts the
// later members forward so no gap stays, and sound 32 plays even when a full party refuses.
TEST(ControllerTavern, PartyTogglesJoinAndLeaveWithoutGaps) {
    struct Case { std::vector<int> before; int row; std::vector<int> after; };
    const Case cases[] = {
        {{-1, -1, -1}, 4, {4, -1, -1}},
        {{4, 1, -1}, 7, {4, 1, 7}},
        {{4, 1, 7}, 2, {4, 1, 7}},  // a full party takes nobody
        {{4, 1, 7}, 4, {1, 7, -1}},
        {{4, 1, 7}, 1, {4, 7, -1}},
        {{4, 1, 7}, 7, {4, 1, -1}},
        {{4, -1, -1}, 4, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        Town g;
        Window1& w = g.game();
        w.ver(ScreenCode) = ScreenTavern;
        g.party(c.before[0], c.before[1], c.before[2]);
        g.act(111 + c.row);
        EXPECT_EQ(g.partySlots(), c.after) << c.row;
        EXPECT_EQ(g.sounds(), std::vector<int>{32});
    }
}

TEST(ControllerTavern, CreationStartsWithTheDefaultsAndTheNameDialog) {
    Town g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTavern;
    w.ddd(CreateJob) = 4;
    w.ddd(CreatePortrait) = 9;
    // Code 121 + row opens the creation panel for row 5. The earlier job 4 and portrait 9 are
    // overwritten by the defaults: job 1, portrait 0 and the preset name.
    g.act(121 + 5);
    EXPECT_EQ(w.ver(DialogId), DlgCreate);
    EXPECT_EQ(w.gomi(EditName), "ハルモス");
    EXPECT_EQ(w.ddd(CreatePortrait), 0);
    EXPECT_EQ(w.ddd(CreateJob), 1);
    EXPECT_EQ(w.ddd(CreateRow), 5);
    EXPECT_EQ(g.host.nameDialogs, 1);
    EXPECT_EQ(w.ddd(LoopPaused), 1);  // the tick waits for the dialog

    // The close box keeps the panel and its name.
    nameDialogDismiss(w);
    EXPECT_EQ(w.ddd(LoopPaused), 0);
    EXPECT_EQ(w.gomi(EditName), "ハルモス");
    EXPECT_EQ(w.ver(DialogId), DlgCreate);

    g.act(60);  // "名前変更"
    EXPECT_EQ(g.host.nameDialogs, 2);
    EXPECT_TRUE(nameDialogAccept(w, "ゆうしゃ"));
    // Code 13 selects job 4.
    g.act(13);  // job line 4
    EXPECT_EQ(w.ddd(CreateJob), 4);
    // The portrait wraps: code 61 steps back from 0 to 19, and two steps of code 62 go 19 → 0 → 1,
    // over 20 portraits.
    g.act(61);
    EXPECT_EQ(w.ddd(CreatePortrait), 19);
    g.act(62);
    g.act(62);
    EXPECT_EQ(w.ddd(CreatePortrait), 1);
    // Draining the sounds collected so far leaves only the confirmation's 171 for the check below.
    g.sounds();

    // A reused row: nothing of the deleted adventurer stays with the newcomer.
    w.pchad(5, RosterExperience) = 900;
    w.pchad(5, EquipSlot0 + 1) = 61;
    w.pchad(5, SpellSlot0) = 181;
    w.pchaab(5, 12) = 2;
    g.act(63);
    EXPECT_EQ(g.sounds(), std::vector<int>{171});
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.pchat(5, 0), "ゆうしゃ");
    EXPECT_EQ(w.pchad(5, RosterJob), 4);
    EXPECT_EQ(w.pchad(5, RosterLevel), 1);
    EXPECT_EQ(w.pchad(5, Portrait), 1);
    EXPECT_EQ(w.pchad(5, RosterExperience), 0);
    EXPECT_EQ(w.pchad(5, EquipSlot0 + 1), 0);
    EXPECT_EQ(w.pchad(5, SpellSlot0), 0);
    EXPECT_EQ(w.pchaab(5, 12), 0);
}

// Code 98 cancels after a name was accepted, and row 0 still has no job and an empty name.
TEST(ControllerTavern, CancellingACreationLeavesTheRowFree) {
    Town g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTavern;
    g.act(121);
    nameDialogAccept(w, "アベル");
    g.act(98);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.pchad(0, RosterJob), 0);
    EXPECT_EQ(w.pchat(0, 0), "");
}

TEST(ControllerTavern, DeletionFreesRowsAndKeepsThePanelOpen) {
    Town g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTavern;
    w.pchad(2, RosterJob) = 3;
    w.pchad(6, RosterJob) = 1;
    g.act(100);
    EXPECT_EQ(w.ver(DialogId), DlgDeleteAdventurer);
    // Codes 12 and 16 free rows 2 and 6 silently. The panel stays open, code 96 is ignored while
    // it is open, and only after code 1 closes it does 96 lead back to town.
    g.act(12);
    g.act(16);
    EXPECT_EQ(w.pchad(2, RosterJob), 0);
    EXPECT_EQ(w.pchad(6, RosterJob), 0);
    EXPECT_EQ(w.ver(DialogId), DlgDeleteAdventurer);
    EXPECT_TRUE(g.sounds().empty());
    g.act(96);  // "戻る" is not in the panel
    EXPECT_EQ(w.ver(ScreenCode), ScreenTavern);
    g.act(1);
    EXPECT_EQ(w.ver(DialogId), 0);
    g.act(96);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
}

TEST(ControllerNameEntry, NamesOfOneToSixCharactersAreTakenAsTyped) {
    struct Case { const char* name; bool taken; };
    // Lengths are counted in characters, not bytes: six katakana or 剣 pass, and seven or none
    // fail. Spaces count and are kept as typed.
    for (const Case c : {Case{"アイウエオカ", true}, Case{"アイウエオカキ", false}, Case{"", false},
                         Case{"abcdef", true}, Case{" ab ", true}, Case{"abcdefg", false}, Case{"剣", true}}) {
        Town g;
        Window1& w = g.game();
        w.gomi(EditName) = "ハルモス";
        w.ddd(LoopPaused) = 1;
        w.ddd(RedrawRequest) = 0;
        // An accepted name is stored, resumes the loop and requests a redraw. A refused one keeps
        // the old name and the pause and plays sound 123.
        EXPECT_EQ(nameDialogAccept(w, c.name), c.taken) << c.name;
        EXPECT_EQ(w.gomi(EditName), c.taken ? std::string(c.name) : "ハルモス") << c.name;
        EXPECT_EQ(w.ddd(LoopPaused), c.taken ? 0 : 1) << c.name;
        EXPECT_EQ(w.ddd(RedrawRequest), c.taken ? 1 : 0) << c.name;
        EXPECT_EQ(g.sounds(), c.taken ? std::vector<int>{} : std::vector<int>{123}) << c.name;
    }
}

TEST(ControllerNameEntry, RandomNameSetsNamePortraitAndJobTogether) {
    Town g;
    Window1& w = g.game();
    w.ddd(LoopPaused) = 1;
    // The pushed value is what the random source returns for the preset choice. The name, portrait
    // and job then all come from that one preset.
    g.random.push(0.96);  // preset 19
    nameDialogRandom(w);
    EXPECT_EQ(w.gomi(EditName), namePreset(19).name);
    EXPECT_EQ(w.ddd(CreatePortrait), 19);
    EXPECT_EQ(w.ddd(CreateJob), 5);
    EXPECT_EQ(w.ddd(LoopPaused), 0);
    EXPECT_EQ(w.ddd(RedrawRequest), 1);
}

// Twenty portraits each used once means exactly 20 presets, and jobs 1 to 5 at four each account
// for all of them, so job 0 is never used. at() also fails the test on an out-of-range portrait or
// job.
TEST(ControllerNameEntry, PresetsUseEveryPortraitOnceAndEveryJobFourTimes) {
    std::vector<int> portraits(20), jobs(6);
    for (int k = 0; k < NamePresetCount; ++k) {
        const NamePreset& p = namePreset(k);
        const int n = lenChars(p.name);
        EXPECT_TRUE(n >= 1 && n <= 6) << k;
        ++portraits.at(static_cast<std::size_t>(p.portrait));
        ++jobs.at(static_cast<std::size_t>(p.job));
    }
    for (int c : portraits) EXPECT_EQ(c, 1);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(jobs[static_cast<std::size_t>(j)], 4);
    // These three pin exact table entries, which the counts above cannot tell apart.
    EXPECT_EQ(namePreset(0).portrait, 6);
    EXPECT_EQ(namePreset(8).portrait, 18);
    EXPECT_EQ(namePreset(17).job, 3);
}

}  // namespace
}  // namespace cw
