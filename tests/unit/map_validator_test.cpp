// Checks the two shipped cave maps (fdat/mapd.txt and fdat/mapd1.txt in the
// build folder) against the rules the game walks by, and writes an ASCII
// rendering of every floor to maps/<name>.review.txt for review.
#include "cave/cave.h"
#include "cave/cave_map.h"
#include "cave/view_grid.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cw {
namespace {

// Every coordinate below runs from 0 to N-1 on each axis of a floor.
constexpr int N = CaveSize;
// Floors 0 to 2 hold the game; FileSizeTagAndValueRanges requires every plane of any deeper floor
// to be zero.
constexpr int kPlayFloors = 3;   // B1..B3; every deeper floor is empty

// The first % can give a negative result for a negative v, so N is added before the second %:
// wrap(-1) gives N-1 and wrap(N) gives 0, which makes reads past an edge land on the opposite
// edge.
int wrap(int v) { return (v % N + N) % N; }

// One step in each facing (0 east, 1 north, 2 west, 3 south).
constexpr int kStepX[4] = {1, 0, -1, 0};
// North is y - 1, so y grows southwards; this is why the coordinate-check cells use y = 14 -
// north.
constexpr int kStepY[4] = {0, -1, 0, 1};
// The compass side crossed by a step in each facing, and the side it arrives through.
constexpr int kSideAhead[4] = {SideEast, SideNorth, SideWest, SideSouth};
// This works only if the Side constants are numbered so that opposite sides lie two apart; the
// results are also used directly as plane offsets and as indexes 0 to 3.
constexpr int opposite(int side) { return (side + 2) % 4; }
// The result is not wrapped; callers pass it through wrap() or through ShippedMap::at, which
// wraps.
constexpr int neighbourX(int x, int side) { return side == SideWest ? x - 1 : side == SideEast ? x + 1 : x; }
constexpr int neighbourY(int y, int side) { return side == SideNorth ? y - 1 : side == SideSouth ? y + 1 : y; }

// Odd codes from CellTeleportFirst are pads; the even code just above each one marks its arrival
// cell, so pad 11 sends the party to the cell holding 12.
bool isTeleporter(int e) { return e >= CellTeleportFirst && e % 2 == 1; }
// Codes CellChest1 to CellChest3 are the three chest grades; the render shows them as C1 to C3.
bool isChest(int e) { return e >= CellChest1 && e <= CellChest3; }

// Cells that achievements ask the party to stand on: the four corners of
// B1..B3, and the coordinate-check cells (east, north) = (11, 1), (2, 2),
// (3, 3) of B1, B2, B3, that is y = 14 - north.
struct Spot {
    int floor, x, y;
    const char* what;
};
// The result has twelve corners (four on each of the three play floors) plus three coordinate
// checks, so fifteen spots; EverythingIsReachable requires each one to be reachable and not a
// teleporter pad.
std::vector<Spot> achievementSpots() {
    std::vector<Spot> s;
    for (int fl = 0; fl < kPlayFloors; ++fl) {
        s.push_back({fl, 0, 0, "corner"});
        s.push_back({fl, 0, 14, "corner"});
        s.push_back({fl, 14, 0, "corner"});
        s.push_back({fl, 14, 14, "corner"});
    }
    // East 11 and north 1 give x 11 and y 13.
    s.push_back({0, 11, 14 - 1, "coordinate check B1"});
    s.push_back({1, 2, 14 - 2, "coordinate check B2"});
    s.push_back({2, 3, 14 - 3, "coordinate check B3"});
    return s;
}

// The floor is shown one-based, so floor index 0 prints as B1.
std::string where(int fl, int x, int y) {
    std::ostringstream s;
    s << "B" << fl + 1 << " (" << x << "," << y << ")";
    return s.str();
}

// A shipped map loaded through the reader into a game of its own.
struct ShippedMap {
    std::string name;
    test::GameFixture f;
    Window1& w = f.game();
    // Each entry names the walled face of a one-way wall; the face opposite it must be open.
    std::set<std::array<int, 4>> oneWay;   // floor, x, y, side
    // These are the bytes of the file as built; they stay empty if the file cannot be opened, and
    // each test's size assertion then stops it.
    QByteArray raw;

