#pragma once
// Helpers of the dialog and card tests: the live hit regions as a table, the
// key bindings as a line of text, and an exact-text check on BaseFrame.

#include "fixture.h"

#include "game/input.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/regions.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace cw::screens_c_test {

struct Region {
    int id, x, y, width, height, style, keyPos;
    bool operator==(const Region&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Region& r) {
    return os << "{" << r.id << ", " << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ", "
              << r.style << ", " << r.keyPos << "}";
}

// Every live row of the hit-region table, in row order.
inline std::vector<Region> liveRegions(Window1& w) {
    std::vector<Region> out;
    for (int r = 0; r < 100; ++r)
        if (w.mln(r, RegionId) != 0)
            out.push_back({w.mln(r, 0), w.mln(r, 1), w.mln(r, 2), w.mln(r, 3), w.mln(r, 4), w.mln(r, 5), w.mln(r, 6)});
    return out;
}

// keycont 0..7 and CancelRow, rows written "rN": "101 121 141 161 100 r0 r3 r0 | r0".
inline std::string bindings(Window1& w) {
    auto show = [](int v) { return v >= 0 && v < 100 ? "r" + std::to_string(v) : std::to_string(v); };
    std::ostringstream os;
    for (int i = 0; i <= 7; ++i) os << (i ? " " : "") << show(w.keycont(i));
    os << " | " << show(w.sysd(CancelRow));
    return os.str();
}

// True when BaseFrame shows exactly `text` drawn by knstr at (x, baseline) in
// `style` over the background found just left of the text: every
// pixel of the expected glyphs is there, and nothing else is drawn in the band
// from 10 pixels above the baseline to it, across the ink's columns
// (neighbouring lines and pictures beside the text stay outside it).
inline ::testing::AssertionResult textAt(Window1& w, const std::string& text, int x, int baseline,
                                         int style = 0) {
    Picture& g = w.offg(BaseFrame);
    const double width = g.textWidth(text);
    const int left = x - textAlignOffset(style, width) - 1;
    const QRect box(left, baseline - 15, static_cast<int>(std::ceil(width)) + 3, 20);
    const QImage shown = g.image().copy(box);
    const QRgb background = g.pixel(left, baseline - 6);
    // Draw the expected text on the plain background, then put the frame back.
    g.setPen(QColor::fromRgb(background));
    g.fillRect(box.x(), box.y(), box.width(), box.height());
    g.setPen(0, 0, 0);
    knstr(w, text, x, baseline, style, BaseFrame);
    const QImage expected = g.image().copy(box);
    for (int yy = 0; yy < shown.height(); ++yy)
        for (int xx = 0; xx < shown.width(); ++xx) g.image().setPixel(box.x() + xx, box.y() + yy, shown.pixel(xx, yy));

    // The ink's columns: drawing beside them (an icon after the text) is not the text's.
    int inkLeft = shown.width(), inkRight = -1;
    for (int yy = 0; yy < expected.height(); ++yy)
        for (int xx = 0; xx < expected.width(); ++xx)
            if (expected.pixel(xx, yy) != background) {
                inkLeft = std::min(inkLeft, xx);
                inkRight = std::max(inkRight, xx);
            }
    int wrong = 0;
    for (int yy = 0; yy < shown.height(); ++yy) {
        const bool band = yy >= 5 && yy <= 15;
        for (int xx = std::max(0, inkLeft - 1); xx < shown.width() && xx <= inkRight + 1; ++xx) {
            const QRgb e = expected.pixel(xx, yy), s = shown.pixel(xx, yy);
            if (e != background ? s != e : band && s != background) ++wrong;
        }
    }
    if (wrong == 0 && width > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" is not shown at (" << x << ", " << baseline << "), "
                                         << wrong << " pixels differ";
}

// A game with the regions of a screen already registered, a black game pane,
// and a recorder in place of the controller for key activations.
struct PanelTest : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();
    std::vector<int> activated;

    PanelTest() {
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        w.sysd(FocusRow) = -1;
        w.sysd(KeyFocusMode) = 0;
        w.sysd(HeldKeyClass) = -1;
        setActivationSink([this](Window1&, int row) { activated.push_back(row); });
    }
    ~PanelTest() override { setActivationSink({}); }

    // Press and release one key: two polls.
    void tap(Key k) {
        f.keys.releaseAll();
        f.keys.set(k, true);
        readKeys(w);
        btakey(w);
        f.keys.releaseAll();
        readKeys(w);
        btakey(w);
    }
    int focusedId() { return w.sysd(FocusRow) >= 0 ? w.mln(w.sysd(FocusRow), RegionId) : -1; }
    int focusedKey() { return w.sysd(FocusRow) >= 0 ? w.mln(w.sysd(FocusRow), KeyPos) : -999; }
    // Adventurer in roster row r: job, level, portrait, name.
    void adventurer(int r, int job, int level, const std::string& name, int portrait = 0) {
        w.pchad(r, RosterJob) = job;
        w.pchad(r, RosterLevel) = level;
        w.pchad(r, Portrait) = portrait;
        w.pchat(r, 0) = name;
    }
    // A present combatant in slot s.
    void combatant(int s, int kind, int hp, const std::string& name) {
        w.pbcsta(s, CombatantKind) = kind;
        w.pbcsta(s, HP) = hp;
        w.pbcsta(s, MaxHP) = std::max(hp, 10);
        w.pbct(s, CombatantName) = name;
    }
};

}  // namespace cw::screens_c_test
