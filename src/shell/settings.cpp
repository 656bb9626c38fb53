/*
 * Saves and restores the ten setd values in one small file under the save folder. btsave2 first
 * turns away an unknown mode, a missing save folder, a folder in the file's place and a locked
 * file. Writing then emits the tag and the ten integers. Reading needs the file present, readable,
 * at least 46 bytes long and tagged before it overwrites setd(0..9).
 */
#include "shell/settings.h"

#include "platform/files.h"
#include "shell/byte_io.h"
#include "shell/file_write.h"
#include "shell/game_window.h"

#include <QFileInfo>
#include <optional>

namespace cw {

namespace {

constexpr char kTag[] = "TOVSET";
constexpr int kTagLength = 6;

}  // namespace

void btsave2(Window1& w, int mode) {
    if (mode != SettingsWrite && mode != SettingsRead) return;
    if (!QFileInfo(w.path(QStringLiteral("save"))).isDir()) return;
    const QString path = w.path(QStringLiteral("save/") + QLatin1String(SettingsFileName));
    const QFileInfo fi(path);
    if (fi.isDir()) return;
    if (fi.exists() && !(fi.permissions() & QFileDevice::WriteOwner)) return;  // locked

    if (mode == SettingsWrite) {
        QByteArray out(kTag, kTagLength);
        for (int i = 0; i < 10; ++i) putInt32(out, w.setd(i));
        writeWhole(path, out);  // a failed write keeps the old file, silently
        return;
    }

    if (!fi.exists()) return;
    const std::optional<QByteArray> read = readRegularFile(path, SettingsFileSize);
    if (!read) return;
    const QByteArray& bytes = *read;
    if (bytes.size() < SettingsFileSize || !bytes.startsWith(QByteArray(kTag, kTagLength))) return;
    ByteReader in(bytes);
    in.bytes(kTagLength);
    // Values are taken in file order: bytes 6..9 become setd(0), and bytes 42..45 become setd(9).
    for (int i = 0; i < 10; ++i) w.setd(i) = in.int32();
    // Only 0..4 name a volume; anything else was not written by the game.
    if (w.setd(VolumeStep) < 0 || w.setd(VolumeStep) > 4) w.setd(VolumeStep) = 0;
}

}  // namespace cw
