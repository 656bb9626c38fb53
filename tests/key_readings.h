#pragma once
// Plays a line of key events against a keyboard: each word is an event,
// handed to `event`, and '.' takes a reading of one key. Returns that key in
// each reading ('1' down, '0' up).

#include "platform/services.h"

#include <sstream>
#include <string>

namespace cw {

template <typename Event>
std::string playKeyEvents(const char* events, Keyboard& keys, Key read, Event event) {
    std::string readings;
    std::istringstream words(events);
    for (std::string e; words >> e;) {
        if (e != ".") {
            event(e);
            continue;
        }
        keys.latch();
        readings += keys.isDown(read) ? '1' : '0';
    }
    return readings;
}

}  // namespace cw