    // The file is copied into the fixture's fdat folder and the variant is set before syssl(w)
    // runs, so syssl finds both already in place.
    explicit ShippedMap(const std::string& file, int variant) : name(file) {
        const QString built = QString(CW_BUILD_DIR) + "/fdat/" + QString::fromStdString(file);
        QFile in(built);
        if (in.open(QIODevice::ReadOnly)) raw = in.readAll();
        QDir().mkpath(w.path("fdat"));
        QFile::copy(built, w.path("fdat/" + QString::fromStdString(file)));
        w.ptd(QuestVariant) = variant;
        syssl(w);

        // The stem is the name up to its first dot, so "mapd.txt" reads the list
        // maps/mapd.oneway.txt.
        const std::string stem = file.substr(0, file.find('.'));
        // If the list file is missing, the first getline fails and oneWay stays empty, so every
        // wall must then be two-sided.
        std::ifstream list(std::string(CW_BUILD_DIR) + "/maps/" + stem + ".oneway.txt");
        std::string line;
        while (std::getline(list, line)) {
            // Blank lines and lines starting with # are skipped; a line that does not begin with
            // four integers is dropped without notice, and any further words on it are ignored.
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::array<int, 4> a{};
            if (words >> a[0] >> a[1] >> a[2] >> a[3]) oneWay.insert(a);
        }
    }

    // x and y are wrapped here, so the neighbour of an edge cell is read from the opposite edge.
    int at(int fl, int plane, int x, int y) { return w.mdat2(fl, plane, wrap(x), wrap(y)); }
    int event(int fl, int x, int y) { return at(fl, PlaneCellEvent, x, y); }
    // A side counts as a wall when its wall plane holds a positive picture number, and as a door
    // when its overlay plane is positive.
    bool wall(int fl, int x, int y, int side) { return at(fl, PlaneWall0 + side, x, y) > 0; }
    bool door(int fl, int x, int y, int side) { return at(fl, PlaneOverlay0 + side, x, y) > 0; }

    // The first cell of the floor (x outer, y inner) holding `code`.
    bool find(int fl, int code, int& fx, int& fy) {
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y)
                if (event(fl, x, y) == code) {
                    fx = x;
                    fy = y;
                    return true;
                }
        return false;
    }
};

// The walk graph: a node is (floor, x, y, facing); edges are the moves of
// one activation (a turn, or a forward step with the event it runs).
struct Walk {
    // Node ids use the layout ((fl*N + x)*N + y)*4 + f: for example, B1 at (0, 14) facing north is
    // 14*4 + 1 = 57. The failure report in the reachability test decodes ids with this same
    // layout.
    static int node(int fl, int x, int y, int f) { return ((fl * N + x) * N + y) * 4 + f; }
    static constexpr int kNodes = CaveFloors * N * N * 4;
    // One index lies past all real nodes, which is why next and the reach vectors have kNodes + 1
    // slots while stepsOnto has kNodes.
    static constexpr int kOutside = kNodes;   // left the cave by the stairs up of B1

    std::vector<std::vector<int>> next = std::vector<std::vector<int>>(kNodes + 1);
    // The cell a forward step from each node enters (-1: blocked), whatever
    // its event then does with the party.
    std::vector<int> stepsOnto = std::vector<int>(kNodes, -1);
    // Cell ids use the node layout without the facing, so a forward step can be matched against a
    // cell whatever facing it arrives with.
    static int cell(int fl, int x, int y) { return (fl * N + x) * N + y; }

