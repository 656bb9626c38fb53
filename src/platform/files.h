#pragma once
// Reading the game's files. Only a regular file, or a link to one, is read:
// a FIFO, a device or a socket in a file's place would block the game in
// open() or read() (or never come to an end), so such an entry counts as a
// file that cannot be read.

#include <QByteArray>
#include <QString>
#include <optional>

namespace cw {

// Size and modification time: what tells one version of a file from the next.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of path when it names a regular file or a link to one; nullopt otherwise.
std::optional<FileStamp> regularFileStamp(const QString& path);

inline bool isRegularFile(const QString& path) { return regularFileStamp(path).has_value(); }

// The first maxBytes bytes of the file at path (the whole file when maxBytes is
// negative); nullopt when path names no regular file (nor a link to one) or the
// file cannot be opened or read. stamp, when given, receives the stamp of the
// file that was read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes = -1,
                                          FileStamp* stamp = nullptr);

}  // namespace cw
