// Plays the whole game with random clicks, keys, drags and wheel turns on the
// built content, and fails on the first exception (a bounds-checked index, a
// scripted-draw mismatch, anything thrown). Deterministic per seed.

#include "fixture.h"

#include "controller/controller.h"
#include "game/tick.h"

#include <QDir>
#include <QFile>
#include <random>
#include <cstdio>
#include <set>

namespace cw {
namespace {

// Records that the game asked for the name dialog, so the next step answers it instead of taking a
// random act.
struct MonkeyHost : Host {
    bool nameDialogOpen = false;
    void openNameDialog() override { nameDialogOpen = true; }
};

class Monkey {
public:
    // The act picker and the scripted random source get the same seed, so a given seed replays the
    // same run.
    explicit Monkey(std::uint64_t seed) : pick_(seed), random_(seed) {
        QDir root(dir_.path());
        root.mkdir(QStringLiteral("save"));
        // The temporary root gets links to the built content rather than copies, beside an empty
        // save folder.
        QFile::link(QStringLiteral(CW_BUILD_DIR "/fdat"), root.filePath(QStringLiteral("fdat")));
        QFile::link(QStringLiteral(CW_BUILD_DIR "/resources"), root.filePath(QStringLiteral("resources")));
        Services s;
        s.clock = &clock_;
        s.random = &random_;
        s.keyboard = &keys_;
        s.pointer = &pointer_;
        s.sound = &sound_;
        s.host = &host_;
        w_ = std::make_unique<Window1>(s, dir_.path());
        eventOpen(*w_);
    }

    // One random act, then one tick.
    void step() {
        Window1& w = *w_;
        // Keys are released first, so a key set by an act stays down for exactly one tick.
        keys_.releaseAll();
        if (host_.nameDialogOpen) {
            answerNameDialog();
        } else {
            // Out of 0..99: 0-54 click a registered region, 55-61 click one contextually, 62-71
            // press a key, 72-84 press on the map half, 85-87 turn the wheel, 88-91 click
            // anywhere, 92-99 stay idle.
            const int r = roll(100);
            if (r < 55) clickLiveRegion(false);
            else if (r < 62) clickLiveRegion(true);
            else if (r < 72) keys_.set(static_cast<Key>(roll(static_cast<int>(Key::Count))), true);
            else if (r < 85) mapPress();
            else if (r < 88) canvas1MouseWheel(w, 400 + roll(400), roll(600), 0, roll(3) - 1);
            else if (r < 92) randomClick();
            // else: an idle tick
        }
        // The clock moves on by 2 before each timer tick.
        clock_.now += 2;
        timer1Action(w);
        // While a press is held, the pointer moves by -24..24 on each axis and drags. Each tick
        // has a one in four chance of letting go.
        if (held_) {
            pointer_.p += QPoint(roll(49) - 24, roll(49) - 24);
            canvas1MouseDrag(w, pointer_.p.x(), pointer_.p.y());
            if (roll(4) == 0) held_ = false;
        }
    }

    Window1& game() { return *w_; }

private:
    // Returns 0..n-1, so n must be positive.
    int roll(int n) { return static_cast<int>(pick_() % static_cast<std::uint64_t>(n)); }

    // Picks a row of the 100-row region table whose id is positive and not 10000, then presses its
    // centre. For example, x 10 and width 100 give x 60.
    void clickLiveRegion(bool contextual) {
        Window1& w = *w_;
        int rows[100];
        int n = 0;
        for (int r = 0; r < 100; ++r)
            if (w.mln(r, RegionId) > 0 && w.mln(r, RegionId) != 10000) rows[n++] = r;
        // An empty table falls back to a click anywhere.
        if (n == 0) return randomClick();
        const int r = rows[roll(n)];
        pointer_.p = QPoint(w.mln(r, RegionX) + w.mln(r, RegionWidth) / 2, w.mln(r, RegionY) + w.mln(r, RegionHeight) / 2);
        held_ = canvas1MouseDown(w, pointer_.p.x(), pointer_.p.y(), contextual);
    }

    void randomClick() {
        // Anywhere on the 800 x 600 canvas, contextual one time in five.
        pointer_.p = QPoint(roll(800), roll(600));
        held_ = canvas1MouseDown(*w_, pointer_.p.x(), pointer_.p.y(), roll(5) == 0);
    }

    void mapPress() {
        // Only the right half, x 400..799, contextual one time in six.
        pointer_.p = QPoint(400 + roll(400), roll(600));
        held_ = canvas1MouseDown(*w_, pointer_.p.x(), pointer_.p.y(), roll(6) == 0);
    }

    void answerNameDialog() {
        Window1& w = *w_;
        // Random and dismiss each get a quarter of the answers, and accept gets half. A refused
        // name leaves the dialog open, so the next step answers again.
        const int r = roll(4);
        if (r == 0) {
            nameDialogRandom(w);
            host_.nameDialogOpen = false;
        } else if (r == 1) {
            nameDialogDismiss(w);
            host_.nameDialogOpen = false;
        } else {
            // The list includes an empty name and a long one, so refusals happen too.
            static const char* names[] = {"", "ゆうしゃ", "abcdefg", "六文字のなまえ", "A", "戦士"};
            if (nameDialogAccept(w, names[roll(6)])) host_.nameDialogOpen = false;
        }
    }

    std::mt19937_64 pick_;
    QTemporaryDir dir_;
    FakeClock clock_;
    ScriptedRandom random_;
    FakeKeyboard keys_;
    FakePointer pointer_;
    RecordingSound sound_;
    MonkeyHost host_;
    std::unique_ptr<Window1> w_;
    bool held_ = false;
};

TEST(Monkey, RandomPlayNeverThrows) {
    // The seed and tick counts come from the environment, defaulting to 4 seeds and 3000 ticks.
    const int seeds = qEnvironmentVariableIsSet("CW_MONKEY_SEEDS") ? qEnvironmentVariableIntValue("CW_MONKEY_SEEDS") : 4;
    const int ticks = qEnvironmentVariableIsSet("CW_MONKEY_TICKS") ? qEnvironmentVariableIntValue("CW_MONKEY_TICKS") : 3000;
    for (int seed = 1; seed <= seeds; ++seed) {
        Monkey m(static_cast<std::uint64_t>(seed));
        int screensSeen = 0;
        std::set<int> screens;
        for (int t = 0; t < ticks; ++t) {
            try {
                m.step();
            } catch (const std::exception& e) {
                FAIL() << "seed " << seed << ", tick " << t << ": " << e.what();
            }
            // The screen code is recorded after every step.
            screens.insert(m.game().ver(ScreenCode));
        }
        screensSeen = static_cast<int>(screens.size());
        if (qEnvironmentVariableIsSet("CW_MONKEY_VERBOSE")) {
            std::string seen;
            for (int sc : screens) seen += std::to_string(sc) + " ";
            std::printf("seed %d screens %s\n", seed, seen.c_str());
        }
        // Each seed must reach at least four distinct screen codes.
        EXPECT_GE(screensSeen, 4) << "seed " << seed << " hardly left the title";
    }
}

}  // namespace
}  // namespace cw
