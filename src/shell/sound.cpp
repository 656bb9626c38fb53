#include "shell/sound.h"

#include "platform/files.h"
#include "shell/game_window.h"

#include <QFileInfo>

namespace cw {

namespace {

// The sound file, when fdat and fdat/snd are folders and the file is there (a
// regular file or a link to one: a FIFO in its place would never end).
bool soundFilePresent(const Window1& w, const QString& name, QString& path) {
    if (!QFileInfo(w.path(QStringLiteral("fdat"))).isDir()) return false;
    if (!QFileInfo(w.path(QStringLiteral("fdat/snd"))).isDir()) return false;
    path = w.path(QStringLiteral("fdat/snd/") + name);
    return isRegularFile(path);
}

}  // namespace

QString soundFileName(int n) {
    return QStringLiteral("oto%1%2.wav").arg(n < 10 ? QStringLiteral("0") : QString()).arg(n);
}

void knoto(Window1& w, int n) {
    const int volume = soundVolume(w.setd(VolumeStep));
    if (n == FootstepSound) {
        w.sound().replay(FootstepPlayer, volume);
        return;
    }
    QString path;
    if (!soundFilePresent(w, soundFileName(n), path)) return;
    const int player = ((w.ddd(NextSoundPlayer) % 3) + 3) % 3;
    w.sound().play(player, path, volume);
    w.ddd(NextSoundPlayer) = (player + 1) % 3;
}

void knoto5(Window1& w) {
    QString path;
    if (soundFilePresent(w, soundFileName(FootstepSound), path)) w.sound().load(FootstepPlayer, path);
}

bool musicvolAction(Window1& w, int index) {
    if (index < 0 || index > 4) return false;
    w.host().checkVolumeItem(index);
    w.setd(VolumeStep) = index;
    return false;
}

std::array<bool, 5> volumeCheckMarks(int chosen) {
    std::array<bool, 5> marks{};
    if (chosen >= 0 && chosen < 5) marks[static_cast<std::size_t>(chosen)] = true;
    return marks;
}

}  // namespace cw
