// Saving and loading played through the script driver, from the title click
// on. Slots need a folder "save" beside the game, which the game never makes,
// so these runs get a fresh folder of their own: the built cave maps, sounds
// and pictures, and an empty "save".
#include "driver/script_driver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace cw {
namespace {

struct PlayRoot {
    QTemporaryDir dir;
    PlayRoot() {
        for (const char* sub : {"fdat", "resources"})
            QFile::link(QStringLiteral(CW_BUILD_DIR "/") + sub, dir.path() + "/" + sub);
        QDir(dir.path()).mkpath("save");
    }
    // Runs the script text; answers what it printed (the test fails on any
    // status but 0, with the output).
    std::string run(const char* script) {
        const QString path = dir.path() + "/play.txt";
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(script);
        f.close();
        std::ostringstream out, err;
        const int status = runScript(path, dir.path(), 1, out, err);
        EXPECT_EQ(status, 0) << out.str() << err.str();
        return out.str();
    }
};

// A new game, an adventurer in the party, a save into the first slot; a
// purchase undone by loading it back; the quick save and the overwrite question.
constexpr const char* kFirstRun = R"script(
tick 7
# The title: any click opens the data-load menu, with no slot yet.
press 200 300
tick
expect ver(2) 95
expect psavet(0) ""
press 350 186
tick
expect ver(0) 1
# The tavern: ゆうしゃ joins the party.
press 20 53
tick
press 60 100
tick
name ゆうしゃ
tick
press 80 340
tick
press 60 130
tick
press 200 15
tick
expect ptd(0) 0
# The quick save is disabled until a slot is used.
press 20 193
tick
expect ver(2) 0
sounds
# "セーブ", slot 0 "新規作成": saved at once.
press 20 153
tick
expect ver(2) 98
press 150 41
tick
expect ver(2) 0
expect ddd(18) 0
sounds
# A bread from the shop: 95 gold.
press 20 73
tick
press 100 66
tick
press 200 15
tick
expect ptd(3) 95
# "ロード", slot 0: the bread and its price are undone.
press 20 173
tick
expect ver(2) 97
press 150 41
tick
expect ver(2) 0
expect ver(0) 1
expect ptd(3) 100
expect pshoji(301) 0
expect pchat(0,0) "ゆうしゃ"
expect ddd(18) 0
# "上書きセーブ(0)" saves into the same slot.
press 20 193
tick
sounds
# The save list asks before writing over a used slot; "いいえ" keeps the list.
press 20 153
tick
press 150 41
tick
expect ddd(32) 0
press 200 400
tick
expect ddd(32) -1
expect ver(2) 98
press 150 41
tick
press 150 80
tick
expect ver(2) 0
sounds
close
)script";

// The next run: the title's menu offers the slot, which starts the game in town.
constexpr const char* kSecondRun = R"script(
tick 7
press 200 300
tick
expect ver(2) 95
set pjisseki "\x05"
press 350 236
tick
expect ver(0) 1
expect ver(2) 0
expect ddd(18) 0
expect pchat(0,0) "ゆうしゃ"
expect ptd(0) 0
expect ptd(3) 100
expect pjisseki ""
sounds
)script";

TEST(ControllerPlay, SaveAndLoadFromTownAndFromTheTitle) {
    PlayRoot root;
    // The sounds in the order of the "sounds" lines: the start; the creation and
    // the party toggle, and nothing for the disabled quick save; the save; the
    // purchase, the load and the quick save; the overwrite.
    const std::string first = root.run(kFirstRun);
    EXPECT_NE(first.find("7 oto07.wav"), std::string::npos) << first;
    const auto at = [&](const char* s) { return first.find(s); };
    EXPECT_LT(at("171 oto171.wav"), at("32 oto32.wav"));
    EXPECT_LT(at("32 oto32.wav"), at("44 oto44.wav"));
    EXPECT_LT(at("27 oto27.wav"), at("43 oto43.wav"));
    EXPECT_EQ(first.find("123 "), std::string::npos);
    std::size_t saves = 0;
    for (std::size_t p = first.find("44 oto44.wav"); p != std::string::npos; p = first.find("44 oto44.wav", p + 1))
        ++saves;
    EXPECT_EQ(saves, 3u);
    EXPECT_TRUE(QFile::exists(root.dir.path() + "/save/save00.txt"));
    EXPECT_FALSE(QFile::exists(root.dir.path() + "/save/save01.txt"));

    const std::string second = root.run(kSecondRun);
    EXPECT_NE(second.find("43 oto43.wav"), std::string::npos) << second;
}

}  // namespace
}  // namespace cw
