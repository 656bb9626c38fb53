#pragma once
// Writing the files of the save folder (the save slots and the settings file)
// whole. The bytes go to a temporary file beside the target, which replaces the
// target by a rename only once it is complete, so a write that fails or is cut
// short leaves the old file as it was.
//
// The temporary file carries a mark in its name that no player would choose:
// the target's name, ".cryptwright-tmp-", the decimal id of the writing process,
// "-" and eight lowercase hexadecimal digits, as in
// "save03.txt.cryptwright-tmp-4711-0f3a9b2c". A process killed during the write
// leaves that file behind; a file is taken for such a leftover only when its
// name has exactly this form, and the game clears only those.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cw {

// Makes `bytes` the whole content of the file at `path` (a symbolic link in its
// place is followed, and the file it leads to is replaced); false, with the old
// file kept and no temporary file left, when anything fails. Anything but a
// regular file in the file's place (a folder, a FIFO, a device) is left as it
// is, and the write fails. Leftovers of killed writes of that file are removed
// first.
bool writeWhole(const QString& path, const QByteArray& bytes);

// Removes from `folder` the temporary files that killed writes of the files
// named in `names` left behind: regular files whose name carries the mark
// (above) for one of the names and whose writing process no longer runs (this
// process counts as gone: it writes one file at a time, and not while it
// clears). A second copy of the game that is writing keeps its temporary file.
// Nothing else is touched: not the files themselves, no folder, no symbolic
// link, no special file, nothing below a subfolder. A missing folder is no
// error.
void removeWriteLeftovers(const QString& folder, const QStringList& names);

}  // namespace cw
