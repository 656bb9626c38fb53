#include "shell/file_write.h"

#include <QSaveFile>

namespace cw {

bool writeWhole(const QString& path, const QByteArray& bytes) {
    // Unbuffered, so a short write shows in write()'s count: commit() does not
    // notice one that happens while it flushes, and would rename the cut file
    // over the target.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() &&
           f.commit();
}

}  // namespace cw
