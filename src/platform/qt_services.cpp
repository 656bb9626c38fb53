#include "platform/qt_services.h"

#include <QKeyEvent>
#include <QThread>
#include <chrono>

namespace cw {

void SystemClock::idle() { QThread::usleep(500); }

SystemRandom::SystemRandom()
    : gen_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

bool KeyTracker::mapKey(int qtKey, Key& out) {
    switch (qtKey) {
    case Qt::Key_Down: out = Key::Down; return true;
    case Qt::Key_S: out = Key::S; return true;
    case Qt::Key_Up: out = Key::Up; return true;
    case Qt::Key_W: out = Key::W; return true;
    case Qt::Key_Left: out = Key::Left; return true;
    case Qt::Key_A: out = Key::A; return true;
    case Qt::Key_Right: out = Key::Right; return true;
    case Qt::Key_D: out = Key::D; return true;
    case Qt::Key_X: out = Key::X; return true;
    case Qt::Key_Return: case Qt::Key_Enter: out = Key::Return; return true;
    case Qt::Key_Space: out = Key::Space; return true;
    case Qt::Key_Z: out = Key::Z; return true;
    case Qt::Key_Escape: out = Key::Escape; return true;
    case Qt::Key_Shift: out = Key::Shift; return true;
    case Qt::Key_Control: out = Key::Control; return true;
    default: return false;
    }
}

bool KeyTracker::handle(const QKeyEvent& e, bool pressed) { return take(e, pressed, true); }

bool KeyTracker::handleElsewhere(const QKeyEvent& e, bool pressed) {
    Key k;
    if (!take(e, pressed, false) || !mapKey(e.key(), k)) return false;
    bool& carried = carried_[static_cast<std::size_t>(k)];
    if (!pressed) carried = false;
    return pressed && (holds(k) || carried);
}

void KeyTracker::windowDeactivated(bool toOwnWindow) {
    for (std::size_t i = 0; i < carried_.size(); ++i) carried_[i] = toOwnWindow && holds(static_cast<Key>(i));
    releaseAll();
}

void KeyTracker::windowActivated() {
    carried_.fill(false);
    dropUnreadPresses();
}

bool KeyTracker::take(const QKeyEvent& e, bool pressed, bool toGame) {
    Key k;
    if (!mapKey(e.key(), k)) return false;
    if (e.isAutoRepeat()) return true;
    std::uint64_t& releasedAt = releasedAt_[static_cast<std::size_t>(k)];
    const std::uint64_t time = e.timestamp();
    if (!pressed) {
        releasedAt = time;
        release(k);
    } else if (time != 0 && time == releasedAt) {
        holdAgain(k);  // a repeat the toolkit did not flag
    } else if (toGame) {
        press(k);
    } else {
        spend(k);
    }
    return true;
}

}  // namespace cw
