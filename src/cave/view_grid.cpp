// The view grid: the cave around the party, turned to its facing.
#include "cave/view_grid.h"

#include "cave/cave_map.h"
#include "shell/game_window.h"

namespace cw {

namespace {

int wrap(int v) { return (v % CaveSize + CaveSize) % CaveSize; }

}  // namespace

GridCell viewCell(int x, int y, int facing, int lateral, int depth) {
    const int ahead = 4 - depth;   // steps ahead of the party
    const int left = 2 - lateral;  // steps to the party's left
    switch (facing & 3) {
    case 0:  return {wrap(x + ahead), wrap(y - left)};   // east: left is north
    case 1:  return {wrap(x - left), wrap(y - ahead)};   // north: left is west
    case 2:  return {wrap(x - ahead), wrap(y + left)};   // west: left is south
    default: return {wrap(x + left), wrap(y + ahead)};   // south: left is east
    }
}

void buildViewGrid(Window1& w) {
    const int facing = w.mxy(Facing) & 3;
    const int floor = w.mxy(Floor);
    const int px = w.mxy(PosX);
    const int py = w.mxy(PosY);
    for (int depth = 0; depth < 5; ++depth) {
        for (int lateral = 0; lateral < 5; ++lateral) {
            const GridCell c = viewCell(px, py, facing, lateral, depth);
            for (int k = 0; k < 4; ++k) {
                const int s = compassSide(k, facing);
                w.MMMD(PlaneWall0 + k, lateral, depth) = w.mdat2(floor, PlaneWall0 + s, c.x, c.y);
                w.MMMD(PlaneOverlay0 + k, lateral, depth) = w.mdat2(floor, PlaneOverlay0 + s, c.x, c.y);
                w.MMMD(PlaneExtra0 + k, lateral, depth) = w.mdat2(floor, PlaneExtra0 + s, c.x, c.y);
            }
            w.MMMD(PlaneCellEvent, lateral, depth) = w.mdat2(floor, PlaneCellEvent, c.x, c.y);
            w.MMMD(PlaneCellEventState, lateral, depth) = w.mdat2(floor, PlaneCellEventState, c.x, c.y);
        }
    }
}

}  // namespace cw
