/*
 * Paints the tavern into BaseFrame and registers its regions. Each of the nine roster rows gets a
 * card. An occupied row (job above 0) shows its adventurer with a card region and, unless already
 * in the party, a join button below it. A free row shows the empty card under one create region.
 * The occupied rows are counted for the "登録人数" line, and the back button's row becomes the cancel
 * row and the target of the focus keys.
 */
#include "screens/tavern.h"

#include "screens/card.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/party_panel.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/text.h"

namespace cw {

namespace {

// Roster rows here are 0..8, so the -1 of an empty party slot never matches.
bool inParty(Window1& w, int row) {
    return row == w.ptd(0) || row == w.ptd(1) || row == w.ptd(2);
}

}  // namespace

void paintTavernScreen(Window1& w) {
    knwaku(w, 0, 0, 150, 30, 0, 0, BaseFrame);
    knstr(w, "酒場内", 16, 20, 0, BaseFrame);

    // The roster grid: row r = 3 j + c. Each card reaches under the row below,
    // so the rows are painted top to bottom.
    const bool partyFull = w.ptd(2) != -1;
    int count = 0;
    for (int j = 0; j < 3; ++j) {
        for (int c = 0; c < 3; ++c) {
            const int r = 3 * j + c;
            // Columns are 133 apart and rows 102 apart: c = 2, j = 1 gives x = 267, a card region
            // from y = 163, the picture at y = 172 and the join button at y = 214.
            const int x = 133 * c + 1, top = 102 * j + 61;
            // Key cells sit in column c, the card in key row 2j+3 and its button just below it in
            // 2j+4: c = 1, j = 2 gives card key 107 and button key 108.
            const int cardKey = 100 * c + 2 * j + 3, buttonColumn = c, buttonRow = 2 * j + 4;
            if (w.pchad(r, RosterJob) > 0) {
                ++count;
                gfsta(w, x, 102 * j + 70, r);
                mlhan(w, TavernCard + r, x, top, 130, 51, HoverRosterUpper, cardKey);
                if (inParty(w, r)) {
                    w.skhen(buttonColumn, buttonRow) = FocusRowAbove;
                } else {
                    const int style = partyFull ? RegionDisabled + HoverPartyFull : HoverToParty;
                    mlhan(w, TavernJoin + r, x, top + 51, 130, 51, style, 100 * buttonColumn + buttonRow);
                }
            } else {
                gfsta(w, x, 102 * j + 70, CardEmptyRoster);
                // The create region is 102 high, covering both the card half and the button half,
                // so the button's key cell gets FocusRowAbove instead of a region.
                mlhan(w, TavernCreate + r, x, top, 130, 102, HoverCreateCaption, cardKey);
                w.skhen(buttonColumn, buttonRow) = FocusRowAbove;
            }
        }
    }

    // Number of adventurers, delete and back.
    knwaku(w, 0, 30, 150, 30, 0, 0, BaseFrame);
    knstr(w, "登録人数", 26, 50, 0, BaseFrame);
    knstr(w, str(count) + "名", 130, 50, 20, BaseFrame);
    const int del = mlset(w, 150, 30, 150, 30, 0);
    mlmoji(w, "冒険者削除", 1, TavernDelete, del, HoverArrow, 1);
    const int back = mlset(w, 150, 0, 130, 30, 0);
    mlmoji(w, "戻る", 1, TavernBack, back, HoverArrow, 0);

    for (const int row : {2, 9, 99}) markFocusRow(w, row);

    gfpt(w, 0);

    const int backRow = mlmigi(w, TavernBack);
    w.sysd(CancelRow) = backRow;
    bindFocusKeys(w, backRow, backRow, backRow);
}

}  // namespace cw
