#pragma once
// Writing the files of the save folder (the save slots and the settings file)
// whole. The bytes go to a temporary file beside the target, which replaces the
// target by a rename only once it is complete, so a write that fails or is cut
// short leaves the old file as it was. Where the file system cannot make an
// unnamed temporary file, it is named after the target: "save03.txt.TXwfAx", the
// target's name, a dot and six letters A-Z or a-z; a process killed during the
// write leaves that file behind.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cw {

// Makes `bytes` the whole content of the file at `path`; false, with the old
// file kept, when anything fails. Leftovers of killed writes of that file are
// removed first.
bool writeWhole(const QString& path, const QByteArray& bytes);

// Removes from `folder` the temporary files that killed writes of the files
// named in `names` left behind: regular files named exactly one of the names, a
// dot and six letters. Nothing else is touched: not the files themselves, no
// folder, no symbolic link, nothing below a subfolder. A missing folder is no
// error.
void removeWriteLeftovers(const QString& folder, const QStringList& names);

}  // namespace cw