    // guardianBlocks: the guardian is never beaten (its cell cannot be entered).
    Walk(ShippedMap& m, bool guardianBlocks) {
        // The map's own game serves as scratch space: each node writes its position into w and
        // rebuilds the view grid, so w's position is changed after construction.
        Window1& w = m.w;
        for (int fl = 0; fl < CaveFloors; ++fl)
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < N; ++y)
                    for (int f = 0; f < 4; ++f) {
                        auto& out = next[static_cast<std::size_t>(node(fl, x, y, f))];
                        // Every node always gets its three turn edges, even when the way ahead is
                        // blocked.
                        for (int turn : {1, 2, 3}) out.push_back(node(fl, x, y, (f + turn) % 4));
                        // The step test reads the view grid, as the game does.
                        w.mxy(Facing) = f;
                        w.mxy(Floor) = fl;
                        w.mxy(PosX) = x;
                        w.mxy(PosY) = y;
                        // The grid must be rebuilt after the four position fields are set, because
                        // the readings below come from it.
                        buildViewGrid(w);
                        // When the view-grid entry at 0,2,4 is nonzero and the one at 4,2,4 is not
                        // positive, no forward step exists; the node keeps only its turns and
                        // stepsOnto stays -1.
                        if (w.MMMD(0, 2, 4) != 0 && w.MMMD(4, 2, 4) <= 0) continue;
                        const int nx = wrap(x + kStepX[f]);
                        const int ny = wrap(y + kStepY[f]);
                        // The event of the step is taken from the view grid, not from the map at
                        // nx, ny.
                        const int e = w.MMMD(12, 2, 3);
                        if (e == CellGuardian && guardianBlocks) continue;
                        // The entered cell is recorded before any event handling, so a teleporter
                        // pad counts as entered even though the party ends up somewhere else.
                        stepsOnto[static_cast<std::size_t>(node(fl, x, y, f))] = cell(fl, nx, ny);
                        // A right spin gives (f + 3) % 4, so north (1) becomes east (0); a left
                        // spin gives (f + 1) % 4, so north becomes west.
                        if (e == CellSpinRight) {
                            out.push_back(node(fl, nx, ny, (f + 3) % 4));
                        } else if (e == CellSpinLeft) {
                            out.push_back(node(fl, nx, ny, (f + 1) % 4));
                        } else if (isTeleporter(e)) {
                            int tx = nx, ty = ny;
                            m.find(fl, e + 1, tx, ty);
                            out.push_back(node(fl, tx, ty, f));
                        } else {
                            out.push_back(node(fl, nx, ny, f));   // also a declined stairs dialog
                            // Stairs add an edge alongside the plain step, because the dialog can
                            // be declined. Stairs up on B1 lead to kOutside; stairs down on the
                            // last floor add nothing.
                            if (e == CellStairsUp) out.push_back(fl == 0 ? kOutside : node(fl - 1, nx, ny, f));
                            if (e == CellStairsDown && fl < CaveFloors - 1) out.push_back(node(fl + 1, nx, ny, f));
                        }
                    }
    }

    // This is a breadth-first search over next. kOutside has no edges leading out of it, so
    // reaching it ends that path.
    std::vector<bool> reachFrom(int start) const {
        std::vector<bool> seen(static_cast<std::size_t>(kNodes + 1), false);
        std::deque<int> todo{start};
        seen[static_cast<std::size_t>(start)] = true;
        while (!todo.empty()) {
            const int n = todo.front();
            todo.pop_front();
            for (int m : next[static_cast<std::size_t>(n)])
                if (!seen[static_cast<std::size_t>(m)]) {
                    seen[static_cast<std::size_t>(m)] = true;
                    todo.push_back(m);
                }
        }
        return seen;
    }
    // Nodes from which `target` can be reached.
    std::vector<bool> reachTo(const std::vector<int>& targets) const {
        std::vector<std::vector<int>> back(static_cast<std::size_t>(kNodes + 1));
        for (int n = 0; n <= kNodes; ++n)
            for (int m : next[static_cast<std::size_t>(n)]) back[static_cast<std::size_t>(m)].push_back(n);
        std::vector<bool> seen(static_cast<std::size_t>(kNodes + 1), false);
        std::deque<int> todo;
        for (int t : targets) {
            seen[static_cast<std::size_t>(t)] = true;
            todo.push_back(t);
        }
        while (!todo.empty()) {
            const int n = todo.front();
            todo.pop_front();
            for (int m : back[static_cast<std::size_t>(n)])
                if (!seen[static_cast<std::size_t>(m)]) {
                    seen[static_cast<std::size_t>(m)] = true;
                    todo.push_back(m);
                }
        }
        return seen;
    }
    // Whether the party, walking within `reached`, can step onto the cell.
    bool entered(const std::vector<bool>& reached, int fl, int x, int y) const {
        for (int n = 0; n < kNodes; ++n)
            if (reached[static_cast<std::size_t>(n)] && stepsOnto[static_cast<std::size_t>(n)] == cell(fl, x, y))
                return true;
        return false;
    }
    // A cell counts as in the set if it appears there with any one of its four facings.
    static bool cellIn(const std::vector<bool>& set, int fl, int x, int y) {
        for (int f = 0; f < 4; ++f)
            if (set[static_cast<std::size_t>(node(fl, x, y, f))]) return true;
        return false;
    }
};

