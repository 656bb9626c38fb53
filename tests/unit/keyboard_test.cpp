// The keys' state where the window system's own events count the keys and
// the toolkit's deliveries say where each press went.
#include "../key_readings.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace cw {
namespace {

// One line of events, as the window system and the toolkit send them:
//   P<code>[=<key>]@<time>  a press of the keyboard's (the game key it names, if any), awaiting delivery
//   p<code>[=<key>]@<time>  the window system's repeat of it
//   R<code>@<time>          a release
//   g<code>@<time> / e<code>@<time>  the toolkit delivers the press of that time to the
//                           game's window / to another window of the game
//   K<code>,<code>...       the window system's record of the keys down (K alone: none),
//                           naming a key it has down as kNames does
//   .                       a reading of the key the case reads
const std::map<std::string, Key> kKeys = {{"Down", Key::Down}, {"Return", Key::Return}, {"W", Key::W},
                                          {"Z", Key::Z},       {"X", Key::X},           {"Escape", Key::Escape}};
const std::map<std::uint32_t, Key> kNames = {{116, Key::Down}, {36, Key::Return}, {25, Key::W}};

void play(Keyboard& keys, const std::string& e) {
    const char kind = e[0];
    if (kind == 'K') {
        std::set<std::uint32_t> down;
        for (std::size_t at = 1; at < e.size();) {
            std::size_t end = e.find(',', at);
            if (end == std::string::npos) end = e.size();
            down.insert(static_cast<std::uint32_t>(std::stoul(e.substr(at, end - at))));
            at = end + 1;
        }
        keys.followRecord([&down](std::uint32_t code) { return down.count(code) > 0; },
                          [](std::uint32_t code) -> std::optional<Key> {
                              const auto k = kNames.find(code);
                              if (k == kNames.end()) return std::nullopt;
                              return k->second;
                          });
        return;
    }
    const std::size_t atSign = e.find('@'), equals = e.find('=');
    const auto code = static_cast<std::uint32_t>(std::stoul(e.substr(1, std::min(atSign, equals) - 1)));
    const std::uint64_t time = std::stoull(e.substr(atSign + 1));
    std::optional<Key> name;
    if (equals != std::string::npos) name = kKeys.at(e.substr(equals + 1, atSign - equals - 1));
    switch (kind) {
    case 'P': case 'p': keys.pressCode(code, name, Keyboard::Where::Pending, time, kind == 'p'); break;
    case 'R': keys.releaseCode(code, time); break;
    case 'g': keys.delivered(code, time, Keyboard::Where::Game); break;
    case 'e': keys.delivered(code, time, Keyboard::Where::Elsewhere); break;
    default: FAIL() << e;
    }
}

TEST(Keyboard, EachPhysicalKeyHoldsWhatItsPressNamed) {
    struct Case {
        const char* what;
        const char* events;
        Key read;
        const char* readings;
    };
    const Case cases[] = {
        {"a roll in one batch: the first", "P116=Down@1000 P36=Return@1010 g116@1000 g36@1010 .", Key::Down, "1"},
        {"a roll in one batch: the second", "P116=Down@1000 P36=Return@1010 g116@1000 g36@1010 .", Key::Return, "1"},
        {"a press a menu's shortcut took; its repeat delivered later is no press",
         "P53=X@1000 p53=X@1100 g53@1100 . R53@1200 .", Key::X, "00"},
        {"deliveries in order: an older press not delivered went nowhere",
         "P53=X@1000 P116=Down@1010 g116@1010 . g53@1000 .", Key::X, "00"},
        {"held through a group switch, its repeats named z start nothing",
         "P25=W@1000 g25@1000 . p25=Z@1100 g25@1100 . R25@1200 .", Key::Z, "000"},
        {"... and its release lets go of W", "P25=W@1000 g25@1000 . p25=Z@1100 g25@1100 . R25@1200 .", Key::W, "110"},
        {"two keys of one game key: one press, down until the last is let go",
         "P116=Down@1000 g116@1000 . P88=Down@1100 g88@1100 R116@1200 . p88=Down@1300 . R88@1400 .", Key::Down,
         "1110"},
        {"a key that named nothing at its press is nothing on its repeats",
         "P88@1000 g88@1000 . p88=Down@1100 g88@1100 . R88@1200 .", Key::Down, "000"},
        {"a repeat of a key no event of which was seen: held, no press of its own", "p116=Down@1000 . R116@1100 .",
         Key::Down, "10"},
        {"the record has a key down that the game has not seen: held", "K116 . R116@1100 .", Key::Down, "10"},
        {"the record let go of a key too early: its repeat holds it spent",
         "P116=Down@1000 g116@1000 . K . p116=Down@1500 . R116@1600 . P116=Down@1700 g116@1700 .", Key::Down,
         "10001"},
        {"... and so does a later record that has it down again",
         "P116=Down@1000 g116@1000 . K . K116 . R116@1600 .", Key::Down, "1000"},
    };
    for (const Case& c : cases) {
        Keyboard keys;
        const std::string readings =
            playKeyEvents(c.events, keys, c.read, [&keys](const std::string& e) { play(keys, e); });
        EXPECT_EQ(readings, c.readings) << c.what << ": " << c.events;
    }
}

// The presses awaiting the toolkit's delivery are bounded: the oldest of one
// more went nowhere (spent), every later one is still delivered.
TEST(Keyboard, AwaitedPressesAreBounded) {
    Keyboard keys;
    keys.pressCode(116, Key::Down, Keyboard::Where::Pending, 1, false);
    for (std::uint32_t i = 0; i < Keyboard::kAwaitedPresses; ++i)
        keys.pressCode(130 + i, std::nullopt, Keyboard::Where::Pending, 10 + i, false);
    keys.pressCode(36, Key::Return, Keyboard::Where::Pending, 100, false);
    keys.delivered(116, 1, Keyboard::Where::Game);
    keys.delivered(36, 100, Keyboard::Where::Game);
    keys.latch();
    EXPECT_FALSE(keys.isDown(Key::Down));
    EXPECT_TRUE(keys.isDown(Key::Return));
}

}  // namespace
}  // namespace cw
