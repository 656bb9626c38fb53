#pragma once
// Writing the files of the save folder (the save slots and the settings file)
// whole. The bytes go to a temporary file beside the target, which replaces the
// target by a rename only once it is complete, so a write that fails or is cut
// short leaves the old file as it was.

#include <QByteArray>
#include <QString>

namespace cw {

// Makes `bytes` the whole content of the file at `path`; false, with the old
// file kept, when anything fails.
bool writeWhole(const QString& path, const QByteArray& bytes);

}  // namespace cw
