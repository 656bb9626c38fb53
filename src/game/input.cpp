#include "game/input.h"

#include "controller/controller.h"
#include "maptool/maptool.h"
#include "shell/game_window.h"
#include "shell/regions.h"

#include <utility>

namespace cw {

namespace {

std::function<void(Window1&, int)>& activationSink() {
    static std::function<void(Window1&, int)> sink;
    return sink;
}

void activate(Window1& w, int row) {
    if (auto& sink = activationSink()) sink(w, row);
    else btmaus1(w, row);
}

// The topmost live region containing the point; -1 if none.
int regionAt(Window1& w, int x, int y) {
    for (int row = 99; row >= 0; --row) {
        if (w.mln(row, RegionId) <= 0) continue;
        const int rx = w.mln(row, RegionX), ry = w.mln(row, RegionY);
        if (rx <= x && x < rx + w.mln(row, RegionWidth) && ry <= y && y < ry + w.mln(row, RegionHeight))
            return row;
    }
    return -1;
}

// The keys of each key class, in the order the classes are tested.
struct KeyClassKeys {
    int count;
    Key keys[3];
};
constexpr KeyClassKeys kKeyClasses[6] = {
    {2, {Key::Down, Key::S, Key::Down}},
    {2, {Key::Up, Key::W, Key::Up}},
    {2, {Key::Left, Key::A, Key::Left}},
    {2, {Key::Right, Key::D, Key::Right}},
    {3, {Key::X, Key::Return, Key::Space}},
    {3, {Key::Z, Key::Escape, Key::Shift}},
};

int keyClassDown(Window1& w) {
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < kKeyClasses[k].count; ++i)
            if (w.keyboard().isDown(kKeyClasses[k].keys[i])) return k;
    return -1;
}

enum Dir { Down = 0, Up = 1, Left = 2, Right = 3 };

// The focus-grid cell of the focused region, or false when there is none.
bool focusedCell(Window1& w, int& column, int& row) {
    const int focus = w.sysd(FocusRow);
    if (focus < 0 || focus > 99) return false;
    const int keyPos = w.mln(focus, KeyPos);
    if (keyPos < 0 || keyPos > 9999) return false;  // the region takes no part in keyboard focus
    column = keyPos / 100;
    row = keyPos % 100;
    return true;
}

void moveFocus(Window1& w, int dir) {
    w.sysd(KeyFocusMode) = 1;
    int column = 0, row = 0;
    if (!focusedCell(w, column, row)) {
        w.sysd(FocusRow) = w.keycont((dir == Down || dir == Right) ? FirstFocusForward : FirstFocusBackward);
        return;
    }
    const bool vertical = dir == Down || dir == Up;
    for (int step = 1; step <= 101; ++step) {
        switch (dir) {
        case Down: row = (row + 1) % 100; break;
        case Up: row = (row + 99) % 100; break;
        case Left: column = (column + 99) % 100; break;
        default: column = (column + 1) % 100; break;
        }
        const int marker = w.skhen(column, row);
        if (marker == FocusReset) {
            if (vertical) column = 0;
            else row = 0;
        } else if (marker == FocusRowAbove) {
            if (!vertical) row = (row + 99) % 100;
        } else if (marker == FocusSnap) {
            if (vertical) column = (column / 10) * 10;
            else row = (row / 10) * 10;
        } else if (marker == FocusSlide) {
            if (vertical)
                while (column > 0 && w.skhen(column, row) == FocusSlide) --column;
        } else if (marker >= FocusActivateBase) {
            activate(w, mlmigi(w, marker - FocusActivateBase));
            return;
        }
        if (step <= 100) {
            const int cell = w.skhen(column, row);
            if (cell >= 0 && cell <= 99) {
                w.sysd(FocusRow) = cell;
                return;
            }
        }
    }
}

}  // namespace

void setActivationSink(std::function<void(Window1&, int)> sink) { activationSink() = std::move(sink); }

int syswich(Window1& w, int code) {
    const QPoint p = w.pointer().pos();
    const int x = p.x(), y = p.y();
    if (w.gsd(PointerMoveEndsKeyFocus) == 1 && (x != w.sysd(KeyPointerX) || y != w.sysd(KeyPointerY)) &&
        0 <= x && x < w.gld(GamePaneWidth) && 0 <= y && y < w.gld(PaneHeight))
        w.sysd(KeyFocusMode) = 0;

    switch (code) {
    case 0:
        return w.sysd(KeyFocusMode) == 1 ? w.sysd(FocusRow) : regionAt(w, x, y);
    case MouseGamePress:
        // A click activates the keyboard focus; with no focus to activate (a
        // panel that takes the whole pane, such as the battle's message page)
        // it acts on what is under the pointer, as without the keys.
        return w.sysd(KeyFocusMode) == 1 && w.sysd(FocusRow) >= 0 ? w.sysd(FocusRow) : regionAt(w, x, y);
    case MouseGameContext:
        return w.sysd(CancelRow);
    case MouseMapDrag: {
        const int anchor = w.sysd(DragAnchor);
        return ((anchor >= 200 && anchor <= 700) || anchor >= 1000) ? mlmap(w, x, y) : -1;
    }
    case MouseMapPress:
        return mlmap(w, x, y);
    case MouseMapContext:
        return 100;
    default:
        return -1;
    }
}

void readKeys(Window1& w) { w.keyboard().latch(); }

void btakey(Window1& w) {
    if (w.ddd(WindowInactive) == 1) return;  // an inactive window ignores its reading
    const int k = keyClassDown(w);
    if (k < 0) {
        w.sysd(HeldKeyClass) = -1;
        return;
    }
    const QPoint p = w.pointer().pos();
    w.sysd(KeyPointerX) = p.x();
    w.sysd(KeyPointerY) = p.y();
    if (w.sysd(HeldKeyClass) == k) return;
    w.sysd(HeldKeyClass) = k;

    // In the cave the direction keys work the movement pad, unless the focus
    // rests on something registered after it (the party panel).
    if (w.ddd(PadRow) >= 0 && k <= KeyRight) {
        if (w.sysd(FocusRow) <= w.ddd(PadRow)) {
            static constexpr int padId[4] = {91, 90, 92, 93};  // down, up, left, right
            w.keycont(k) = mlmigi(w, padId[k]);
        } else {
            w.keycont(k) = BindFocusDown + 20 * k;
        }
    }

    const int b = w.keycont(k);
    if (b >= 0 && b <= 99) {
        activate(w, b);
    } else if (b == BindFocused) {
        w.sysd(KeyFocusMode) = 1;
        activate(w, w.sysd(FocusRow));
    } else if (b == BindFocusDown || b == BindFocusUp || b == BindFocusLeft || b == BindFocusRight) {
        moveFocus(w, (b - BindFocusDown) / 20);
    }
}

}  // namespace cw