// ---- the review rendering (the map source format) ---------------------------

std::string render(ShippedMap& m) {
    std::ostringstream out;
    out << "# " << m.name << " as the game reads it (map source notation)\n";
    for (int fl = 0; fl < CaveFloors; ++fl) {
        // A floor whose planes are all zero is written as a single "empty" line.
        bool empty = true;
        std::map<int, int> kinds;
        for (int p = 0; p < FilePlanes; ++p)
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < N; ++y) {
                    const int v = m.at(fl, p, x, y);
                    if (v != 0) empty = false;
                    // Only positive values in the first four planes are counted; these are the
                    // planes the code reads elsewhere as wall pictures.
                    if (p < 4 && v > 0) ++kinds[v];
                }
        if (empty) {
            out << "# B" << fl + 1 << ": empty\n";
            continue;
        }
        // common is the most frequent picture number. Ties keep the lower number, and if no walls
        // exist at all it stays 1. For example, 40 walls of picture 1 and 100 of picture 2 print
        // "walls 1".
        int common = 1;
        for (const auto& [v, count] : kinds)
            if (count > kinds[common]) common = v;
        out << "floor " << fl + 1 << " walls " << common - 1 << "\n";
        // a: the cell on the north or west, b: the one on the south or east.
        auto boundary = [&](int ax, int ay, int sa, int bx, int by, int sb, bool row) -> std::string {
            const bool wa = m.wall(fl, ax, ay, sa), wb = m.wall(fl, bx, by, sb);
            const bool da = m.door(fl, ax, ay, sa), db = m.door(fl, bx, by, sb);
            char c;
            if (!wa && !wb) c = (da || db) ? '?' : ' ';
            else if (wa && wb && da && db) c = 'D';
            else if (da || db) c = '?';
            else if (wa && wb) {
                const int v = m.at(fl, sa, ax, ay);
                c = v != m.at(fl, sb, bx, by) || v > 3 ? '?' : v == common ? (row ? '-' : '|') : char('0' + v - 1);
            } else if (wb) c = row ? 'v' : '>';
            else c = row ? '^' : '<';
            return row ? std::string(2, c) : std::string(1, c);
        };
        static const std::map<int, std::string> names = {
            {0, "  "}, {1, "C1"}, {2, "C2"}, {3, "C3"}, {4, "GU"}, {5, "RG"}, {6, "SR"},
            {7, "SL"}, {8, "UP"}, {9, "DN"}, {10, "MR"}};
        // N + 1 boundary rows are drawn. Row y = 0 reads y - 1 = -1, which at() wraps to the last
        // row, so the outer border shows the edge shared with the wrapped cells.
        for (int y = 0; y <= N; ++y) {
            std::string line = "+";
            for (int x = 0; x < N; ++x)
                line += boundary(x, y - 1, SideSouth, x, y, SideNorth, true) + "+";
            out << line << "\n";
            if (y == N) break;
            line.clear();
            for (int x = 0; x <= N; ++x) {
                line += boundary(x - 1, y, SideEast, x, y, SideWest, false);
                if (x == N) break;
                const int e = m.event(fl, x, y);
                // A cell is drawn as rock when it has no event, each of its own faces is a wall
                // without a door, and each neighbour walls back toward it.
                bool rock = e == CellNothing;
                for (int s = 0; s < 4; ++s)
                    rock = rock && m.wall(fl, x, y, s) && !m.door(fl, x, y, s) &&
                           m.wall(fl, neighbourX(x, s), neighbourY(y, s), opposite(s));
                if (rock) line += "##";
                else if (auto it = names.find(e); it != names.end()) line += it->second;
                else if (e >= 11 && e <= 20) line += std::string(1, e % 2 ? 'T' : 'A') + char('1' + (e - 11) / 2);
                else line += "??";
            }
            out << line << "\n";
        }
    }
    return out.str();
}

