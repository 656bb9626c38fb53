// mapc: compiles a cave map source (assets/maps/*.map) into the binary map
// file the game reads ("endless cave" + one byte per value), and lists the
// walls the source marks as one-way so the map tests can tell them from
// mistakes.
//
//   mapc SOURCE.map OUTPUT_MAP_FILE ONE_WAY_LIST
//
// The source format is described in assets/maps/README.md.

#include "cave/cave_map.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace cw;

constexpr int GridLines = 2 * CaveSize + 1;   // 31: edge rows and cell rows
constexpr int GridWidth = 3 * CaveSize + 1;   // 46: a boundary, then 2 cell chars, per cell
constexpr int EventPlane = 12;                // CellEvent

struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    std::ostringstream s;
    s << file << ":" << line << ": " << what;
    throw Failure{s.str()};
}

// One boundary between two neighbouring cells, as the source writes it.
enum class Edge { Open, Wall, Door, OneWayForward, OneWayBackward };
// "Forward" is south on a row boundary and east on a column boundary: the
// party may cross in that direction only.

struct EdgeMark {
    Edge edge = Edge::Open;
    int kind = -1;   // explicit wall picture kind 0..2, -1 = the floor's default
};

struct Cave {
    std::vector<unsigned char> bytes =
        std::vector<unsigned char>(static_cast<std::size_t>(MapFileLength), 0);
    std::vector<std::array<int, 4>> oneWay;   // floor, x, y, side of the one-sided walls

    unsigned char& at(int floor, int plane, int x, int y) {
        return bytes[static_cast<std::size_t>(mapFileOffset(floor, plane, x, y))];
    }
};

int wrap(int v) { return (v % CaveSize + CaveSize) % CaveSize; }

EdgeMark rowBoundary(const std::string& file, int line, const std::string& text, int x) {
    const char a = text[static_cast<std::size_t>(3 * x + 1)];
    const char b = text[static_cast<std::size_t>(3 * x + 2)];
    if (a != b) fail(file, line, std::string("row boundary of column ") + std::to_string(x) +
                                     " must repeat one symbol, found \"" + a + b + "\"");
    switch (a) {
    case ' ': return {Edge::Open, -1};
    case '-': return {Edge::Wall, -1};
    case 'D': return {Edge::Door, -1};
    case 'v': return {Edge::OneWayForward, -1};
    case '^': return {Edge::OneWayBackward, -1};
    case '0': case '1': case '2': return {Edge::Wall, a - '0'};
    default: break;
    }
    fail(file, line, std::string("unknown row boundary \"") + a + b + "\" at column " + std::to_string(x));
}

EdgeMark columnBoundary(const std::string& file, int line, char c, int x) {
    switch (c) {
    case ' ': return {Edge::Open, -1};
    case '|': return {Edge::Wall, -1};
    case 'D': return {Edge::Door, -1};
    case '>': return {Edge::OneWayForward, -1};
    case '<': return {Edge::OneWayBackward, -1};
    case '0': case '1': case '2': return {Edge::Wall, c - '0'};
    default: break;
    }
    fail(file, line, std::string("unknown column boundary '") + c + "' west of column " + std::to_string(x));
}

int cellEvent(const std::string& file, int line, const std::string& code, int x) {
    static const std::map<std::string, int> codes = {
        {"  ", CellNothing}, {"**", CellNothing}, {"##", CellNothing},
        {"C1", CellChest1}, {"C2", CellChest2}, {"C3", CellChest3},
        {"GU", CellGuardian}, {"RG", CellReturnGate},
        {"SR", CellSpinRight}, {"SL", CellSpinLeft},
        {"UP", CellStairsUp}, {"DN", CellStairsDown}, {"MR", CellMonsterRoom},
    };
    if (auto it = codes.find(code); it != codes.end()) return it->second;
    if ((code[0] == 'T' || code[0] == 'A') && code[1] >= '1' && code[1] <= '5') {
        const int pad = CellTeleportFirst + 2 * (code[1] - '1');
        return code[0] == 'T' ? pad : pad + 1;
    }
    fail(file, line, "unknown cell \"" + code + "\" at column " + std::to_string(x));
}

// Stores one boundary between cell a (north or west) and cell b (south or
// east). sideA is a's side facing b, sideB is b's side facing a.
void putBoundary(Cave& cave, int floor, int defaultKind, const EdgeMark& m, int ax, int ay, int sideA,
                 int bx, int by, int sideB) {
    const int value = (m.kind >= 0 ? m.kind : defaultKind) + 1;
    auto wallOn = [&](int x, int y, int side, bool door) {
        cave.at(floor, side, x, y) = static_cast<unsigned char>(value);
        cave.at(floor, 4 + side, x, y) = door ? OverlayDoor : 0;
    };
    switch (m.edge) {
    case Edge::Open: break;
    case Edge::Wall: wallOn(ax, ay, sideA, false); wallOn(bx, by, sideB, false); break;
    case Edge::Door: wallOn(ax, ay, sideA, true); wallOn(bx, by, sideB, true); break;
    case Edge::OneWayForward:   // a -> b only: the wall stands on b's side
        wallOn(bx, by, sideB, false);
        cave.oneWay.push_back({floor, bx, by, sideB});
        break;
    case Edge::OneWayBackward:  // b -> a only: the wall stands on a's side
        wallOn(ax, ay, sideA, false);
        cave.oneWay.push_back({floor, ax, ay, sideA});
        break;
    }
}

