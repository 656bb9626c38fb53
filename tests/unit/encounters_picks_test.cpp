// Weighted random picks: the exact entry drawn for given random values, and
// how many values each pick consumes.

#include "driver/eval_table.h"
#include "encounters/encounters.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

struct PickCase {
    const char* list;
    int width;  // 0: knrnd2, -1: knrnd, else knrnd3's field width
    double draw;
    int expected;
    int draws;  // random values consumed
};

std::string bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s.push_back(static_cast<char>(b));
    return s;
}

class EncountersPicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(EncountersPicks, DrawsTheExpectedEntry) {
    const PickCase& c = GetParam();
    test::GameFixture f;
    f.random.push(c.draw);
    const int before = f.random.draws();
    int got = 0;
    if (c.width == 0)
        got = knrnd2(f.game(), c.list);
    else
        got = knrnd3(f.game(), c.list, c.width);
    EXPECT_EQ(got, c.expected) << '"' << c.list << "\" draw " << c.draw;
    EXPECT_EQ(f.random.draws() - before, c.draws);
}

INSTANTIATE_TEST_SUITE_P(Lists, EncountersPicks, ::testing::Values(
    // knrnd3, width 4
    PickCase{"005/030/", 4, 0.0, 5, 1},
    PickCase{"005/030/", 4, 0.49, 5, 1},
    PickCase{"005/030/", 4, 0.5, 30, 1},
    PickCase{"005/030/", 4, 0.9999999999999999, 30, 1},
    PickCase{"005/030", 4, 0.75, 30, 1},          // last field without its separator counts
    PickCase{"005/03", 4, 0.99, 5, 1},            // a cut-off field is never drawn
    PickCase{"12", 4, 0.7, 12, 1},                // shorter than one field: read as it is
    PickCase{"", 4, 0.5, -1, 0},                  // empty: no draw
    PickCase{"-01/", 4, 0.3, -1, 1},
    PickCase{"abc/005/", 4, 0.2, 0, 1},           // a field that is not a number
    PickCase{"000/391/", 4, 0.5, 391, 1},         // a code without a list pooled with one
    PickCase{"000/391/", 4, 0.49, 0, 1},
    // knrnd2
    PickCase{"", 0, 0.5, 0, 1},                   // empty still draws
    PickCase{"9", 0, 0.99, 9, 1},
    PickCase{"0000000001", 0, 0.89, 0, 1},
    PickCase{"0000000001", 0, 0.9, 1, 1},
    PickCase{"11122223", 0, 0.374, 1, 1},
    PickCase{"11122223", 0, 0.375, 2, 1},
    PickCase{"11122223", 0, 0.875, 3, 1},
    PickCase{"12a4", 0, 0.6, 0, 1}));             // a letter reads 0

TEST(EncountersSlotBag, DrawsSlotBytesUniformly) {
    test::GameFixture f;
    Window1& w = f.game();
    EXPECT_EQ(knrnd(w, ""), -1);
    EXPECT_EQ(f.random.remaining(), 0u);  // no draw for an empty bag (strict double would throw)

    f.random.push(0.7);
    EXPECT_EQ(knrnd(w, bytes({0})), 0);  // slot 0 is a real slot

    // Slots 0, 1, 2 with slot 1 entered four times ("みんなの盾").
    const std::string bag = bytes({0, 1, 1, 1, 1, 2});
    f.random.push({0.0, 0.17, 0.66, 0.83, 0.9999999999999999});
    EXPECT_EQ(knrnd(w, bag), 0);
    EXPECT_EQ(knrnd(w, bag), 1);
    EXPECT_EQ(knrnd(w, bag), 1);
    EXPECT_EQ(knrnd(w, bag), 1);
    EXPECT_EQ(knrnd(w, bag), 2);

    f.random.push(0.5);
    EXPECT_EQ(knrnd(w, bytes({19})), 19);
}

TEST(EncountersPickLookups, ScriptEvalReachesThePicks) {
    test::GameFixture f;
    Window1& w = f.game();
    auto text = [](const std::string& s) { return EvalArg{true, s, 0}; };
    auto number = [](long long n) { return EvalArg{false, {}, n}; };

    const EvalFunction* k3 = findEval("knrnd3");
    ASSERT_NE(k3, nullptr);
    f.random.push(0.6);
    EXPECT_EQ((*k3)(w, {text("005/030/"), number(4)}).number, 30);

    const EvalFunction* k2 = findEval("knrnd2");
    ASSERT_NE(k2, nullptr);
    f.random.push(0.9);
    EXPECT_EQ((*k2)(w, {text("0000000001")}).number, 1);

    const EvalFunction* k1 = findEval("knrnd");
    ASSERT_NE(k1, nullptr);
    f.random.push(0.0);
    EXPECT_EQ((*k1)(w, {text(bytes({7, 3}))}).number, 7);

    EXPECT_THROW((*k3)(w, {text("005/")}), EvalArgumentError);
    EXPECT_THROW((*k2)(w, {number(5)}), EvalArgumentError);
}

}  // namespace
}  // namespace cw
