#include "shell/file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cw {

namespace {

// The random part of a temporary file's name: six letters.
constexpr qsizetype kRandomLength = 6;

bool isLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isLeftoverOf(const QString& entry, const QStringList& names) {
    const qsizetype dot = entry.size() - kRandomLength - 1;
    if (dot <= 0 || entry[dot] != u'.') return false;
    for (qsizetype i = dot + 1; i < entry.size(); ++i)
        if (!isLetter(entry[i])) return false;
    return names.contains(entry.left(dot));
}

}  // namespace

bool writeWhole(const QString& path, const QByteArray& bytes) {
    // What an earlier, killed write of this file left goes first (which also
    // makes room on a full disk).
    const QFileInfo target(path);
    removeWriteLeftovers(target.path(), {target.fileName()});
    // Unbuffered, so a short write shows in write()'s count: commit() does not
    // notice one that happens while it flushes, and would rename the cut file
    // over the target.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() &&
           f.commit();
}

void removeWriteLeftovers(const QString& folder, const QStringList& names) {
    // Regular files only: symbolic links, folders and special files are listed
    // neither here nor followed.
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::NoSymLinks))
        if (isLeftoverOf(entry, names)) QFile::remove(dir.filePath(entry));
}

}  // namespace cw
