/*
 * Checks the item catalogue, the numbered item lists and the treasure lists against fixed cases
 * and against rules that every entry must keep. datitem(selector, item) returns one text field of
 * an item record, ival turns such a text into a number, datiNo(position, list) reads one number of
 * a list, and dattakara2(code) returns a treasure list as three-digit fields, each followed by
 * "/". catalogueNumbers finds every entry by its name, and the rule tests loop over that set, so
 * any item added to the catalogue is checked by every rule here.
 */
#include "data/item_lists.h"
#include "data/items.h"
#include "data/treasure.h"
#include "shell/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cw {
namespace {

// Every number that has an entry in the catalogue.
std::vector<int> catalogueNumbers() {
    // Scans -5 to 1099 so that negative numbers and numbers past the last block are also shown to
    // have no entry. A number counts when its name (selector 0) differs from the text returned for
    // numbers without an entry.
    std::vector<int> out;
    for (int n = -5; n < 1100; ++n)
        if (datitem(0, n) != "データなし") out.push_back(n);
    return out;
}

// The entries of a list text of 3-digit fields each followed by "/".
std::vector<int> listEntries(const std::string& text) {
    std::vector<int> out;
    // Steps four characters per field and stops when fewer than three remain, so "301/341/" gives
    // 301 and 341 and a last field without its "/" is still read. Joined lists split correctly
    // because each one ends in "/".
    for (std::size_t i = 0; i + 3 <= text.size(); i += 4) out.push_back(ival(text.substr(i, 3)));
    return out;
}

bool hasEntry(int item) { return datitem(0, item) != "データなし"; }

TEST(ItemCatalogue, LookupsBySelector) {
    // Selectors 0, -2 and INT_MIN give the name and -1 the price. 1 upward give the record's
    // fields, and selectors past the record's end give an empty text.
    struct Case { int selector; int item; std::string text; };
    // Numbers without an entry still answer selector 1 ("003" for 7 and for -1), so only the name
    // tells a missing entry apart; that is why catalogueNumbers and hasEntry test selector 0.
    const Case cases[] = {
        // a plain weapon, every selector
        {0, 1, "木の棒"}, {-1, 1, "40"}, {-2, 1, "木の棒"}, {INT_MIN, 1, "木の棒"},
        {1, 1, "001"}, {2, 1, "001"}, {3, 1, "000"}, {4, 1, "000"}, {5, 1, "007"},
        {6, 1, "000"}, {7, 1, "000"}, {8, 1, "000"}, {9, 1, ""}, {10, 1, ""}, {11, 1, ""},
        {INT_MAX, 1, ""},
        // effect values, negative ones included
        {9, 9, "013"}, {10, 9, "-18"}, {10, 109, "-40"}, {9, 109, "009"},
        {0, 279, "秘刀「百足丸」"}, {-1, 279, "50"}, {9, 279, "002"}, {10, 279, "001"},
        {0, 261, "野太刀「虫丸」"}, {0, 46, "戦舞ロッド"}, {10, 46, "001"},
        // consumables: empty price texts, records with and without a closing "/"
        {0, 302, "食パン"}, {-1, 302, ""}, {6, 302, "025"}, {7, 302, ""},
        {0, 301, "固パン"}, {-1, 301, "5"}, {7, 301, ""},
        {7, 361, "100"}, {6, 361, "000"}, {8, 361, ""},
        {7, 371, "095"}, {0, 309, "２頭獣の肉"}, {0, 312, "３粒の魔法ぶどう"},
        {-1, 391, "800"}, {5, 391, "028"}, {0, 391, "高飛びブーツ"},
        // the empty slot
        {0, 0, "0エラー"}, {-1, 0, "00000"}, {1, 0, "002"}, {2, 0, "206"}, {5, 0, "030"},
        {8, 0, "000"}, {9, 0, ""},
        // numbers without an entry
        {0, 7, "データなし"}, {-1, 7, ""}, {1, 7, "003"}, {2, 7, ""},
        {0, -1, "データなし"}, {1, -1, "003"}, {0, 1000, "データなし"}, {0, 300, "データなし"},
        {0, INT_MAX, "データなし"}, {0, INT_MIN, "データなし"}, {0, 106, "データなし"},
        // unidentified equipment: one candidate, record without a closing "/"
        {0, 501, "軽い刀身の剣？"}, {2, 501, "404"}, {3, 501, "001"}, {4, 501, "001"}, {5, 501, "002"},
        {6, 501, ""}, {-1, 501, ""},
        {5, 627, "133"}, {5, 664, "171"}, {0, 699, "くねくね双刀？"}, {2, 699, "305"}, {5, 699, "279"},
        {2, 681, "905"}, {5, 681, "261"},
        // boxes, scribbles, valuables and unidentified consumables
        {0, 701, "未鑑定箱？"}, {3, 701, "003"}, {4, 701, "011"}, {7, 701, "013"}, {9, 701, "013"},
        {10, 701, ""}, {4, 708, "321"}, {7, 708, "323"},
        {4, 741, "005"}, {5, 741, "181"}, {6, 741, "182"}, {7, 741, "183"}, {8, 741, "193"},
        {9, 741, "195"}, {10, 741, ""},
        {0, 804, "宝石の塊"}, {-1, 804, "800"}, {3, 804, "000"}, {4, 804, ""},
        {-1, 801, "50"}, {-1, 802, "100"}, {-1, 803, "300"},
        {4, 815, "003"}, {7, 815, "353"}, {5, 811, "382"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datitem(c.selector, c.item), c.text) << "datitem(" << c.selector << ", " << c.item << ")";
}

TEST(ItemCatalogue, EntriesAreExactlyTheListedNumbers) {
    // Item 0, the empty slot, has a record of its own and counts as an entry.
    std::set<int> want{0};
    // Inserts a to b inclusive except the numbers in skip, so range(1, 9, {7}) adds 1 to 6, 8 and
    // 9.
    auto range = [&](int a, int b, std::set<int> skip = {}) {
        for (int n = a; n <= b; ++n)
            if (!skip.count(n)) want.insert(n);
    };
    range(1, 9, {7}); range(21, 29, {26}); range(41, 49, {48});
    range(61, 69, {67}); range(81, 89, {88}); range(101, 109, {106});
    for (int n : {123, 125, 126, 128, 130, 131, 133, 141, 144, 147, 149, 150, 152, 153, 162, 167, 168,
                  170, 171, 173})
        want.insert(n);
    range(181, 200); range(261, 279);
    range(301, 309); range(311, 314); range(321, 323); range(331, 333); range(341, 346);
    range(351, 356); range(361, 362); range(371, 373); range(381, 383); range(391, 391);
    range(501, 507); range(521, 527); range(541, 547); range(561, 567); range(581, 587);
    range(601, 607); range(621, 627); range(642, 647); range(681, 699);
    for (int n : {662, 663, 664, 666, 667}) want.insert(n);
    range(701, 708); range(741, 744); range(801, 804); range(811, 816);

    const std::vector<int> got = catalogueNumbers();
    EXPECT_EQ(std::set<int>(got.begin(), got.end()), want);
}

// The rules every equipment record keeps, the given pieces and the designed ones
// alike: kind, category by number block, price range, layout, effect codes in
// use, spell books and their spells.
TEST(ItemCatalogue, EquipmentRecordsKeepTheirRules) {
    // An effect code outside this set fails the item that carries it.
    const std::set<int> effectsInUse{1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 21, 22, 23, 24, 25};
    // Items 261 to 279 do not follow the number blocks, so each one's category is listed here. .at
    // throws for a number above 200 that is not in the map, and the throw fails the test.
    const std::map<int, int> furtherCategory{
        {261, 21}, {262, 22}, {263, 23}, {264, 3},  {265, 23}, {266, 23}, {267, 1},
        {268, 13}, {269, 11}, {270, 4},  {271, 12}, {272, 21}, {273, 22}, {274, 3},
        {275, 12}, {276, 13}, {277, 11}, {278, 4},  {279, 1}};
    std::set<int> mpCostValues;
    for (int n : catalogueNumbers()) {
        // Restricts these rules to items 1 to 299; 0 is the empty slot.
        if (n <= 0 || n >= 300) continue;
        SCOPED_TRACE("item " + std::to_string(n));
        EXPECT_EQ(ival(datitem(1, n)), 1);
        const int cat = ival(datitem(2, n));
        int want;
        // Blocks of twenty give categories 1 to 23, and 181 to 200 split into spell book
        // categories 30 to 33. Item 45, for example, falls in the block below 60 and must be
        // category 4.
        if (n < 20) want = 1;
        else if (n < 40) want = 3;
        else if (n < 60) want = 4;
        else if (n < 80) want = 11;
        else if (n < 100) want = 12;
        else if (n < 120) want = 13;
        else if (n < 140) want = 21;
        else if (n < 160) want = 22;
        else if (n < 180) want = 23;
        else if (n <= 186) want = 30;
        else if (n <= 192) want = 31;
        else if (n <= 196) want = 32;
        else if (n <= 200) want = 33;
        else want = furtherCategory.at(n);
        EXPECT_EQ(cat, want);
        const int price = ival(datitem(-1, n));
        EXPECT_GE(price, 10);
        EXPECT_LE(price, 120);
        EXPECT_EQ(datitem(11, n), "");
        // eight fields, or ten with an effect
        const int effect = ival(datitem(9, n));
        EXPECT_EQ(datitem(8, n).size(), 3u);
        // Fields 9 and 10 must both be present or both be absent.
        EXPECT_EQ(datitem(9, n).empty(), datitem(10, n).empty());
        if (!datitem(9, n).empty()) {
            EXPECT_TRUE(effectsInUse.count(effect)) << "effect " << effect;
        }
        const int value = ival(datitem(10, n));
        // For a spell book the effect value names its spell: the first book of each category maps
        // to that category's first spell, and later books count up. Item 188, category 31, must
        // hold 10 + 188 - 187 = 11, and its bonus fields 3 to 8 must all be zero.
        if (cat >= 30) {
            static const int firstBook[] = {181, 187, 193, 197};
            static const int firstSpell[] = {4, 10, 16, 21};
            EXPECT_EQ(effect, 1);
            EXPECT_EQ(value, firstSpell[cat - 30] + n - firstBook[cat - 30]);
            for (int f = 3; f <= 8; ++f) EXPECT_EQ(ival(datitem(f, n)), 0) << "bonus field " << f;
        } else {
            EXPECT_NE(effect, 1);
        }
        if (effect == 6 || effect == 7) {
            EXPECT_TRUE(value >= 1 && value <= 4);
        }
        if (effect == 24) {
            EXPECT_TRUE(value >= 2 && value <= 4);
        }
        if (effect == 25) {
            EXPECT_TRUE(value == 0 || value == 1);
        }
        // Collects each value paired with effect 9, such as -40 on item 109. The set must match
        // exactly, so a new value, or one that no longer appears, fails the test.
        if (effect == 9) mpCostValues.insert(value);
    }
    EXPECT_EQ(mpCostValues, (std::set<int>{-40, -30, -25, -15}));
}

// The pieces found deeper are at least as strong: for each category, the sum of
// the bonuses of the common finds of floors 1 to 4 never falls.
TEST(ItemCatalogue, EquipmentGrowsWithDepth) {
    std::map<int, std::vector<int>> byCategory;  // category -> bonus sums by floor
    // Reads treasure codes 13, 113, 213 and 313, one per floor in order. Sums are appended in
    // floor order and then list order, so is_sorted also compares items found on the same floor.
    for (int floor = 0; floor < 4; ++floor) {
        for (int item : listEntries(dattakara2(100 * floor + 13))) {
            const int cat = ival(datitem(2, item));
            // Skips anything that is not kind 1 equipment, and skips the spell books, whose bonus
            // fields are all zero.
            if (ival(datitem(1, item)) != 1 || cat >= 30) continue;
            int sum = 0;
            for (int f = 3; f <= 8; ++f) sum += ival(datitem(f, item));
            byCategory[cat].push_back(sum);
        }
    }
    // Nine is every non-book category the number blocks and the map produce: 1, 3, 4, 11, 12, 13,
    // 21, 22 and 23.
    ASSERT_EQ(byCategory.size(), 9u);
    for (const auto& [cat, sums] : byCategory) {
        SCOPED_TRACE("category " + std::to_string(cat));
        EXPECT_TRUE(std::is_sorted(sums.begin(), sums.end()));
        // Never falling is not enough: the last sum must be strictly above the first.
        EXPECT_LT(sums.front(), sums.back());
    }
}

TEST(ItemCatalogue, TreasureAndCandidatesNameRealItems) {
    for (int n : catalogueNumbers()) {
        if (ival(datitem(1, n)) != 3) continue;
        SCOPED_TRACE("item " + std::to_string(n));
        // For kind 3, field 3 selects the layout. 1 lists candidates and 3 names two treasure
        // codes. Anything else must be 0 with a positive price.
        const int sub = ival(datitem(3, n));
        if (sub == 1) {
            // Field 4 holds the candidate count and fields 5 onward the candidates, with nothing
            // after the last. Item 501 has count 1, candidate 2 and an empty field 6.
            const int count = ival(datitem(4, n));
            EXPECT_TRUE(count == 1 || count == 3 || count == 5);
            for (int k = 0; k < count; ++k) EXPECT_TRUE(hasEntry(ival(datitem(5 + k, n))));
            EXPECT_EQ(datitem(5 + count, n), "");
        } else if (sub == 3) {
            // Fields 4 and 7 are treasure codes, 11 and 13 for box 701, and neither may be the
            // empty list "000/".
            EXPECT_NE(dattakara2(ival(datitem(4, n))), "000/");
            EXPECT_NE(dattakara2(ival(datitem(7, n))), "000/");
        } else {
            EXPECT_EQ(sub, 0);
            EXPECT_GT(ival(datitem(-1, n)), 0);
        }
    }
    // Every code below 400 may list only real items or 0. A code with no list yields "000/", which
    // reads as the single entry 0.
    for (int code = 0; code < 400; ++code)
        for (int item : listEntries(dattakara2(code))) EXPECT_TRUE(item == 0 || hasEntry(item)) << code;
}

TEST(ItemLists, EntriesAndEnds) {
    struct Case { int position; int list; int value; };
    // Each list ends with a 0 after its last entry. Lists 20 and 21 also hold 0 as a real entry
    // (at positions 2 and 1) and -1 fillers before their ending 0. Unknown list numbers and
    // negative or huge positions give 0.
    const Case cases[] = {
        {0, 1, 301}, {5, 1, 309}, {39, 1, 391}, {40, 1, 0},
        {0, 2, 1}, {12, 2, 13}, {13, 2, 267}, {14, 2, 279}, {15, 2, 21}, {44, 2, 278}, {45, 2, 0},
        {0, 3, 61}, {44, 3, 276}, {45, 3, 0},
        {0, 4, 121}, {43, 4, 263}, {45, 4, 266}, {46, 4, 0},
        {0, 5, 181}, {19, 5, 200}, {20, 5, 0},
        {0, 10, 301}, {4, 10, 391}, {5, 10, 0},
        {0, 11, 1}, {2, 11, 41}, {3, 11, 0}, {2, 12, 101}, {3, 12, 0},
        {0, 13, 141}, {1, 13, 162}, {2, 13, 0},
        {6, 14, 199}, {7, 14, 0},
        {0, 20, 10}, {2, 20, 0}, {43, 20, 31}, {44, 20, -1}, {59, 20, -1}, {60, 20, 0},
        {0, 21, -1}, {1, 21, 0}, {3, 21, 1}, {13, 21, 5}, {23, 21, 8}, {30, 21, 9}, {32, 21, 22},
        {33, 21, 23}, {34, 21, -1}, {39, 21, -1}, {40, 21, 0},
        // no such list, no such position
        {0, 0, 0}, {0, 6, 0}, {0, 15, 0}, {0, 22, 0}, {-1, 1, 0}, {INT_MIN, 1, 0}, {INT_MAX, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datiNo(c.position, c.list), c.value) << "datiNo(" << c.position << ", " << c.list << ")";
}

TEST(ItemLists, AchievementOrderHoldsEachAchievementOnce) {
    std::vector<int> seen;
    // Scans all sixty positions instead of stopping at a 0, because 0 is itself an entry here, and
    // skips the -1 fillers. Sorted, the values must be exactly 0 to 43, so any duplicate or gap
    // fails.
    for (int p = 0; p < 60; ++p)
        if (datiNo(p, 20) >= 0) seen.push_back(datiNo(p, 20));
    std::sort(seen.begin(), seen.end());
    std::vector<int> all(44);
    for (int i = 0; i < 44; ++i) all[i] = i;
    EXPECT_EQ(seen, all);
}

TEST(ItemLists, ShopSellsPricedItemsOfItsTab) {
    for (int tab = 0; tab < 5; ++tab) {
        for (int p = 0; p < 10; ++p) {
            // Lists 10 to 14 are tabs 0 to 4; positions past a tab's end read 0 and are skipped.
            const int item = datiNo(p, 10 + tab);
            if (item == 0) continue;
            SCOPED_TRACE("shop item " + std::to_string(item));
            EXPECT_GT(ival(datitem(-1, item)), 0);
            if (tab == 0) {
                EXPECT_EQ(ival(datitem(1, item)), 2);
            } else {
                // Tabs 1 to 4 go by the category's tens digit: list 12 sells 101, category 13, and
                // 13 / 10 = 1 = tab 2 - 1. Tab 0 sells only kind 2.
                EXPECT_EQ(ival(datitem(2, item)) / 10, tab - 1);
            }
        }
    }
}

TEST(TreasureLists, ListsAndEnds) {
    struct Case { int code; std::string list; };
    const Case cases[] = {
        {0, "301/"}, {1, "301/341/342/343/321/331/361/371/362/"}, {2, "801/"}, {21, "391/"},
        {12, "501/521/541/561/581/601/621/701/802/741/741/742/742/"},
        {223, "354/355/356/306/314/383/323/333/008/028/068/108/152/"},
        {313, "184/185/186/188/190/192/194/196/197/200/005/025/045/065/085/105/125/149/322/332/"},
        {323, "354/355/356/306/314/383/323/333/009/029/049/069/089/109/133/153/173/"},
        {3, "000/"}, {100, "000/"}, {103, "000/"}, {203, "000/"}, {303, "000/"}, {300, "000/"},
        {324, "000/"}, {401, "000/"}, {411, "000/"}, {-1, "000/"}, {INT_MIN, "000/"}, {INT_MAX, "000/"},
    };
    for (const Case& c : cases) EXPECT_EQ(dattakara2(c.code), c.list) << "dattakara2(" << c.code << ")";
}

TEST(TreasureLists, JoinedPoolsWeighRepeatedEntries) {
    const std::vector<int> chest = listEntries(dattakara2(11) + dattakara2(12));
    // Joining keeps repeats rather than merging them: 741 and 742 appear twice each among the 19
    // entries.
    ASSERT_EQ(chest.size(), 19u);
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 741), 2);
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 742), 2);
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 302), 1);

    // box 701 joins its two codes, the first code first
    const std::vector<int> box =
        listEntries(dattakara2(ival(datitem(4, 701))) + dattakara2(ival(datitem(7, 701))));
    // List 12 alone has 13 entries, so list 11 has 19 - 13 = 6, and list 13 supplies the other 17
    // of the 23.
    ASSERT_EQ(box.size(), 23u);
    const std::vector<int> first = listEntries(dattakara2(11));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), box.begin()));
}

}  // namespace
}  // namespace cw
