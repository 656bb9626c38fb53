/*
 * Runs one tick of the game and records the canvas's mouse events for it. The handlers only store
 * one pending event code, and they ignore a new event while one is waiting. The tick then spends
 * that code at most once, resets it to MouseNone, rebuilds the shown frame from the base frame,
 * presents the result and paces itself.
 */
#include "game/tick.h"

#include "battle/battle.h"
#include "controller/controller.h"
#include "data/achievements.h"
#include "game/input.h"
#include "maptool/maptool.h"
#include "screens/screens.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/sound.h"

namespace cw {
namespace {

// Pacing: the next tick ends at least one 1/60 s clock step after this one.
void pace(Window1& w) {
    Clock& clock = w.clock();
    while (clock.ticks() < static_cast<std::int64_t>(w.ddd(LastFrameTicks)) + 1) clock.idle();
    w.ddd(LastFrameTicks) = static_cast<i32>(clock.ticks());
}

void drawBanner(Window1& w) {
    if (w.pjisseki.empty()) return;
    const int code = static_cast<unsigned char>(w.pjisseki[0]);
    int& t = w.ddd(BannerTick);
    // Each queued code is shown for 251 ticks; the tick after that drops it and draws nothing.
    if (t > 250) {
        w.pjisseki.erase(0, 1);
        t = 0;
        return;
    }
    const std::string text = datjisseki(w, 0, code);
    if (t <= 30) {
        // During ticks 0..30 the frame slides down from above. For example, t = 10 puts its top at
        // -20 and the text at y 0.
        knwaku(w, 0, t - 30, 350, 30, 0, 0, ShownFrame);
        knstr(w, text, 16, t - 10, 0, ShownFrame);
    } else {
        if (t == 31) knoto(w, 122);
        knwaku(w, 0, 0, 350, 30, 0, 0, ShownFrame);
        knstr(w, text, 16, 20, 0, ShownFrame);
    }
    ++t;
}

}  // namespace

void timer1Action(Window1& w) {
    // Every tick reads the keys, also one that returns early or does not poll
    // them: nothing pressed and let go before the next poll acts later.
    readKeys(w);

    // A paused loop still reads the keys above, so presses made during the pause are dropped.
    if (w.ddd(LoopPaused) > 0) {
        pace(w);
        return;
    }

    if (w.ver(ScreenCode) == ScreenLoading) {
        if (w.ddd(LoadingStep) >= 20) {
            w.ver(ScreenCode) = ScreenTitle;
            gfrver(w);
        } else {
            gf0wri(w);
        }
        w.host().present(w.offg(BaseFrame));
        pace(w);
        return;
    }

    // The map pane acts on every screen, also during effects and playback.
    const int pending = w.sysd(PendingMouseEvent);
    // Any other event, or none, ends a stroke: the first tick without a drag clears the anchor.
    if (pending >= MouseMapDrag && pending <= MouseMapContext) btmmap(w, syswich(w, pending));
    else w.sysd(DragAnchor) = -1;

    // Nothing in the game pane acts during an effect. The auto phase comes before a mouse press,
    // and a mouse press before the key poll, so a press tick polls no keys.
    if (w.anhs(EffectKind) == 0) {
        if (w.anhs(AutoPhase) > 0) {
            btmain(w);
        } else if (w.sysd(PendingMouseEvent) == MouseGamePress || w.sysd(PendingMouseEvent) == MouseGameContext) {
            btmaus1(w, syswich(w, w.sysd(PendingMouseEvent)));
        } else {
            btakey(w);
        }
    }
    w.sysd(PendingMouseEvent) = MouseNone;

    // The map half is copied first so the hover guide drawn over it lasts a single tick.
    kngf(w, 400, 0, 400, 600, 400, 0, 400, 600, ShownFrame, BaseFrame);
    if (w.ver(ScreenCode) != ScreenTitle) syswrim(w, syswich(w, MouseMapPress));

    if (w.anhs(EffectKind) > 0) {
        btefani(w);
    } else {
        if (w.ddd(RedrawRequest) != 0) {
            gfrver(w);
            w.ddd(RedrawRequest) = 0;
        }
        kngf(w, 0, 0, 400, 600, 0, 0, 400, 600, ShownFrame, BaseFrame);
        if (w.anhs(AutoPhase) == 0) {
            // Re-reads the focused row each tick from the hit test.
            w.sysd(FocusRow) = syswich(w, 0);
            syswri(w, w.sysd(FocusRow));
        }
        if (w.ver(DialogId) == 0 && w.ver(ScreenCode) == ScreenTitle) {
            // The phase runs 0..39, so the caption shows for 30 ticks of every 40.
            w.ddd(TitleBlinkPhase) = (w.ddd(TitleBlinkPhase) + 1) % 40;
            if (w.ddd(TitleBlinkPhase) < 30) {
                if (Picture* caption = clickstart(w))
                    w.offg(ShownFrame).drawPicture(*caption, 383, 350, 40, 28, 0, 0, 48, 28);
            }
        }
    }

    drawBanner(w);
    w.host().present(w.offg(ShownFrame));
    pace(w);
}

bool canvas1MouseDown(Window1& w, int x, int y, bool contextual) {
    if (w.sysd(PendingMouseEvent) >= 0) return false;
    // On the title screen a press anywhere on the canvas counts as a game press.
    if (w.ver(ScreenCode) == ScreenTitle && x >= 0 && x < 800 && y >= 0 && y < 600) {
        w.sysd(PendingMouseEvent) = MouseGamePress;
        return false;
    }
    if (x >= 0 && x < 400 && y >= 0 && y < 600) {
        w.sysd(PendingMouseEvent) = contextual ? MouseGameContext : MouseGamePress;
        return false;
    }
    if (x >= 400 && x < 800 && y >= 0 && y < 600) {
        if (contextual) {
            w.sysd(PendingMouseEvent) = MouseMapContext;
            return false;
        }
        w.sysd(PendingMouseEvent) = MouseMapPress;
        return true;
    }
    return false;
}

void canvas1MouseDrag(Window1& w, int, int) {
    if (w.sysd(PendingMouseEvent) < 0) w.sysd(PendingMouseEvent) = MouseMapDrag;
}

bool canvas1MouseWheel(Window1& w, int x, int y, int, int deltaY) {
    const int screen = w.ver(ScreenCode);
    if (screen == ScreenLoading || screen == ScreenTitle) return false;
    if (x >= 400 && x < 800 && y >= 0 && y < 600) {
        // Tools wrap both ways. For example, tool 0 turned away from the user gives (0 + 4) % 5 =
        // 4.
        if (deltaY > 0) w.ddd(ToolCode) = (w.ddd(ToolCode) + 1) % 5;
        else if (deltaY < 0) w.ddd(ToolCode) = (w.ddd(ToolCode) + 4) % 5;
    }
    gf3wri(w);
    gf1wri(w);
    return false;
}

}  // namespace cw
