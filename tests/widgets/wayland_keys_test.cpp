// The keys as a Wayland compositor sends them: the game's own keyboard on the
// toolkit's seat, fed the compositor's events directly (no compositor runs
// here), and the toolkit's deliveries of the same presses.
#include "app/wayland_keys.h"
#include "platform/qt_services.h"
#include "../key_readings.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <xkbcommon/xkbcommon.h>

namespace cw {
namespace {

// The keymap of these layouts (the keyboard library's names, as a desktop
// sets them), as the compositor sends it: its text.
std::string keymapText(const char* layouts) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    std::string text;
    if (keymap) {
        char* s = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        text = s;
        std::free(s);
        xkb_keymap_unref(keymap);
    }
    xkb_context_unref(context);
    return text;
}

// One line of events for one physical key set: P<key>@<time> / R<key>@<time>
// the compositor's press / release of its key code (the evdev code), E<key>,...
// an enter with those keys down (E alone: none), M<group> the keyboard's
// group, g<key>@<time> / e<key>@<time> the toolkit delivers the press of that
// time to the game's window / to another window of the game, G<key>@<time>
// the toolkit's own repeat of it to the game's window, '.' a reading.
TEST(WaylandKeys, TheCompositorsEventsCountTheKeys) {
    struct Case {
        const char* what;
        const char* layouts;
        const char* events;
        Key read;
        const char* readings;
    };
    const Case cases[] = {
        {"a short tap's release counts where the compositor sends it (the toolkit dropped it)", "us",
         "P28@1000 g28@1000 . R28@1020 . .", Key::Return, "100"},
        {"a key let go while the keys were away is up at the next enter", "us", "P108@1000 g108@1000 . E .",
         Key::Down, "10"},
        {"a key pressed elsewhere and held is held as the keys come", "us", "E108 . R108@1500 .", Key::Down, "10"},
        {"the Return that accepted a name, held back into the game, stays spent", "us",
         "P28@1000 e28@1000 . E28 . R28@1500 . P28@1600 g28@1600 .", Key::Return, "0001"},
        {"with a Cyrillic group active, W's key is W", "ru,us", "P17@1000 g17@1000 . R17@1100 .", Key::W, "10"},
        {"W held through a switch to a French group: its repeats, now z, are no press; pressed anew, it is Z", "us,fr",
         "P17@1000 g17@1000 . M1 G17@1100 . R17@1200 . P17@1300 g17@1300 .", Key::Z, "0001"},
        {"... and its release lets go of W", "us,fr", "P17@1000 g17@1000 . M1 G17@1100 . R17@1200 .", Key::W,
         "110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keyboard keys;
        WaylandKeys wayland(keys);
        ASSERT_FALSE(wayland.counts());  // no compositor: the events come from the test
        const std::string keymap = keymapText(c.layouts);
        ASSERT_TRUE(wayland.keymap(keymap.c_str(), keymap.size() + 1));
        ToolkitKeyTranslator toolkit(keys);
        toolkit.countEvents(false);
        const std::string readings = playKeyEvents(c.events, keys, c.read, [&](const std::string& e) {
            const std::size_t at = e.find('@');
            std::vector<std::uint32_t> codes;
            for (std::size_t i = 1; i < std::min(at, e.size());) {
                std::size_t end = e.find_first_of(",@", i);
                if (end == std::string::npos) end = e.size();
                codes.push_back(static_cast<std::uint32_t>(std::stoul(e.substr(i, end - i))));
                i = end + 1;
            }
            const auto time = at == std::string::npos ? 0u : static_cast<std::uint32_t>(std::stoul(e.substr(at + 1)));
            switch (e[0]) {
            case 'P': case 'R': wayland.key(time, codes.at(0), e[0] == 'P'); break;
            case 'E': wayland.enter(codes); break;
            case 'M': wayland.modifiers(0, 0, 0, codes.at(0)); break;
            default: {
                // The toolkit's key names are no matter here: the codes and times are.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_F20, Qt::NoModifier, codes.at(0) + 8, 0, 0, QString(),
                                e[0] == 'G');
                press.setTimestamp(time);
                if (e[0] == 'e') toolkit.takeElsewhere(press);
                else toolkit.takeForGame(press);
            }
            }
        });
        EXPECT_EQ(readings, c.readings) << c.events;
    }
}

// A keymap the keyboard library cannot read, or past the bound, leaves the
// last one in use.
TEST(WaylandKeys, AKeymapThatCannotBeReadLeavesTheLastOne) {
    Keyboard keys;
    WaylandKeys wayland(keys);
    const std::string keymap = keymapText("us");
    ASSERT_TRUE(wayland.keymap(keymap.c_str(), keymap.size()));
    const std::string broken = "xkb_keymap { xkb_keycodes { <AE01> = ";
    EXPECT_FALSE(wayland.keymap(broken.c_str(), broken.size()));
    EXPECT_FALSE(wayland.keymap(keymap.c_str(), WaylandKeys::kMaxKeymap + 1));
    wayland.key(1000, 108, true);
    EXPECT_FALSE(keys.heldForGame(Key::Down));  // awaiting the toolkit
    wayland.key(1100, 108, false);
    keys.latch();
    EXPECT_FALSE(keys.isDown(Key::Down));
    wayland.key(1200, 108, true);
    keys.delivered(116, 1200, Keyboard::Where::Game);
    EXPECT_TRUE(keys.heldForGame(Key::Down));
}

}  // namespace
}  // namespace cw
