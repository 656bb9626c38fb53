#pragma once
// The thirty pictures that ship with the game, in one table read by the game
// (the picture accessors), by the build-time renderer (tools/render_pictures)
// and by the tests. Plain constants only: no Qt, no game headers.
//
// Each picture is drawn as assets/pictures/<accessor>.svg at exactly the size
// given here and rendered to resources/<file> beside the game. The file names
// are looked up exactly as written, case included (a system with
// case-sensitive file names needs them this way).
//
// White: white pixels are transparent whenever the picture is drawn. Such a
// picture is rendered on a transparent canvas and flattened onto pure white,
// so pure white marks exactly the see-through parts; its art uses an
// off-white such as (254, 254, 254) where white must show.
// Opaque pictures carry their own background.

#include <array>
#include <cstddef>
#include <string_view>

namespace cw {

enum class Res : int {
    CPGF, face, OBJ, tyeki, tool, itemgf, iroiro, icon, ie, fukuro,
    titlegf, atamanage, botoru, bushi, daikon, FPS, furanken, hitosarai, madoushi, mukade,
    neko, nowloading, clickstart, eventgf1, CAVE, INNgf, mehtab3, mehtab2, mehtab1, purlo,
};

struct ResourceInfo {
    std::string_view accessor;  // the accessor's name, also the SVG's base name
    std::string_view file;      // the file in resources/, exactly as looked up
    int width;
    int height;
    bool white;                 // white is transparent
};

inline constexpr std::size_t ResourceCount = 30;

// The sizes are the least that every rectangle the painters cut fits in.
// One picture a line, in exactly this form: the build reads the file names
// from here (cmake/content_pictures.cmake).
inline constexpr std::array<ResourceInfo, ResourceCount> ResourceTable{{
    // ailment icons: 8 cells of 20 x 20 in one row
    {"CPGF", "CPGF.png", 160, 20, true},
    // portraits: 10 columns of 80 x 80, 20 portraits
    {"face", "face.PNG", 800, 160, true},
    // icon sheet: 5 columns x 5 rows of 24 x 24 (icons 0..24)
    {"OBJ", "OBJ.png", 120, 120, true},
    // tick mark of the map tool's check boxes
    {"tyeki", "tyeki.png", 18, 18, true},
    // the map tool's column of tool buttons (five tools and a sixth cell)
    {"tool", "tool.png", 24, 144, false},
    // item pictures: 10 columns x 7 rows of 24 x 24
    {"itemgf", "itemgf.PNG", 240, 168, true},
    // frame and tab atlas: three columns of 35 at x 0, 35, 70
    {"iroiro", "iroiro.PNG", 105, 126, true},
    // equipment-category icons: 25 cells of 14 x 14 in one row
    {"icon", "icon.PNG", 350, 14, true},
    // town picture beside the town's title
    {"ie", "05ie.PNG", 32, 32, true},
    // the bag panel: its top 10 rows are the strip the effects restore, the
    // rest is the light ground under the bag icons and their counts
    {"fukuro", "fukuro.PNG", 400, 62, true},
    // title logo, drawn into 224 x 64
    {"titlegf", "titlegf.PNG", 224, 64, true},
    // monster sprite sheets
    {"atamanage", "atamanage.PNG", 141, 105, false},
    {"botoru", "botoru.PNG", 150, 100, false},
    {"bushi", "bushi.PNG", 267, 124, false},
    {"daikon", "daikon.PNG", 188, 95, false},
    {"FPS", "FPS.PNG", 307, 102, false},
    {"furanken", "furanken.PNG", 212, 171, false},
    {"hitosarai", "hitosarai.PNG", 208, 156, false},
    {"madoushi", "madoushi.PNG", 183, 183, false},
    {"mukade", "mukade.PNG", 330, 148, false},
    {"neko", "neko.PNG", 100, 78, false},
    // loading caption, shown 102, 108 and 114 columns wide
    {"nowloading", "nowloading.PNG", 114, 11, false},
    // blinking start caption
    {"clickstart", "clickstart.PNG", 48, 28, false},
    // stairs and return-gate sprite of the first-person view
    {"eventgf1", "eventgf1.PNG", 36, 78, true},
    // cave-entry picture
    {"CAVE", "CAVE.PNG", 40, 42, true},
    // return-report picture, drawn into 60 x 56
    {"INNgf", "INNgf.PNG", 60, 56, true},
    // help-box tabs of the map tool: shown page, other pages, title
    {"mehtab3", "mehtab3.PNG", 21, 49, true},
    {"mehtab2", "mehtab2.PNG", 18, 46, true},
    {"mehtab1", "mehtab1.PNG", 156, 22, true},
    // the 1 April face, drawn into 82 x 82
    {"purlo", "purlo.PNG", 82, 82, false},
}};

constexpr const ResourceInfo& resourceInfo(Res r) {
    return ResourceTable[static_cast<std::size_t>(r)];
}

// Sixteen are white-transparent, fourteen opaque.
static_assert([] {
    int white = 0;
    for (const auto& r : ResourceTable) white += r.white ? 1 : 0;
    return white == 16;
}());

}  // namespace cw
