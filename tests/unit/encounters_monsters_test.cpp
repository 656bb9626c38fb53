// Monster battle records: every entry's statistics, a few records field by
// field, the fallback monster, and the sprites cut into the sprite sheet.

#include "encounters/encounters.h"
#include "encounters/monster_table.h"
#include "fixture.h"
#include "shell/resource_table.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace cw {
namespace {

struct StatRow {
    int code, maxHP, maxMP, attack, defence, magic, speed;
};

// The statistics each monster is meant to have (HP and MP start full).
const StatRow kStats[] = {
    {1, 22, 8, 26, 14, 16, 13},
    {2, 39, 14, 30, 19, 18, 14},
    {3, 19, 9, 34, 27, 18, 9},
    {4, 13, 20, 16, 18, 30, 8},
    {5, 31, 18, 22, 16, 18, 15},
    {11, 23, 31, 28, 21, 52, 21},
    {12, 73, 17, 38, 23, 22, 15},
    {13, 41, 14, 52, 46, 28, 17},
    {14, 51, 40, 36, 27, 52, 21},
    {15, 97, 15, 68, 27, 30, 15},
    {21, 96, 17, 96, 43, 42, 40},
    {22, 61, 48, 64, 79, 80, 32},
    {23, 133, 51, 60, 70, 94, 51},
    {24, 75, 80, 78, 32, 94, 80},
    {25, 70, 17, 96, 99, 34, 21},
    {26, 96, 44, 72, 72, 64, 21},
    {31, 124, 97, 64, 57, 124, 42},
    {32, 112, 82, 74, 39, 104, 52},
    {33, 620, 24, 228, 43, 48, 30},
    {34, 82, 23, 68, 99, 78, 44},
    {35, 134, 23, 78, 99, 78, 44},
    {100, 1439, 335, 178, 104, 276, 39},
    {255, 13, 8, 16, 14, 16, 8},
};

TEST(EncountersMonsters, EveryEntryHasItsStatistics) {
    test::GameFixture f;
    Window1& w = f.game();
    ASSERT_EQ(monsterTable().size(), std::size(kStats));
    for (const StatRow& r : kStats) {
        dsetmon(w, 10, r.code);
        SCOPED_TRACE(r.code);
        EXPECT_EQ(w.pbcsta(10, CombatantKind), r.code);
        EXPECT_EQ(w.pbcsta(10, MaxHP), r.maxHP);
        EXPECT_EQ(w.pbcsta(10, HP), r.maxHP);
        EXPECT_EQ(w.pbcsta(10, MaxMP), r.maxMP);
        EXPECT_EQ(w.pbcsta(10, MP), r.maxMP);
        EXPECT_EQ(w.pbcsta(10, Attack), r.attack);
        EXPECT_EQ(w.pbcsta(10, Defence), r.defence);
        EXPECT_EQ(w.pbcsta(10, Magic), r.magic);
        EXPECT_EQ(w.pbcsta(10, Speed), r.speed);
        // Every sprite stands on the bottom edge of its cell; no abilities.
        EXPECT_EQ(w.pbcori(10, SpriteTop) + w.pbcori(10, SpriteHeight), 200);
        EXPECT_EQ(w.pbcab(10, 0), 0);
        EXPECT_FALSE(w.pbct(10, DefaultActions).empty());
        EXPECT_EQ(w.pbct(10, DropTable).size(), 23u);
    }
}

TEST(EncountersMonsters, AttachHeadRecordFieldByField) {
    test::GameFixture f;
    Window1& w = f.game();
    dsetmon(w, 11, 5);
    EXPECT_EQ(w.pbct(11, CombatantName), "アタッチヘッド");
    EXPECT_EQ(w.pbct(11, DropTable), "080-801/090-741/100-742");
    EXPECT_EQ(w.pbct(11, ConditionList), "004/");
    EXPECT_EQ(w.pbct(11, ConditionalActions0), "005/005/023/023/023/");
    EXPECT_EQ(w.pbct(11, ConditionalActions0 + 1), "");
    EXPECT_EQ(w.pbct(11, DefaultActions), "005/023/023/998/998/");
    EXPECT_EQ(w.pbcori(11, SpriteWidth), 74);
    EXPECT_EQ(w.pbcori(11, SpriteHeight), 105);
    EXPECT_EQ(w.pbcori(11, SpriteTop), 95);
    EXPECT_EQ(w.pbcori(11, RewardExp), 7);
    EXPECT_EQ(w.pbcori(11, RewardGold), 22);
    const int element[] = {100, 100, 50, 50};
    for (int e = 0; e < 4; ++e) EXPECT_EQ(w.pbcztai(11, e), element[e]) << e;
    EXPECT_EQ(w.pbcitai(11, 0), 100);
    EXPECT_EQ(w.pbcitai(11, 1), 50);
    EXPECT_EQ(w.pbcitai(11, 2), 100);
    for (int b = 0; b <= 19; ++b) EXPECT_EQ(w.pbcskill(11, b), b == 10 ? -5 : 0) << b;
}

TEST(EncountersMonsters, GuardianAndCentipedeBonusesAndResistances) {
    test::GameFixture f;
    Window1& w = f.game();
    w.ddd(MarkedTarget) = 21;
    dsetmon(w, 10, 100);
    EXPECT_EQ(w.ddd(MarkedTarget), 0);  // the guardian clears the mark
    EXPECT_EQ(w.pbct(10, ConditionList), "007/008/009/010/");
    EXPECT_EQ(w.pbct(10, ConditionalActions0 + 0), "032/");
    EXPECT_EQ(w.pbct(10, ConditionalActions0 + 1), "033/");
    EXPECT_EQ(w.pbct(10, ConditionalActions0 + 2), "035/");
    EXPECT_EQ(w.pbct(10, ConditionalActions0 + 3), "034/");
    EXPECT_EQ(w.pbct(10, DefaultActions), "030/031/009/024/017/");
    EXPECT_EQ(w.pbcztai(10, 0), 70);
    EXPECT_EQ(w.pbcztai(10, 3), 200);
    EXPECT_EQ(w.pbcitai(10, 0), 75);
    EXPECT_EQ(w.pbcitai(10, 1), 0);
    EXPECT_EQ(w.pbcitai(10, 2), 0);
    EXPECT_EQ(w.pbcskill(10, 7), -100);
    EXPECT_EQ(w.pbcskill(10, 10), -5);

    w.ddd(MarkedTarget) = 21;
    dsetmon(w, 11, 34);
    EXPECT_EQ(w.ddd(MarkedTarget), 21);  // only the guardian touches it
    EXPECT_EQ(w.pbcskill(11, 0), 1);
    EXPECT_EQ(w.pbcskill(11, 10), 30);
    EXPECT_EQ(w.pbcztai(11, 0), 30);
    EXPECT_EQ(w.pbcztai(11, 2), 50);
    EXPECT_EQ(w.pbcitai(11, 1), 0);

    // 34 and 35 differ only in name and growth.
    dsetmon(w, 12, 35);
    EXPECT_EQ(w.pbct(12, CombatantName), "ムカデ武侠改");
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(w.pbct(12, c), w.pbct(11, c)) << c;
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(w.pbcori(12, c), w.pbcori(11, c)) << c;
    EXPECT_EQ(w.pbcsta(11, MaxHP), 82);
    EXPECT_EQ(w.pbcsta(12, MaxHP), 134);
}

// The fallback monster has no lists of its own: it must not inherit what the
// slot held, and it attacks.
TEST(EncountersMonsters, FallbackMonsterStartsFromClearedListsAndAttacks) {
    test::GameFixture f;
    Window1& w = f.game();
    dsetmon(w, 10, 100);  // the guardian leaves conditions and four conditional lists
    dsetmon(w, 10, 255);
    EXPECT_EQ(w.pbct(10, CombatantName), "最果ての大車輪");
    EXPECT_EQ(w.pbct(10, ConditionList), "");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w.pbct(10, ConditionalActions0 + k), "") << k;
    EXPECT_EQ(w.pbct(10, DefaultActions), "001/");
    EXPECT_EQ(w.pbct(10, DropTable), "005-029/020-028/050-027");
    EXPECT_EQ(w.pbcsta(10, MaxHP), 13);
    EXPECT_EQ(w.pbcsta(10, Speed), 8);
    EXPECT_EQ(w.pbcori(10, SpriteWidth), 183);
    EXPECT_EQ(w.pbcori(10, SpriteTop), 17);
    EXPECT_EQ(w.pbcztai(10, 0), 100);  // the guardian's resistances are gone
    EXPECT_EQ(w.pbcitai(10, 1), 100);
    EXPECT_EQ(w.pbcskill(10, 7), 0);

