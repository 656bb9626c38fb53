// The cave map file reader.
#include "cave/cave_map.h"

#include "cave/cave.h"
#include "platform/files.h"
#include "shell/game_window.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace cw {

const char* mapFileName(int questVariant) {
    return questVariant == 0 ? "mapd.txt" : "mapd1.txt";
}

bool readCaveMap(Window1& w, std::string_view bytes) {
    if (bytes.size() < static_cast<std::size_t>(MapFileMinLength)) return false;
    if (bytes.substr(0, MapTagLength) != MapFileTag) return false;
    for (int floor = 0; floor < CaveFloors; ++floor)
        for (int plane = 0; plane < FilePlanes; ++plane)
            for (int x = 0; x < CaveSize; ++x)
                for (int y = 0; y < CaveSize; ++y) {
                    const auto at = static_cast<std::size_t>(mapFileOffset(floor, plane, x, y));
                    // A short file leaves the rest of the cave empty.
                    w.mdat2(floor, plane, x, y) =
                        at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
                }
    return true;
}

void syssl(Window1& w) {
    const QFileInfo folder(w.path("fdat"));
    if (!folder.exists() || !folder.isDir()) return;
    const QFileInfo info(QDir(folder.filePath()).filePath(mapFileName(w.ptd(QuestVariant))));
    if (!info.exists() || info.isDir()) return;
    const std::optional<QByteArray> bytes = readRegularFile(info.filePath(), MapFileLength);
    if (!bytes) return;
    // A file shorter than the shortest map is turned away by the reader.
    readCaveMap(w, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

}  // namespace cw
