#include "shell/file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace cw {

namespace {

// What follows the target's name in the name of a temporary file.
const QLatin1String kMark(".cryptwright-tmp-");
constexpr qsizetype kRandomDigits = 8;
// How deep symbolic links in the target's place are followed.
constexpr int kLinkDepth = 10;
// Attempts at a temporary name nobody holds yet.
constexpr int kNameAttempts = 16;

QString temporaryName(const QString& fileName) {
    return fileName + kMark + QString::number(::getpid()) + u'-' +
           QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), int(kRandomDigits), 16,
                                    QLatin1Char('0'));
}

bool isDecimal(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLowerHex(QChar c) { return isDecimal(c) || (c >= u'a' && c <= u'f'); }

// The id of the process that wrote `entry` when it is the temporary file of one
// of `names`; 0 when the name is anything else.
pid_t writerOf(const QString& entry, const QStringList& names) {
    for (const QString& name : names) {
        const QString prefix = name + kMark;
        if (!entry.startsWith(prefix)) continue;
        const QStringView rest = QStringView(entry).mid(prefix.size());
        const qsizetype dash = rest.indexOf(u'-');
        // The id: decimal digits without a leading zero, within the range of a process id.
        if (dash <= 0 || dash > 10 || rest[0] == u'0') return 0;
        if (rest.size() - dash - 1 != kRandomDigits) return 0;
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (i < dash ? !isDecimal(rest[i]) : i > dash && !isLowerHex(rest[i])) return 0;
        const qint64 id = rest.left(dash).toLongLong();
        return id <= std::numeric_limits<pid_t>::max() ? pid_t(id) : 0;
    }
    return 0;
}

// Whether the process `id` still runs (one of another user counts as running).
bool isRunning(pid_t id) {
    if (id == ::getpid()) return false;
    return ::kill(id, 0) == 0 || errno == EPERM;
}

// The file a write of `path` replaces: symbolic links in its place are followed.
QString finalTarget(const QString& path) {
    QFileInfo fi(path);
    for (int depth = 0; depth < kLinkDepth && fi.isSymLink(); ++depth) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? path : fi.filePath();
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

bool writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(finalTarget(path));
    // What an earlier, killed write of this file left goes first (which also
    // makes room on a full disk).
    removeWriteLeftovers(target.path(), {target.fileName()});
    const QByteArray targetName = QFile::encodeName(target.filePath());

    // A file that is replaced passes its permissions on; until they are set the
    // new one is private.
    struct stat old {};
    const bool replaces = ::stat(targetName.constData(), &old) == 0;
    // Only a regular file is replaced: a folder, a FIFO or a device in the
    // file's place is not the game's, and the write fails.
    if (replaces && !S_ISREG(old.st_mode)) return false;
    QByteArray temporary;
    int fd = -1;
    // A new entry only: never one that exists, whatever it is (a link included).
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = QFile::encodeName(target.dir().filePath(temporaryName(target.fileName())));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    replaces ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (replaces) (void)::fchmod(fd, old.st_mode & 07777);  // not every file system keeps them
    bool ok = writeAll(fd, bytes);
    // A file system that cannot sync says so by EINVAL; the write stands.
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), targetName.constData()) == 0;
    if (!ok) ::unlink(temporary.constData());
    return ok;
}

void removeWriteLeftovers(const QString& folder, const QStringList& names) {
    const QDir dir(folder);
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& entry : dir.entryList(all)) {
        const pid_t writer = writerOf(entry, names);
        if (writer <= 0 || isRunning(writer)) continue;
        // Regular files only: symbolic links, folders and special files are
        // neither removed nor followed.
        const QByteArray p = QFile::encodeName(dir.filePath(entry));
        struct stat st {};
        if (::lstat(p.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(p.constData());
    }
}

}  // namespace cw