    // A monster with conditions placed over one that had other conditional lists.
    dsetmon(w, 10, 100);
    dsetmon(w, 10, 14);
    EXPECT_EQ(w.pbct(10, ConditionList), "003/");
    EXPECT_EQ(w.pbct(10, ConditionalActions0), "006/006/010/010/010/");
    EXPECT_EQ(w.pbct(10, ConditionalActions0 + 1), "");
}

// Monster pictures whose pixels encode their own coordinates, so a copied
// rectangle can be traced back to its source.
QRgb coded(int x, int y) { return qRgb(x % 256, y, 40 + 100 * (x / 256)); }

struct EncountersSprites : ::testing::Test {
    test::GameFixture f{false};
    Window1& w = f.game();
    void SetUp() override {
        QDir root(f.dir.path());
        root.mkpath(QStringLiteral("resources"));
        for (Res m : {Res::neko, Res::bushi, Res::mukade, Res::botoru, Res::atamanage, Res::daikon,
                      Res::hitosarai, Res::furanken, Res::FPS, Res::madoushi}) {
            const ResourceInfo& r = resourceInfo(m);
            const QString file = QString::fromUtf8(r.file.data(), static_cast<int>(r.file.size()));
            QImage img(r.width, r.height, QImage::Format_RGB32);
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) img.setPixel(x, y, coded(x, y));
            ASSERT_TRUE(img.save(root.filePath(QStringLiteral("resources/") + file)));
        }
        f.openGame(w);
    }
    QRgb sheet(int x, int y) { return w.offg(SpriteSheet).pixel(x, y) | 0xff000000u; }
};