// ---- the checks ----------------------------------------------------------------

class MapValidator : public ::testing::TestWithParam<int> {
protected:
    // Variant 0 reads mapd.txt; any other variant reads mapd1.txt.
    static std::string fileOf(int variant) { return variant == 0 ? "mapd.txt" : "mapd1.txt"; }
};

TEST_P(MapValidator, FileSizeTagAndValueRanges) {
    ShippedMap m(fileOf(GetParam()), GetParam());
    ASSERT_EQ(m.raw.size(), MapFileLength) << "missing or wrong size: " << m.name;
    EXPECT_EQ(m.raw.left(12), QByteArray("endless cave"));

    for (int fl = 0; fl < CaveFloors; ++fl)
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) {
                SCOPED_TRACE(where(fl, x, y));
                // ASSERT stops at the first nonzero value on a floor that should be empty.
                if (fl >= kPlayFloors) {
                    for (int p = 0; p < FilePlanes; ++p) ASSERT_EQ(m.at(fl, p, x, y), 0) << "plane " << p;
                    continue;
                }
                for (int s = 0; s < 4; ++s) {
                    const int wall = m.at(fl, PlaneWall0 + s, x, y);
                    const int overlay = m.at(fl, PlaneOverlay0 + s, x, y);
                    EXPECT_TRUE(wall >= 0 && wall <= 3) << "wall picture " << wall << " side " << s;
                    // An overlay may only be a door, and only on a face that carries a wall.
                    EXPECT_TRUE(overlay == 0 || (overlay == OverlayDoor && wall > 0))
                        << "overlay " << overlay << " on wall " << wall << " side " << s;
                    EXPECT_EQ(m.at(fl, PlaneExtra0 + s, x, y), 0);
                }
                const int e = m.event(fl, x, y);
                // The event range 0 to 20 matches the codes the render can name.
                EXPECT_TRUE(e >= 0 && e <= 20) << "event " << e;
                if (e == CellStairsDown) {
                    EXPECT_NE(fl, CaveFloors - 1) << "stairs down on the last floor";
                }
            }
}

// What the game reads, drawn in the map source notation, for a reviewer to
// compare with the source and to walk through by eye.
TEST_P(MapValidator, WritesTheFloorsForReview) {
    ShippedMap m(fileOf(GetParam()), GetParam());
    ASSERT_EQ(m.raw.size(), MapFileLength);
    const std::string path =
        std::string(CW_BUILD_DIR) + "/maps/" + m.name.substr(0, m.name.find('.')) + ".review.txt";
    std::ofstream review(path, std::ios::trunc);
    review << render(m);
    EXPECT_TRUE(review.good()) << path;
}

// Each face must match the facing face of its neighbour, including across wrapped edges. A face
// listed as one-way must be a wall without a door, and its far face must be open; the far face
// itself is skipped.
TEST_P(MapValidator, WallsAndDoorsStandOnBothSides) {
    ShippedMap m(fileOf(GetParam()), GetParam());
    ASSERT_EQ(m.raw.size(), MapFileLength);
    for (int fl = 0; fl < kPlayFloors; ++fl)
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y)
                for (int s = 0; s < 4; ++s) {
                    const int ox = wrap(neighbourX(x, s)), oy = wrap(neighbourY(y, s)), os = opposite(s);
                    const bool intended = m.oneWay.count({fl, x, y, s}) > 0;
                    if (m.oneWay.count({fl, ox, oy, os}) > 0) continue;   // the open face of a one-way wall
                    SCOPED_TRACE(where(fl, x, y) + " side " + std::to_string(s));
                    if (intended) {
                        EXPECT_TRUE(m.wall(fl, x, y, s) && !m.door(fl, x, y, s));
                        EXPECT_FALSE(m.wall(fl, ox, oy, os)) << "a one-way wall must be open on its far side";
                        continue;
                    }
                    EXPECT_EQ(m.wall(fl, x, y, s), m.wall(fl, ox, oy, os)) << "wall on one side only";
                    EXPECT_EQ(m.door(fl, x, y, s), m.door(fl, ox, oy, os)) << "door on one side only";
                    if (m.wall(fl, x, y, s)) {
                        // Wall pictures are read with the side number used directly as the plane
                        // index.
                        EXPECT_EQ(m.at(fl, s, x, y), m.at(fl, os, ox, oy)) << "two wall pictures";
                    }
                }
}

