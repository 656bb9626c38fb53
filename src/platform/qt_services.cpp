/*
 * Implements the Qt clock, the random source and the key translator. The translator maps Qt key
 * codes to game keys with mapKey. When counting, both take methods send game-key events through
 * take, which records presses and releases in the Keyboard. When not counting, they only report
 * where each press went, by scan code and time.
 */
#include "platform/qt_services.h"

#include <QKeyEvent>
#include <QThread>
#include <chrono>

namespace cw {

void SystemClock::idle() { QThread::usleep(500); }

// Seeded from the steady clock's count, so each run gets a different sequence; the seeded
// constructor gives a repeatable one.
SystemRandom::SystemRandom()
    : gen_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

bool ToolkitKeyTranslator::mapKey(int qtKey, Key& out) {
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
    // The main Return key and the keypad Enter both become Key::Return.
    case Qt::Key_Return: case Qt::Key_Enter: out = Key::Return; return true;
    case Qt::Key_Space: out = Key::Space; return true;
    case Qt::Key_Z: out = Key::Z; return true;
    case Qt::Key_Escape: out = Key::Escape; return true;
    case Qt::Key_Shift: out = Key::Shift; return true;
    case Qt::Key_Control: out = Key::Control; return true;
    default: return false;
    }
}

bool ToolkitKeyTranslator::takeForGame(const QKeyEvent& e) {
    Key k;
    const bool gameKey = mapKey(e.key(), k);
    // Not counting: every press is reported, game key or not, and releases are ignored.
    if (!counting_) {
        if (e.type() == QEvent::KeyPress) keys_.delivered(e.nativeScanCode(), e.timestamp(), Keyboard::Where::Game);
    } else if (gameKey) {
        take(e, k, Keyboard::Where::Game);
    }
    return gameKey;
}

bool ToolkitKeyTranslator::takeElsewhere(const QKeyEvent& e) {
    if (!counting_)
        return e.type() == QEvent::KeyPress &&
               keys_.delivered(e.nativeScanCode(), e.timestamp(), Keyboard::Where::Elsewhere);
    Key k;
    if (!mapKey(e.key(), k)) return false;
    // A counted release gives false, so the other window always gets it.
    return take(e, k, Keyboard::Where::Elsewhere) && e.type() == QEvent::KeyPress;
}

bool ToolkitKeyTranslator::take(const QKeyEvent& e, Key k, Keyboard::Where where) {
    // A repeat changes nothing; it is only asked whether the game holds k.
    if (e.isAutoRepeat()) return keys_.heldForGame(k);  // flagged by the toolkit: no event of the player's
    if (e.type() != QEvent::KeyPress) {
        // First tries to release by the release's scan code; only if no held press has that code
        // is the key released by its name.
        if (!keys_.releaseCode(e.nativeScanCode(), e.timestamp())) keys_.release(k, e.timestamp());
        return false;
    }
    if (flagsEveryRepeat_) return keys_.pressAnew(k, where, e.timestamp(), e.nativeScanCode());
    return keys_.press(k, where, e.timestamp(), e.nativeScanCode());
}

}  // namespace cw
