// The activation dispatch: which activations are ignored, how code 1 closes a
// dialog, and the party panel's own codes.
#include "controller_fixture.h"

namespace cw {
namespace {

using test::ControllerGame;

TEST(ControllerDispatch, NoRegionAndDisabledRegionsDoNothing) {
    ControllerGame g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTown;
    mlcls(w, 0);
    const int tavern = g.region(100, 100);  // "酒場", disabled
    for (int row : {-1, 100, tavern}) {
        g.actRow(row);
        EXPECT_EQ(w.ver(ScreenCode), ScreenTown) << row;
        EXPECT_FALSE(g.redrawn()) << row;
    }
    // A disabled closing region leaves the dialog open.
    w.ver(DialogId) = DlgCaveEntry;
    g.act(1, 100);
    EXPECT_EQ(w.ver(DialogId), DlgCaveEntry);
    EXPECT_FALSE(g.redrawn());
}

TEST(ControllerDispatch, CodeOneClosesEveryDialog) {
    for (int dialog : {DlgStairsUp, DlgCreate, DlgCharacterSheet, DlgEmptyChest, DlgSpellList, DlgMapLoad,
                       DlgNotice}) {
        ControllerGame g;
        Window1& w = g.game();
        w.ver(ScreenCode) = ScreenCave;
        w.ver(DialogId) = dialog;
        g.act(1);
        EXPECT_EQ(w.ver(DialogId), 0) << dialog;
        EXPECT_TRUE(g.redrawn()) << dialog;
        EXPECT_TRUE(g.sounds().empty()) << dialog;
    }
}

TEST(ControllerDispatch, AnOpenDialogKeepsTheScreenFromTheCode) {
    ControllerGame g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTown;
    w.ver(DialogId) = DlgReturnReport;
    g.act(100);  // the town's "酒場" code, meaningless in the report
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
    EXPECT_EQ(w.ver(DialogId), DlgReturnReport);
    EXPECT_TRUE(g.redrawn());
}

TEST(ControllerDispatch, PartyPanelExpandsSwitchesAndCollapses) {
    ControllerGame g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenCave;
    w.ddd(PartyPanelMember) = -1;
    g.act(1000);
    EXPECT_EQ(w.ddd(PartyPanelMember), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 53);
    g.act(1002);
    EXPECT_EQ(w.ddd(PartyPanelMember), 2);
    EXPECT_EQ(w.ddd(FocusKeyPos), 53);
    g.act(1002);
    EXPECT_EQ(w.ddd(PartyPanelMember), -1);
    EXPECT_EQ(w.ddd(FocusKeyPos), 253);

    g.act(1021);
    EXPECT_EQ(w.ddd(PartyPanelTab), 1);
    EXPECT_EQ(w.ddd(FocusKeyPos), 55);
    EXPECT_TRUE(g.redrawn());

    g.act(1031);  // a slot line only shows its tip
    EXPECT_FALSE(g.redrawn());

    g.act(1045);  // nothing registers it: a redraw all the same
    EXPECT_TRUE(g.redrawn());
}

TEST(ControllerDispatch, MemberCardOpensTheCharacterSheetOnItsFirstPage) {
    ControllerGame g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTown;
    w.verd(SheetSlot) = 2;
    w.verd(SheetScroll) = 1;
    w.verd(SheetTab) = 2;
    g.act(1054);
    EXPECT_EQ(w.ver(DialogId), DlgCharacterSheet);
    EXPECT_EQ(w.verd(SheetRow), 4);
    EXPECT_EQ(w.verd(SheetSlot), 0);
    EXPECT_EQ(w.verd(SheetScroll), 0);
    EXPECT_EQ(w.verd(SheetTab), 0);
}

}  // namespace
}  // namespace cw
