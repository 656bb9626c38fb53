#include "platform/qt_services.h"

#include <QAudioDevice>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <iostream>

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

bool KeyTracker::handle(const QKeyEvent& e, bool pressed) {
    Key k;
    if (!mapKey(e.key(), k)) return false;
    if (e.isAutoRepeat()) return true;
    if (pressed) press(k);
    else release(k);
    return true;
}

namespace {

bool haveAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

}  // namespace

QtSound::QtSound() : QtSound(haveAudioOutput(), std::cerr) {}

QtSound::QtSound(bool haveDevice, std::ostream& notice) : silent_(!haveDevice) {
    if (silent_) notice << "cryptwright: no audio output device found; the game runs without sound" << std::endl;
}

QtSound::~QtSound() = default;

void QtSound::load(int player, const QString& file) {
    if (silent_ || player < 0 || player >= 5) return;
    auto fx = std::make_unique<QSoundEffect>();
    fx->setSource(QUrl::fromLocalFile(file));
    fx->setLoopCount(1);
    players_[player] = std::move(fx);
}

void QtSound::play(int player, const QString& file, int volume) {
    load(player, file);
    replay(player, volume);
}

void QtSound::replay(int player, int volume) {
    if (player < 0 || player >= 5 || !players_[player]) return;
    auto& fx = *players_[player];
    fx.stop();
    fx.setVolume(float(std::clamp(volume, 0, 200)) / 200.0f);
    fx.play();
}

}  // namespace cw
