// Item lines and tooltips: every mode draws its elements at exactly the places
// and in the colours of its layout. Each case draws the item into one buffer and
// the expected drawing, made with the primitives, into the other; the two must
// agree pixel for pixel.
#include "fixture.h"
#include "screens/item_panel.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/regions.h"
#include "shell/resources.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace cw {
namespace {

class ItemPanel : public ::testing::Test {
protected:
    test::GameFixture f;
    Window1& w = f.game();
    int frameRow = -1;

    void SetUp() override {
        // The rendered pictures of this build (the icon sheet and the frame atlas).
        const QDir from(QStringLiteral(CW_BUILD_DIR "/resources"));
        const QString to = f.dir.filePath(QStringLiteral("resources"));
        QDir().mkpath(to);
        // QFile::copy does not overwrite an existing file, so any picture already in the game
        // folder is kept.
        for (const QString& name : from.entryList(QDir::Files)) QFile::copy(from.filePath(name), to + "/" + name);
        // A fatal failure here stops gtest from running the test body, so no case draws without
        // the icon sheet.
        ASSERT_NE(icon(w), nullptr);
        mlcls(w, 0);
        // A list frame at (20, 50), as the shop and storage lists have it.
        mlhan(w, FrameRegionId, 20, 50, 380, 310, 100, -1);
        frameRow = mlmigi(w, FrameRegionId);
    }

    // Draws `actual` into ShownFrame and `expected` into BaseFrame, both black
    // first; "" when they agree, else the first pixel that differs.
    std::string compare(const std::function<void(int b)>& actual, const std::function<void(int b)>& expected) {
        // Both buffers are filled black over the full 800 by 600 area, so any pixel that neither
        // callback touches compares equal.
        knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
        knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
        actual(ShownFrame);
        expected(BaseFrame);
        // The whole images are compared first. The loop below runs only to find where they differ,
        // so the message names the topmost differing pixel, and the leftmost one in that row.
        if (w.offg(BaseFrame).image() == w.offg(ShownFrame).image()) return "";
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (w.offg(BaseFrame).pixel(x, y) != w.offg(ShownFrame).pixel(x, y))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
        // This is reached only when the images differ somewhere outside the scanned 800 by 600
        // area, and that difference is treated as agreement.
        return "";
    }
    bool blank(int b) {
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if ((w.offg(b).pixel(x, y) & 0xFFFFFF) != 0) return false;
        return true;
    }
    void iconCell(int cell, int x, int y, int b) {
        // The cells are 14 by 14 and sit side by side in one row of the icon sheet, so cell n
        // starts at x 14n; cell 24, for example, starts at x 336.
        drawPictureCell(w, b, icon(w), x, y, 14, 14, 14 * cell, 0, 14, 14);
    }
};

TEST_F(ItemPanel, StorageLineOfAConsumablePutsItsEffectInTheFirstBonusSlot) {
    // A stored count of 3 is drawn as "x03" at x 170.
    w.pshoji(301) = 3;
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 301, ItemModeStorage, frameRow, 2, b); },
                      [&](int b) {
                          iconCell(24, 44, 78, b);
                          knstr(w, "固パン", 62, 90, 0, b);
                          knstr(w, "x03", 170, 90, 0, b);
                          // In storage mode the name is at x 62, the count at 170, and the first
                          // bonus or effect slot at 215.
                          knstr(w, "1回復：単体(小)", 215, 90, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, StorageLineOfASpellBookShowsCostThenDescription) {
    w.pshoji(181) = 1;
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 181, ItemModeStorage, frameRow, 1, b); },
                      [&](int b) {
                          iconCell(9, 44, 58, b);
                          knstr(w, "ヒボルト", 62, 70, 0, b);
                          knstr(w, "x01", 170, 70, 0, b);
                          // For a spell book the cost fills the first slot at 215, and the
                          // description moves to the next slot at 260.
                          knstr(w, "MP:4", 215, 70, 0, b);
                          knstr(w, "攻撃：単体【炎】", 260, 70, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, ShopLinesShowPriceAndCountAndGreyEveryTextWhenTooDear) {
    w.pshoji(6) = 12;
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 6, ItemModeShop, frameRow, 3, b); },
                      [&](int b) {
                          iconCell(0, 44, 98, b);
                          knstr(w, "火焔ソード", 62, 110, 0, b);
                          // In shop mode the price goes to x 195 with colour argument 20, the
                          // count shifts to 222, and the bonus and effect slots shift to 260 and
                          // 305.
                          knstr(w, "50G", 195, 110, 20, b);
                          knstr(w, "x12", 222, 110, 0, b);
                          knstr(w, "攻+15", 260, 110, 0, b);
                          knstr(w, "付加：炎", 305, 110, 0, b);
                      }),
              "");
    // Item 21 has no stored count, so it shows "x00". In the too-dear mode every text colour
    // argument is 3 higher than in the shop mode: 0 becomes 3, and the price's 20 becomes 23.
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 21, ItemModeShopTooDear, frameRow, 1, b); },
                      [&](int b) {
                          iconCell(1, 44, 58, b);  // the icon is never greyed
                          knstr(w, "木づち", 62, 70, 3, b);
                          knstr(w, "30G", 195, 70, 23, b);
                          knstr(w, "x00", 222, 70, 3, b);
                          knstr(w, "攻+6", 260, 70, 3, b);
                          knstr(w, "MP+2", 305, 70, 3, b);
                      }),
              "");
}

