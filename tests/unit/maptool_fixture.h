#pragma once
// A game opened on the town screen with the map tool's pictures in place and
// the door tool chosen, with handles on the player's map of the floor shown.

#include "fixture.h"
#include "maptool/maptool.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace cw::test {

// The tools, by ToolCode.
inline constexpr int Door = 0, Arrow = 1, Object = 2, Paint = 3, Eraser = 4;

// The MapHitCode of grid intersection (gx, gy) and of cell (cx, cy).
inline int cross(int gx, int gy) { return 200 + gx + 21 * gy; }
inline int cell(int cx, int cy) { return 1000 + (cx + 1) + 21 * (cy + 1); }

struct MapToolFixture : ::testing::Test {
    GameFixture f{false};
    Window1& w = f.game();

    MapToolFixture() {
        QDir(f.dir.path()).mkpath("resources");
        for (const char* name : {"OBJ.png", "tool.png", "tyeki.png", "iroiro.PNG", "mehtab1.PNG", "mehtab2.PNG",
                                 "mehtab3.PNG"})
            QFile::copy(QStringLiteral(CW_BUILD_DIR "/resources/") + name, f.dir.path() + "/resources/" + name);
        f.openGame(w);
        w.ver(ScreenCode) = ScreenTown;
        w.ddd(ToolCode) = Door;
    }

    i32& top(int x, int y) { return w.mdat(w.ddd(MapToolFloor), TopLine, x, y); }
    i32& left(int x, int y) { return w.mdat(w.ddd(MapToolFloor), LeftLine, x, y); }
    i32& paint(int x, int y) { return w.mdat(w.ddd(MapToolFloor), CellPaint, x, y); }
    i32& object(int x, int y) { return w.mdat(w.ddd(MapToolFloor), CellObject, x, y); }
};

}  // namespace cw::test