TEST_P(MapValidator, StairsTeleportersAndTheGuardian) {
    ShippedMap m(fileOf(GetParam()), GetParam());
    ASSERT_EQ(m.raw.size(), MapFileLength);
    // Both reachability tests start the party here.
    EXPECT_EQ(m.event(0, 0, 14), CellStairsUp) << "the start cell leads out of the cave";
    int guardians = 0, gates = 0;
    std::set<int> chestGrades;
    for (int fl = 0; fl < kPlayFloors; ++fl) {
        std::map<int, int> count;
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) {
                SCOPED_TRACE(where(fl, x, y));
                const int e = m.event(fl, x, y);
                ++count[e];
                if (e == CellStairsDown) {
                    EXPECT_EQ(m.event(fl + 1, x, y), CellStairsUp) << "no stairs up below";
                }
                if (e == CellStairsUp && fl > 0) {
                    EXPECT_EQ(m.event(fl - 1, x, y), CellStairsDown) << "no stairs down above";
                }
                if (e == CellStairsUp && fl == 0) {
                    EXPECT_TRUE(x == 0 && y == 14) << "a second way out of B1";
                }
                if (isTeleporter(e)) {
                    int tx = -1, ty = -1;
                    EXPECT_TRUE(m.find(fl, e + 1, tx, ty)) << "teleporter " << e << " has no destination";
                }
                // Even codes from 12 upward are arrivals, and each needs its pad, with code e - 1,
                // on the same floor.
                if (e >= 12 && e % 2 == 0) {
                    int tx = -1, ty = -1;
                    EXPECT_TRUE(m.find(fl, e - 1, tx, ty)) << "arrival " << e << " without a teleporter";
                }
                if (e == CellMonsterRoom) {
                    bool hasDoor = false;
                    for (int s = 0; s < 4; ++s) hasDoor = hasDoor || m.door(fl, x, y, s);
                    EXPECT_TRUE(hasDoor) << "a monster room is entered through a door";
                }
                if (isChest(e)) chestGrades.insert(e);
                if (e == CellGuardian) {
                    ++guardians;
                    EXPECT_EQ(fl, kPlayFloors - 1) << "the guardian lives on B3";
                }
                if (e == CellReturnGate) {
                    ++gates;
                    EXPECT_EQ(fl, kPlayFloors - 1) << "return gates lie on B3";
                }
            }
        // With at most one arrival per code on each floor, find()'s first match is the only
        // possible destination.
        for (int code = 12; code <= 20; code += 2) {
            EXPECT_LE(count[code], 1) << "B" << fl + 1 << ": teleporter arrival " << code << " twice";
        }
        // Every floor is full of play.
        int chests = count[1] + count[2] + count[3];
        int teleporters = 0;
        for (int code = 11; code <= 19; code += 2) teleporters += count[code];
        EXPECT_GE(chests, 5) << "B" << fl + 1;
        EXPECT_GE(count[CellMonsterRoom], 1) << "B" << fl + 1;
        EXPECT_GE(count[CellSpinRight] + count[CellSpinLeft], 1) << "B" << fl + 1;
        EXPECT_GE(teleporters, 1) << "B" << fl + 1;
        // Every play floor except the deepest needs a way down.
        if (fl < kPlayFloors - 1) {
            EXPECT_GE(count[CellStairsDown], 1) << "B" << fl + 1;
        }
    }
    EXPECT_EQ(guardians, 1);
    EXPECT_GE(gates, 1);
    // Across all the floors together, each of the three chest grades appears.
    EXPECT_EQ(chestGrades, (std::set<int>{1, 2, 3}));
}