// Candidate mode stops after the count, so no bonus or effect is drawn.
TEST_F(ItemPanel, CandidateLineShowsIconNameAndCountOnly) {
    w.pshoji(86) = 2;
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 86, ItemModeCandidate, frameRow, 4, b); },
                      [&](int b) {
                          iconCell(4, 44, 118, b);
                          knstr(w, "防呪スーツ", 62, 130, 0, b);
                          knstr(w, "x02", 170, 130, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, TooltipOfAConsumableLeavesTheSecondLineEmpty) {
    // Here the two numbers are the tooltip's top-left corner. At (100, 200) the 200 by 70 box
    // starts at that corner, the type label sits at (+120, +20), the icon at (+170, +8), the name
    // at (+14, +20) and the effect on the third line at (+25, +60).
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 301, ItemModeTooltip, 100, 200, b); },
                      [&](int b) {
                          knwaku(w, 100, 200, 200, 70, 0, 0, b);
                          knstr(w, "タイプ：", 220, 220, 0, b);
                          iconCell(24, 270, 208, b);
                          knstr(w, "固パン", 114, 220, 0, b);
                          knstr(w, "1回復：単体(小)", 125, 260, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, TooltipOfEquipmentPutsBonusesOnTheSecondLineAndTheEffectOnTheThird) {
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 86, ItemModeTooltip, 10, 300, b); },
                      [&](int b) {
                          knwaku(w, 10, 300, 200, 70, 0, 0, b);
                          knstr(w, "タイプ：", 130, 320, 0, b);
                          iconCell(4, 180, 308, b);
                          knstr(w, "防呪スーツ", 24, 320, 0, b);
                          // The bonuses sit on the second line, y + 40, at x + 25 and x + 105.
                          knstr(w, "防+13", 35, 340, 0, b);
                          knstr(w, "魔+9", 115, 340, 0, b);
                          knstr(w, "耐性：呪詛", 35, 360, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, EquipmentStripLines) {
    // An effect line: icon and effect text, only for an item with an effect.
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 6, ItemModeEffectLine, 200, 400, b); },
                      [&](int b) {
                          // In the effect line drawn at (200, 400), the icon is offset by (+9, +8)
                          // and the text by (+27, +20).
                          iconCell(0, 209, 408, b);
                          knstr(w, "付加：炎", 227, 420, 0, b);
                      }),
              "");
    // A slot line: icon and name.
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 1, ItemModeSlotLine, 200, 400, b); },
                      [&](int b) {
                          // The slot line puts its icon 23 pixels further right than the effect
                          // line does, at x + 32, and the name at x + 50.
                          iconCell(0, 232, 408, b);
                          knstr(w, "木の棒", 250, 420, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, DrawsNothingForNoItemOrNoEffect) {
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
    gfiskill(w, -1, ItemModeTooltip, 100, 100, ShownFrame);      // the unequip entry: no box either
    gfiskill(w, 1, ItemModeEffectLine, 100, 100, ShownFrame);    // no effect: not even the icon
    // None of these three calls may touch a pixel, so the whole buffer must still be black.
    gfiskill(w, 301, ItemModeStorage, -1, 1, ShownFrame);        // no frame row (a full table)
    EXPECT_TRUE(blank(ShownFrame));
}

TEST_F(ItemPanel, UnknownItemIsDrawnAsTheCatalogueAnswers) {
    // Item 999 still draws an icon (cell 14), a name, a price of "0G" and a count, but no bonus
    // slot.
    EXPECT_EQ(compare([&](int b) { gfiskill(w, 999, ItemModeShop, frameRow, 1, b); },
                      [&](int b) {
                          iconCell(14, 44, 58, b);
                          knstr(w, "データなし", 62, 70, 0, b);
                          knstr(w, "0G", 195, 70, 20, b);
                          knstr(w, "x00", 222, 70, 0, b);
                      }),
              "");
}

TEST_F(ItemPanel, IconCellsByKindAndCategory) {
    // Each pair gives an item number and the icon cell that gficon must draw for it.
    const std::vector<std::pair<int, int>> cases = {
        {1, 0}, {21, 1}, {46, 2}, {66, 3}, {86, 4}, {107, 5}, {131, 6}, {150, 7},
        {170, 8}, {181, 9}, {187, 10}, {193, 22}, {197, 23}, {301, 24}, {999, 14},
    };
    for (const auto& [item, cell] : cases)
        EXPECT_EQ(compare([&](int b) { gficon(w, item, 30, 40, b); }, [&](int b) { iconCell(cell, 30, 40, b); }), "")
            << "item " << item;
}

// The counts tested here run from 0 to 99, and a single digit gets a leading zero.
TEST(ItemPanelCount, HasAtLeastTwoDigits) {
    EXPECT_EQ(storageCountText(0), "x00");
    EXPECT_EQ(storageCountText(7), "x07");
    EXPECT_EQ(storageCountText(10), "x10");
    EXPECT_EQ(storageCountText(99), "x99");
}

}  // namespace
}  // namespace cw
