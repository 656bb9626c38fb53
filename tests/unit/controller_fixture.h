#pragma once
// A game object for the controller's tests: opened on test doubles, with the
// sound files the controller plays present (so every sound is recorded), a
// host that counts the name-entry dialogs it was asked to open, and helpers
// that register hit regions the way a painter would and activate them.

#include "fixture.h"

#include "controller/controller.h"
#include "shell/regions.h"
#include "shell/sound.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace cw::test {

struct NameHost : Host {
    int nameDialogs = 0;
    void openNameDialog() override { ++nameDialogs; }
};

struct ControllerGame : GameFixture {
    NameHost host;

    ControllerGame() : GameFixture(false) {
        QDir(dir.path()).mkpath("fdat/snd");
        QDir(dir.path()).mkpath("save");
        for (int n : {4, 7, 8, 9, 27, 32, 34, 35, 36, 43, 44, 123, 139, 144, 149, 171}) {
            QFile f(dir.path() + "/fdat/snd/" + soundFileName(n));
            f.open(QIODevice::WriteOnly);
        }
        Services s{&clock, &random, &keys, &pointer, &sound, &host};
        w = std::make_unique<Window1>(s, dir.path());
        openGame(*w);
        knoto5(*w);
        sound.played.clear();
    }

    // Registers a region in the next free row, as a painter does; answers the row.
    int region(int id, int style = 0, int keyPos = -1) {
        const int row = mlget(*w);
        mlhan(*w, id, 0, 0, 10, 10, style, keyPos);
        return row;
    }
    // A fresh table holding only this region, then its activation (with no
    // redraw pending before it).
    void act(int id, int style = 0, int keyPos = -1) {
        mlcls(*w, 0);
        actRow(region(id, style, keyPos));
    }
    void actRow(int row) {
        w->ddd(RedrawRequest) = 0;
        btmaus1(*w, row);
    }
    bool redrawn() { return w->ddd(RedrawRequest) == 1; }
    // The sound numbers played since the last call.
    std::vector<int> sounds() {
        std::vector<int> out;
        for (const auto& p : sound.played) {
            const QString name = p.file.section('/', -1);
            out.push_back(name.mid(3, name.size() - 7).toInt());
        }
        sound.played.clear();
        return out;
    }
    // Draws from here on come from a seeded stream (for the expedition reset,
    // the battle start and other long runs of draws the test does not script).
    void looseDraws() { random.allowFallback(7); }
};

}  // namespace cw::test