// Cells with no event need not be reachable. Pads are checked through entered(), and every other
// event cell must be reachable with some facing.
TEST_P(MapValidator, EverythingIsReachableAndNothingTrapsTheParty) {
    ShippedMap m(fileOf(GetParam()), GetParam());
    ASSERT_EQ(m.raw.size(), MapFileLength);
    const Walk walk(m, false);
    const auto reached = walk.reachFrom(Walk::node(0, 0, 14, 1));   // B1 (0, 14) facing north

    for (int fl = 0; fl < CaveFloors; ++fl)
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) {
                const int e = m.event(fl, x, y);
                // A teleporter pad is never stood on: the party only steps onto it.
                if (isTeleporter(e)) {
                    EXPECT_TRUE(walk.entered(reached, fl, x, y)) << where(fl, x, y) << " teleporter " << e << " unreachable";
                } else if (e != CellNothing) {
                    EXPECT_TRUE(Walk::cellIn(reached, fl, x, y)) << where(fl, x, y) << " event " << e << " unreachable";
                }
            }
    for (const Spot& s : achievementSpots()) {
        EXPECT_TRUE(Walk::cellIn(reached, s.floor, s.x, s.y)) << s.what << " " << where(s.floor, s.x, s.y);
        // A spot on a pad could never be stood on, because the party is always sent on from it.
        EXPECT_FALSE(isTeleporter(m.event(s.floor, s.x, s.y))) << s.what << " is a teleporter pad";
    }
    // Reaching kOutside needs a step onto B1's stairs up from a neighbouring cell.
    EXPECT_TRUE(reached[Walk::kOutside]);

    // From everywhere the party can reach it can walk back to the stairs out.
    // So every place is reachable from every other: all chests of a floor can
    // be opened, and all four corners visited, in one expedition.
    std::vector<int> home;
    // Any facing on the start cell counts as being home.
    for (int f = 0; f < 4; ++f) home.push_back(Walk::node(0, 0, 14, f));
    const auto canReturn = walk.reachTo(home);
    int stuck = 0;
    for (int n = 0; n < Walk::kNodes; ++n)
        if (reached[static_cast<std::size_t>(n)] && !canReturn[static_cast<std::size_t>(n)] && ++stuck <= 5) {
            // This reverses the layout of Walk::node.
            const int f = n % 4, y = n / 4 % N, x = n / 4 / N % N, fl = n / 4 / N / N;
            ADD_FAILURE() << "no way back from " << where(fl, x, y) << " facing " << f;
        }
    EXPECT_EQ(stuck, 0);
}

TEST_P(MapValidator, TheGuardianStandsOnTheOnlyWayToTheReturnGates) {
    ShippedMap m(fileOf(GetParam()), GetParam());
    ASSERT_EQ(m.raw.size(), MapFileLength);
    // With the guardian's cell impassable, any return gate still reached would have a route that
    // avoids the guardian.
    const auto reached = Walk(m, true).reachFrom(Walk::node(0, 0, 14, 1));
    for (int fl = 0; fl < CaveFloors; ++fl)
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y)
                if (m.event(fl, x, y) == CellReturnGate) {
                    EXPECT_FALSE(Walk::cellIn(reached, fl, x, y)) << "gate " << where(fl, x, y) << " bypasses the guardian";
                }
}

// The parameter is both the file choice and the quest variant passed to ShippedMap, and it names
// the two instances First and Second.
INSTANTIATE_TEST_SUITE_P(Shipped, MapValidator, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? std::string("First") : std::string("Second"); });

TEST(MapValidatorScenarios, TheSecondCaveIsAnotherLayout) {
    ShippedMap a("mapd.txt", 0), b("mapd1.txt", 1);
    ASSERT_EQ(a.raw.size(), MapFileLength);
    ASSERT_EQ(b.raw.size(), MapFileLength);
    int differ = 0;
    // Only the bytes after the tag are compared, and more than 300 of them must differ.
    for (int i = MapTagLength; i < MapFileLength; ++i) differ += a.raw[i] != b.raw[i];
    EXPECT_GT(differ, 300);
}

}  // namespace
}  // namespace cw
