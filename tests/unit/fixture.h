#pragma once
// A game object on test doubles in a temporary root folder.

#include "game/startup.h"
#include "platform/doubles.h"
#include "shell/game_window.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace cw::test {

struct GameFixture {
    FakeClock clock;
    ScriptedRandom random;
    FakeKeyboard keys;
    FakePointer pointer;
    RecordingSound sound;
    QTemporaryDir dir;
    std::unique_ptr<Window1> w;

    explicit GameFixture(bool open = true) {
        Services s;
        s.clock = &clock;
        s.random = &random;
        s.keyboard = &keys;
        s.pointer = &pointer;
        s.sound = &sound;
        w = std::make_unique<Window1>(s, dir.path());
        if (open) openGame(*w);
    }
    // Start-up rolls the expedition's cell states: those draws come from a
    // seeded stream, and every later draw must be a scripted one.
    void openGame(Window1& game) {
        random.allowFallback(1);
        eventOpen(game);
        random.strict();
    }
    Window1& game() { return *w; }
};

// A game object opened on the content built into the build folder (walls,
// pictures, caves, sounds), with seeded random draws.
struct BuiltGame {
    FakeClock clock;
    ScriptedRandom random{1};
    RecordingSound sound;
    std::unique_ptr<Window1> w;

    BuiltGame() {
        Services s;
        s.clock = &clock;
        s.random = &random;
        s.sound = &sound;
        w = std::make_unique<Window1>(s, QStringLiteral(CW_BUILD_DIR));
        eventOpen(*w);
    }
    Window1& game() { return *w; }
};

// The colour of one pixel of an offscreen buffer, as (r, g, b).
inline std::tuple<int, int, int> rgbAt(Window1& w, int b, int x, int y) {
    const QRgb c = w.offg(b).pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

}  // namespace cw::test