TEST_F(EncountersSprites, SpriteIsCutFromItsRectangleIntoTheSlotsCell) {
    w.offg(SpriteSheet).image().fill(QColor(1, 2, 3));
    dsetmon(w, 12, 13);  // mukade, x 104, 111 x 148, cell 2 at x 360
    EXPECT_EQ(sheet(360, 0), coded(104, 0));
    EXPECT_EQ(sheet(360 + 110, 147), coded(104 + 110, 147));
    EXPECT_EQ(sheet(360 + 111, 0), qRgb(0, 0, 0));    // right of the sprite: black
    EXPECT_EQ(sheet(360, 148), qRgb(0, 0, 0));        // below it: black
    EXPECT_EQ(sheet(539, 199), qRgb(0, 0, 0));        // the whole cell was filled
    EXPECT_EQ(sheet(359, 0), qRgb(1, 2, 3));          // the neighbours are untouched
    EXPECT_EQ(sheet(540, 0), qRgb(1, 2, 3));
}

TEST_F(EncountersSprites, FallbackSpriteRunsThreeColumnsIntoTheNextCell) {
    w.offg(SpriteSheet).image().fill(QColor(1, 2, 3));
    dsetmon(w, 10, 255);  // madoushi, 183 x 183 from x 0
    EXPECT_EQ(sheet(182, 182), coded(182, 182));
    EXPECT_EQ(sheet(183, 0), qRgb(1, 2, 3));
    EXPECT_EQ(sheet(0, 183), qRgb(0, 0, 0));
}

TEST(EncountersMonstersNoPictures, MissingPictureLeavesABlackCell) {
    test::GameFixture f;  // no resources folder at all
    Window1& w = f.game();
    w.offg(SpriteSheet).image().fill(QColor(1, 2, 3));
    dsetmon(w, 14, 1);
    EXPECT_EQ(test::rgbAt(w, SpriteSheet, 720, 0), std::make_tuple(0, 0, 0));
    EXPECT_EQ(test::rgbAt(w, SpriteSheet, 899, 199), std::make_tuple(0, 0, 0));
    EXPECT_EQ(w.pbct(14, CombatantName), "ネコマダケ");
}

}  // namespace
}  // namespace cw
