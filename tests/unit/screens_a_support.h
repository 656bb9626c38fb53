#pragma once
// Helpers of the screen painter tests: a started game on a chosen screen, the
// live hit regions as plain rows, and the keyboard through the focus walk.

#include "fixture.h"
#include "game/input.h"
#include "screens/screens.h"
#include "shell/helpers.h"
#include "shell/regions.h"

#include <QDir>
#include <QFile>
#include <initializer_list>
#include <optional>
#include <vector>

namespace cw::test {

struct Region {
    int row, id, x, y, width, height, style, keyPos;
    bool operator==(const Region& o) const {
        return id == o.id && x == o.x && y == o.y && width == o.width && height == o.height &&
               style == o.style && keyPos == o.keyPos;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Region& r) {
    return os << "{row " << r.row << " id " << r.id << " (" << r.x << "," << r.y << " " << r.width << "x"
              << r.height << ") style " << r.style << " key " << r.keyPos << "}";
}

// Every live row, lowest first.
inline std::vector<Region> liveRegions(Window1& w) {
    std::vector<Region> out;
    for (int row = 0; row < 100; ++row) {
        if (w.mln(row, RegionId) == 0) continue;
        out.push_back({row, w.mln(row, RegionId), w.mln(row, RegionX), w.mln(row, RegionY),
                       w.mln(row, RegionWidth), w.mln(row, RegionHeight), w.mln(row, RegionStyle),
                       w.mln(row, KeyPos)});
    }
    return out;
}

// The live rows with this id, lowest first.
inline std::vector<Region> regionsWithId(Window1& w, int id) {
    std::vector<Region> out;
    for (const Region& r : liveRegions(w))
        if (r.id == id) out.push_back(r);
    return out;
}

// The one live row with this id; fails the test when there is not exactly one.
inline std::optional<Region> theRegion(Window1& w, int id) {
    const auto rs = regionsWithId(w, id);
    EXPECT_EQ(rs.size(), 1u) << "regions with id " << id;
    if (rs.size() != 1) return std::nullopt;
    return rs[0];
}

// A started game: the open event's state, then the screen switch and a redraw.
struct ScreenGame {
    GameFixture f;
    Window1& w = f.game();
    std::vector<int> activated;

    ScreenGame() {
        setActivationSink([this](Window1&, int row) { activated.push_back(row); });
        w.sysd(HeldKeyClass) = -1;
    }
    ~ScreenGame() { setActivationSink({}); }

    // Puts an adventurer of `job` (level 1) into roster row r.
    void adventurer(int r, int job = 1, const char* name = "ハルモス") {
        w.pchad(r, RosterJob) = job;
        w.pchad(r, RosterLevel) = 1;
        w.pchat(r, 0) = name;
    }
    void party(std::initializer_list<int> rows) {
        int k = 0;
        for (int r : rows) w.ptd(PartySlot0 + k++) = r;
        for (; k < 3; ++k) w.ptd(PartySlot0 + k) = -1;
    }
    void show(int screen) {
        btver(w, screen);
        gfrver(w);
    }
    void redraw() { gfrver(w); }

    // One press and release of a key, through the key bindings.
    void tap(Key k) {
        f.keys.releaseAll();
        f.keys.set(k, true);
        readKeys(w);
        btakey(w);
        f.keys.releaseAll();
        readKeys(w);
        btakey(w);
    }
    int focusedId() {
        const int row = w.sysd(FocusRow);
        return row >= 0 && row < 100 ? w.mln(row, RegionId) : -1;
    }
    int focusedKeyPos() {
        const int row = w.sysd(FocusRow);
        return row >= 0 && row < 100 ? w.mln(row, KeyPos) : -1;
    }

    // Makes the build's fdat/ and resources/ visible beside the game.
    void linkContent() {
        for (const char* d : {"fdat", "resources"})
            QFile::link(QString(CW_BUILD_DIR) + "/" + d, f.dir.path() + "/" + d);
    }
};

}  // namespace cw::test
