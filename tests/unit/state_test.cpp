/*
 * Tests the game state object that GameFixture builds, using its registry of named arrays and its
 * typed accessors. A fixture built with false has not been opened, so every array's farthest
 * element is still zero or empty, and pjisseki is empty. Opening sets fixed start values across
 * several arrays and sizes the offscreen frames. Every accessor throws std::out_of_range outside
 * its extents. The registry holds exactly the arrays listed in the table of names and extents.
 */
#include "fixture.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(GameState, CreationIsAllZeroAndEmpty) {
    test::GameFixture f(false);
    auto& w = f.game();
    for (auto* a : w.arrays()) {
        // Builds the index of the farthest element, extent minus one in every dimension, so the
        // read also exercises flatIndex at the top corner of each array.
        std::vector<int> idx(static_cast<std::size_t>(a->rank()), 0);
        for (int d = 0; d < a->rank(); ++d) idx[static_cast<std::size_t>(d)] = a->extent(d) - 1;
        const auto last = a->flatIndex(idx);
        // String arrays start as empty text and all others as 0; the array's name is printed on
        // failure.
        if (a->kind() == ElemKind::String) EXPECT_EQ(a->getString(last), "") << a->name();
        else EXPECT_EQ(a->getInt(last), 0) << a->name();
    }
    EXPECT_TRUE(w.pjisseki.empty());
}

TEST(GameState, StartValuesAfterOpen) {
    test::GameFixture f;
    auto& w = f.game();
    EXPECT_EQ(w.ver(ScreenCode), ScreenLoading);
    EXPECT_EQ(w.ddd(LoadingStep), -1);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), -1);
    EXPECT_EQ(w.ddd(FocusKeyPos), -1);
    EXPECT_EQ(w.ddd(PortraitCount), 20);
    EXPECT_EQ(w.ddd(AbilityCapacity), 6);
    EXPECT_EQ(w.ptd(0), -1);
    EXPECT_EQ(w.ptd(2), -1);
    EXPECT_EQ(w.ptd(PartyGold), 100);
    EXPECT_EQ(w.ptd(BagLastIndex), 15);
    EXPECT_EQ(w.ptd(LootLastIndex), 29);
    EXPECT_EQ(w.sysd(PendingMouseEvent), -1);
    EXPECT_EQ(w.sysd(DragAnchor), -1);
    EXPECT_EQ(w.gsd(PointerMoveEndsKeyFocus), 1);
    EXPECT_EQ(w.gld(WindowWidth), 800);
    EXPECT_EQ(w.gld(MapOriginX), 30);
    EXPECT_EQ(w.gld(PadOriginY), 300);
    EXPECT_EQ(w.offg(BaseFrame).width(), 800);
    EXPECT_EQ(w.offg(ShownFrame).height(), 600);
    EXPECT_EQ(w.offg(BattleBackdrop).width(), 360);
    EXPECT_EQ(w.offg(SpriteSheet).width(), 900);
    EXPECT_EQ(w.offg(SpriteSheet).height(), 200);
    EXPECT_THROW(w.offg(2), std::out_of_range);
}

TEST(GameState, EveryAccessIsBoundsChecked) {
    test::GameFixture f(false);
    auto& w = f.game();
    // ddd holds 100 entries, so 99 is the last valid index, while 100 and -1 both throw.
    EXPECT_NO_THROW(w.ddd(99) = 1);
    EXPECT_THROW(w.ddd(100), std::out_of_range);
    EXPECT_THROW(w.ddd(-1), std::out_of_range);
    EXPECT_THROW(w.pfukuro(20, 0), std::out_of_range);
    EXPECT_THROW(w.pfukuro(0, 2), std::out_of_range);
    // mdat2 has extents {10, 14, 15, 15}, so (9, 13, 14, 14) is its last element; 14 in the second
    // place or 15 in the third throws.
    EXPECT_NO_THROW(w.mdat2(9, 13, 14, 14));
    EXPECT_THROW(w.mdat2(9, 14, 0, 0), std::out_of_range);
    EXPECT_THROW(w.mdat2(0, 0, 15, 0), std::out_of_range);
    // Layout of multi-dimensional arrays: last index fastest.
    w.mdat(1, 2, 3, 4) = 77;
    auto* a = w.findArray("mdat");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getInt(a->flatIndex({1, 2, 3, 4})), 77);
    // Because the last index varies fastest, stepping it by one moves the flat index by exactly
    // one.
    EXPECT_EQ(a->flatIndex({0, 0, 0, 1}), 1u);
    // An index list with fewer entries than the rank throws instead of being padded.
    EXPECT_THROW(a->flatIndex({0, 0, 0}), std::out_of_range);
}

TEST(GameState, BoundsOfTheArrays) {
    test::GameFixture f(false);
    auto& w = f.game();
    struct B { const char* name; std::vector<int> ext; };
    const B table[] = {
        {"anhs", {10}}, {"ddd", {100}}, {"gld", {100}}, {"gomi", {10}}, {"keycont", {10}},
        {"mdat", {10, 4, 15, 15}}, {"mdat2", {10, 14, 15, 15}}, {"mln", {100, 7}}, {"mxy", {4}},
        {"MMMD", {14, 5, 5}}, {"pbcsta", {20, 10}}, {"pbct", {20, 10}}, {"pchad", {10, 50}},
        {"pchat", {10, 2}}, {"pshoji", {1000}}, {"ptd", {10}}, {"skhen", {100, 100}},
        {"sysd", {10}}, {"tboo", {9}}, {"ver", {3}}, {"verd", {10}}, {"pcom", {20, 10}},
        {"mess", {10}}, {"pkekka", {100, 10}}, {"pfukuro", {20, 2}}, {"ptakara", {30, 2}},
        {"pgekiha", {30}}, {"mlnm", {100, 5}}, {"pbcsen", {20, 10}}, {"pbcori", {20, 10}},
        {"pbccom", {20, 10}}, {"pbcztai", {20, 10}}, {"pbcijo", {20, 10}}, {"pbcitai", {20, 10}},
        {"psavet", {10}}, {"pchaab", {10, 50}}, {"pabflagd", {50, 10}}, {"pbcab", {20, 50}},
        {"pbcskill", {20, 20}}, {"setd", {10}}, {"gsd", {10}},
    };
    for (const auto& b : table) {
        auto* a = w.findArray(b.name);
        ASSERT_NE(a, nullptr) << b.name;
        ASSERT_EQ(a->rank(), static_cast<int>(b.ext.size())) << b.name;
        for (int d = 0; d < a->rank(); ++d) EXPECT_EQ(a->extent(d), b.ext[static_cast<std::size_t>(d)]) << b.name;
    }
    // Equal counts mean no array is registered that the table leaves out.
    EXPECT_EQ(w.arrays().size(), std::size(table));
}

}  // namespace
}  // namespace cw
