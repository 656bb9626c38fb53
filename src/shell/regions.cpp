/*
 * Maintains the 100-row hit-region table mln, the key bindings keycont and the focus grid skhen,
 * which maps key positions to rows. A row is free when its RegionId is 0. mlget finds the lowest
 * free row, and mlhan, mlset and mlmoji register regions through writeRow. In this code the rows
 * are freed only all at once by mlcls. Lookups scan from row 0, so the lowest match wins.
 */
#include "shell/regions.h"

#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"

namespace cw {

namespace {

constexpr int kRows = 100;

// Writes one row; the caller has made sure the row is free.
void writeRow(Window1& w, int row, int id, int x, int y, int width, int height, int style, int keyPos) {
    w.mln(row, RegionId) = id;
    w.mln(row, RegionX) = x;
    w.mln(row, RegionY) = y;
    w.mln(row, RegionWidth) = width;
    w.mln(row, RegionHeight) = height;
    w.mln(row, RegionStyle) = style;
    w.mln(row, KeyPos) = keyPos;
    // keyPos packs the grid cell: the first index is keyPos / 100 and the second is keyPos % 100,
    // so 203 stores this row at skhen(2, 3).
    if (keyPos >= 0) w.skhen(keyPos / 100, keyPos % 100) = row;
}

}  // namespace

void mlcls(Window1& w, int /*mode*/) {
    w.ddd(PadRow) = -1;
    w.sysd(CancelRow) = -1;
    for (int row = 0; row < kRows; ++row) w.mln(row, RegionId) = 0;
    for (int i = 0; i < 10; ++i) w.keycont(i) = -1;
    w.skhen.fill(-1);
}

int mlget(Window1& w) {
    for (int row = 0; row < kRows; ++row)
        if (w.mln(row, RegionId) == 0) return row;
    return -1;
}

void mlhan(Window1& w, int id, int x, int y, int width, int height, int style, int keyPos) {
    const int row = mlget(w);
    if (row < 0) return;  // the table is full: nothing past row 99
    writeRow(w, row, id, x, y, width, height, style, keyPos);
}

int mlset(Window1& w, int x, int y, int width, int height, int tail) {
    const int row = mlget(w);
    // The frame's region gets style 100 and no key position. The frame is drawn even when no row
    // is free, and the caller then gets -1.
    if (row >= 0) writeRow(w, row, FrameRegionId, x, y, width, height, 100, -1);
    knwaku(w, x, y, width, height, tail, 0, BaseFrame);
    return row;
}

void mlmoji(Window1& w, const std::string& text, int line, int id, int frameRow, int style, int keyPos) {
    if (frameRow < 0 || frameRow >= kRows) return;  // no frame to place the line in
    const int fx = w.mln(frameRow, RegionX);
    const int fy = w.mln(frameRow, RegionY);
    const int fw = w.mln(frameRow, RegionWidth);
    // Lines above 100 stand in the right half of the frame (line - 100 from the top).
    const bool rightHalf = id > 0 && line > 100;
    const int n = rightHalf ? line - 100 : line;
    if (id > 0) {
        const int row = mlget(w);
        if (row >= 0) {
            if (rightHalf)
                writeRow(w, row, id, static_cast<int>(fx + fw / 2.0 + 4), fy + 20 * (n - 1) + 6,
                         static_cast<int>(fw / 2.0 - 8), 20, style, keyPos);
            else
                writeRow(w, row, id, fx + 4, fy + 20 * (n - 1) + 6, fw - 8, 20, style, keyPos);
        }
    }
    // Styles 100..199 give text style 3. Id 0 puts the text at fx + 16, and a negative id puts it
    // at fx - id, that is, |id| to the right of the frame.
    const bool grey = style / 100 == 1;
    int textStyle = grey ? 3 : 0;
    int textX;
    if (id > 0) {
        textX = rightHalf ? static_cast<int>(fx + fw / 2.0 + 25) : fx + 25;
    } else if (id == 0) {
        textX = fx + 16;
    } else {
        textX = fx - id;
        if (style % 100 == 99) textStyle += 20;  // a right-aligned column of a label table
    }
    knstr(w, text, textX, fy + 20 * n, textStyle, BaseFrame);
}

int mlmigi(Window1& w, int id) {
    for (int row = 0; row < kRows; ++row)
        if (w.mln(row, RegionId) == id) return row;
    return -1;
}

int mlkeymap(Window1& w, int keyPos) {
    for (int row = 0; row < kRows; ++row)
        if (w.mln(row, RegionId) > 0 && w.mln(row, KeyPos) == keyPos) return row;
    return -1;
}

}  // namespace cw
