#include "game/startup.h"

#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/resources.h"
#include "shell/save_slots.h"
#include "shell/settings.h"
#include "shell/text.h"

namespace cw {

void aho0401(Window1& w) {
    const QDate today = w.clock().today();
    w.ddd(AprilFirstFlag) = (today.month() == 4 && today.day() == 1) ? 1 : 0;
}

void eventOpen(Window1& w) {
    // 1. Layout constants.
    w.gld(GamePaneWidth) = 400;
    w.gld(MapPaneWidth) = 400;
    w.gld(WindowWidth) = w.gld(GamePaneWidth) + w.gld(MapPaneWidth);
    w.gld(PaneHeight) = 600;
    w.gld(MapOriginX) = 30;
    w.gld(MapOriginY) = 10;
    w.gld(PadOriginX) = 300;
    w.gld(PadOriginY) = 300;
    // 2. Offscreen buffers, all opaque.
    knoff(w, 800, 600, BaseFrame, 0);
    knoff(w, 800, 600, ShownFrame, 0);
    knoff(w, 360, 360, BattleBackdrop, 0);
    knoff(w, 900, 200, SpriteSheet, 0);
    // 3. Cache the pictures the first screens need (drawn onto the shown frame,
    //    which the first tick covers).
    for (Picture* (*accessor)(Window1&) : {iroiro, itemgf, OBJ, CPGF, face, icon, eventgf1})
        if (Picture* pic = accessor(w)) w.offg(ShownFrame).drawPicture(*pic, 0, 0);
    // 4. Defaults.
    w.ddd(CurrentSaveSlot) = -1;
    for (int i = 0; i < 3; ++i) w.ptd(PartySlot0 + i) = -1;
    w.ptd(LootLastIndex) = 29;
    w.ddd(PortraitCount) = 20;
    w.ddd(AbilityCapacity) = 6;
    w.ptd(BagLastIndex) = 15;
    w.ptd(PartyGold) = 100;
    // 5. The April-1 face.
    aho0401(w);
    // 6. A fresh expedition (rolled over the still empty cave map).
    knhreset(w);
    // 7. A tips page of its own.
    w.ddd(TipsPage) = toInt(w.rnd() * 6);
    // 8. The loading screen comes first.
    w.ver(ScreenCode) = ScreenLoading;
    w.ddd(LoadingStep) = -1;
    w.ddd(FocusKeyPos) = -1;
    // 10. No pending mouse event, no drag.
    w.sysd(PendingMouseEvent) = MouseNone;
    w.sysd(DragAnchor) = -1;
    w.gsd(PointerMoveEndsKeyFocus) = 1;
    // 11. Settings defaults: full volume, second scenario locked.
    w.setd(VolumeStep) = 0;
    w.setd(SecondQuestUnlocked) = 0;
    // 12. The stored settings, when the settings file can be read; before them,
    //     the save folder is cleared of what writes killed part way left behind.
    removeSaveLeftovers(w);
    btsave2(w, SettingsRead);
    // 13. The check mark on the stored volume (only items 0..4 exist).
    const int step = w.setd(VolumeStep);
    w.host().checkVolumeItem(step >= 0 && step <= 4 ? step : 0);
}

void eventClose(Window1& w) { btsave2(w, SettingsWrite); }

}  // namespace cw