void compileFloor(Cave& cave, const std::string& file, int floor, int defaultKind,
                  const std::vector<std::pair<int, std::string>>& grid) {
    auto text = [&](int i) -> const std::string& { return grid[static_cast<std::size_t>(i)].second; };
    auto lineNo = [&](int i) { return grid[static_cast<std::size_t>(i)].first; };
    std::vector<std::array<int, 3>> rock;   // x, y, source line

    // The floor wraps: the first and last boundary rows (and columns) are the
    // same boundary and must say the same.
    if (text(0) != text(GridLines - 1))
        fail(file, lineNo(GridLines - 1), "the south boundary must repeat the north boundary (the floor wraps)");
    for (int i = 1; i < GridLines; i += 2)
        if (text(i)[0] != text(i)[GridWidth - 1])
            fail(file, lineNo(i), "the east boundary must repeat the west boundary (the floor wraps)");

    for (int y = 0; y < CaveSize; ++y) {
        // The boundary north of row y (between row y - 1 and row y).
        const int edgeLine = 2 * y;
        for (int x = 0; x < CaveSize; ++x) {
            const EdgeMark m = rowBoundary(file, lineNo(edgeLine), text(edgeLine), x);
            putBoundary(cave, floor, defaultKind, m, x, wrap(y - 1), SideSouth, x, y, SideNorth);
        }
        const int cellLine = 2 * y + 1;
        for (int x = 0; x < CaveSize; ++x) {
            const std::string& row = text(cellLine);
            const EdgeMark m = columnBoundary(file, lineNo(cellLine), row[static_cast<std::size_t>(3 * x)], x);
            putBoundary(cave, floor, defaultKind, m, wrap(x - 1), y, SideEast, x, y, SideWest);
            const int e = cellEvent(file, lineNo(cellLine), row.substr(static_cast<std::size_t>(3 * x + 1), 2), x);
            cave.at(floor, EventPlane, x, y) = static_cast<unsigned char>(e);
            if (row.compare(static_cast<std::size_t>(3 * x + 1), 2, "##") == 0) rock.push_back({x, y, lineNo(cellLine)});
        }
    }
    // Rock is walled in on all four sides, seen from both sides, without doors.
    static constexpr int dx[4] = {0, -1, 0, 1}, dy[4] = {-1, 0, 1, 0};
    for (const auto& r : rock)
        for (int side = 0; side < 4; ++side) {
            const int nx = wrap(r[0] + dx[side]), ny = wrap(r[1] + dy[side]), far = (side + 2) % 4;
            if (cave.at(floor, side, r[0], r[1]) == 0 || cave.at(floor, 4 + side, r[0], r[1]) != 0 ||
                cave.at(floor, far, nx, ny) == 0)
                fail(file, r[2], "rock at column " + std::to_string(r[0]) + " must be walled in on every side");
        }
}

Cave compile(const std::string& file, std::istream& in) {
    Cave cave;
    std::vector<bool> seen(CaveFloors, false);
    std::string line;
    int lineNo = 0;
    auto nextLine = [&]() -> bool {
        if (!std::getline(in, line)) return false;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    while (nextLine()) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kw1, kw2;
        int number = 0, kind = 0;
        if (!(words >> kw1 >> number >> kw2 >> kind) || kw1 != "floor" || kw2 != "walls")
            fail(file, lineNo, "expected \"floor N walls K\"");
        std::string rest;
        if (words >> rest && rest[0] != '#') fail(file, lineNo, "unexpected text after the floor header");
        if (number < 1 || number > CaveFloors) fail(file, lineNo, "floor must be 1..10 (B1..B10)");
        if (kind < 0 || kind > 2) fail(file, lineNo, "wall picture kind must be 0..2");
        if (seen[static_cast<std::size_t>(number - 1)]) fail(file, lineNo, "floor given twice");
        seen[static_cast<std::size_t>(number - 1)] = true;

        std::vector<std::pair<int, std::string>> grid;
        while (static_cast<int>(grid.size()) < GridLines) {
            if (!nextLine()) fail(file, lineNo, "the floor grid ends early");
            if (!line.empty() && line[0] == '#') continue;
            if (static_cast<int>(line.size()) > GridWidth)
                fail(file, lineNo, "grid line longer than 46 characters");
            line.resize(static_cast<std::size_t>(GridWidth), ' ');   // trailing blanks are open sides
            grid.emplace_back(lineNo, line);
        }
        compileFloor(cave, file, number - 1, kind, grid);
    }
    for (std::size_t i = 0; i < MapTagLength; ++i) cave.bytes[i] = static_cast<unsigned char>(MapFileTag[i]);
    return cave;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: mapc SOURCE.map OUTPUT_MAP_FILE ONE_WAY_LIST\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw Failure{std::string("cannot read ") + argv[1]};
        const Cave cave = compile(argv[1], in);

        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(cave.bytes.data()), static_cast<std::streamsize>(cave.bytes.size()));
        if (!out) throw Failure{std::string("cannot write ") + argv[2]};

        std::ofstream list(argv[3], std::ios::trunc);
        list << "# one-sided walls marked in the map source: floor x y side (0 N, 1 W, 2 S, 3 E)\n";
        for (const auto& w : cave.oneWay) list << w[0] << ' ' << w[1] << ' ' << w[2] << ' ' << w[3] << '\n';
        if (!list) throw Failure{std::string("cannot write ") + argv[3]};
    } catch (const Failure& f) {
        std::cerr << "mapc: " << f.message << '\n';
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
