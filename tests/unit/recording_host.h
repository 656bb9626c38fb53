#pragma once
// A host window that remembers the volume check marks it was asked to show, and
// a game object on test doubles that uses it.

#include "fixture.h"

#include <vector>

namespace cw::test {

struct RecordingHost : Host {
    std::vector<int> checked;  // every checkVolumeItem call, in order
    void checkVolumeItem(int i) override { checked.push_back(i); }
};

struct HostedGame : GameFixture {
    RecordingHost host;
    std::unique_ptr<Window1> hosted;
    HostedGame() : GameFixture(false) {}
    // A fresh game object with the recording host; opened when asked.
    Window1& make(bool open) {
        Services s{&clock, &random, &keys, &pointer, &sound, &host};
        hosted = std::make_unique<Window1>(s, dir.path());
        if (open) openGame(*hosted);
        return *hosted;
    }
};

}  // namespace cw::test
