// A save file can hold any 32-bit value where the game writes small ones. Each
// case below writes such values, goes through the save slot and back, and paints
// every town-side screen, the cave's party panel in all its tabs, the character
// sheet and the bag dialogs: nothing may land in the map pane, and what the
// screens offer stays bounded.
#include "screens/dialogs.h"
#include "screens/party_panel.h"
#include "screens_a_support.h"
#include "shell/save_slots.h"

#include <QDir>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

namespace cw {
namespace {

constexpr QRgb MapPaneMark = 0xFF010203;

struct LoadedGame {
    test::ScreenGame g;
    Window1& w = g.w;

    LoadedGame() {
        g.linkContent();
        QDir(g.f.dir.path()).mkdir("save");
        // A party of three and one adventurer waiting in the tavern, a full bag,
        // some goods in the storage and every ability unlocked.
        for (int r = 0; r < 4; ++r) {
            g.adventurer(r, 1 + 2 * (r % 3));
            w.pchad(r, Portrait) = 5 * r;
            w.pchad(r, EquipSlot0) = 1;
        }
        g.party({0, 1, 2});
        for (int i = 0; i < 20; ++i) w.pfukuro(i, BagItem) = 301 + i % 5;
        for (int item : {1, 41, 301, 311}) w.pshoji(item) = 3;
        for (int n = 0; n < 50; ++n) w.pabflagd(n, AchievementEarned) = 1;
    }

    // Paints the game pane as `paint` leaves the state; fails when the map pane changed.
    void paintAndCheck(const std::string& what, const std::function<void()>& paint) {
        Picture& frame = w.offg(BaseFrame);
        frame.setPen(QColor::fromRgb(MapPaneMark));
        frame.fillRect(400, 0, 400, 600);
        frame.setPen(0, 0, 0);
        paint();
        gfrver(w);
        int changed = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 400; x < 800; ++x) changed += frame.pixel(x, y) != MapPaneMark;
        EXPECT_EQ(changed, 0) << what << ": pixels drawn into the map pane";
    }

    void paintEverything() {
        for (int screen : {ScreenTown, ScreenTavern, ScreenStorage, ScreenShop, ScreenAchievements})
            paintAndCheck("screen " + std::to_string(screen), [&] { btver(w, screen); });
        for (int m = 0; m < 3; ++m)
            for (int tab = 0; tab < 3; ++tab)
                paintAndCheck("party panel " + std::to_string(m), [&] {
                    btver(w, ScreenCave);
                    w.ddd(PartyPanelMember) = m;
                    w.ddd(PartyPanelTab) = tab;
                });
        for (int r = 0; r < 3; ++r)
            for (int tab = 0; tab < 3; ++tab) paintAndCheck("sheet " + std::to_string(r), [&] { sheet(r, tab); });
        for (int dialog : {DlgReturnReport, DlgFoundItems})
            paintAndCheck("dialog " + std::to_string(dialog), [&] {
                btver(w, ScreenTown);
                w.ver(DialogId) = dialog;
            });
    }

    void sheet(int row, int tab) {
        btver(w, ScreenTown);
        w.ver(DialogId) = DlgCharacterSheet;
        w.verd(SheetRow) = row;
        w.verd(SheetTab) = tab;
    }
};

TEST(ScreensLoadedExtremes, NothingLandsInTheMapPaneAndTheOffersStayBounded) {
    struct Case {
        const char* what;
        std::function<void(Window1&)> write;
        std::function<void(LoadedGame&)> check;  // after everything was painted
    };
    const auto bagRegions = [](Window1& w) {
        int n = 0;
        for (const test::Region& r : test::liveRegions(w)) n += r.id >= BagSlotRegion && r.id < BagSlotRegion + 20;
        return n;
    };
    const Case cases[] = {
        {"bag bound far past the bag", [](Window1& w) { w.ptd(BagLastIndex) = 1000; },
         [&](LoadedGame& t) {
             btver(t.w, ScreenStorage);
             gfrver(t.w);
             EXPECT_EQ(bagRegions(t.w), 16);
         }},
        {"bag bound one past the bag", [](Window1& w) { w.ptd(BagLastIndex) = 16; }, {}},
        {"bag bound below the bag", [](Window1& w) { w.ptd(BagLastIndex) = -5; },
         [&](LoadedGame& t) {
             btver(t.w, ScreenStorage);
             gfrver(t.w);
             EXPECT_EQ(bagRegions(t.w), 0);
         }},
        {"portraits at the ends",
         [](Window1& w) {
             const int portraits[] = {INT_MAX, INT_MIN, 268435460, -268435460};
             for (int r = 0; r < 4; ++r) w.pchad(r, Portrait) = portraits[r];
         },
         {}},
        {"levels and experience at the ends",
         [](Window1& w) {
             const int levels[] = {INT_MAX, INT_MIN, 5, 19}, exp[] = {INT_MIN, INT_MAX, INT_MIN, INT_MIN};
             for (int r = 0; r < 4; ++r) {
                 w.pchad(r, RosterLevel) = levels[r];
                 w.pchad(r, RosterExperience) = exp[r];
             }
         },
         {}},
        {"ability levels at the top",
         [](Window1& w) {
             for (int r = 0; r < 4; ++r)
                 for (int a = 0; a < 50; ++a) w.pchaab(r, a) = INT_MAX;
         },
         [](LoadedGame& t) {
             // Every ability is held beyond its last level: none is offered for learning.
             t.sheet(0, 2);
             gfrver(t.w);
             int offered = 0;
             for (const test::Region& r : test::liveRegions(t.w))
                 if (r.id >= DlgIdAbility0 && r.id < DlgIdAbility0 + 50) {
                     ++offered;
                     EXPECT_GE(r.style, 100) << "ability " << r.id - DlgIdAbility0;
                 }
             EXPECT_GT(offered, 0);
         }},
        {"ability levels at the bottom",
         [](Window1& w) {
             for (int r = 0; r < 4; ++r)
                 for (int a = 0; a < 50; ++a) w.pchaab(r, a) = INT_MIN;
         },
         {}},
        {"gold at the top", [](Window1& w) { w.ptd(PartyGold) = INT_MAX; }, {}},
        {"long names",
         [](Window1& w) {
             for (int r = 0; r < 4; ++r) w.pchat(r, 0) = std::string(300, 'W');
         },
         {}},
        {"counts at the top",
         [](Window1& w) {
             for (int i = 0; i < 1000; ++i) w.pshoji(i) = INT_MAX;
         },
         {}},
        {"counts at the bottom",
         [](Window1& w) {
             for (int i = 0; i < 1000; ++i) w.pshoji(i) = INT_MIN;
         },
         {}},
        {"achievement progress at the top",
         [](Window1& w) {
             for (int n = 0; n < 50; ++n)
                 for (int k = 0; k < 10; ++k) w.pabflagd(n, k) = INT_MAX;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedGame t;
        c.write(t.w);
        ASSERT_TRUE(btsave(t.w, SlotSave, 0));
        ASSERT_TRUE(btsave(t.w, SlotLoad, 0));
        t.paintEverything();
        if (c.check) c.check(t);
    }
}

}  // namespace
}  // namespace cw
