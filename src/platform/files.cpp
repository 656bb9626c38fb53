#include "platform/files.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cw {

namespace {

FileStamp stampOf(const struct stat& st) {
    return {static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<FileStamp> regularFileStamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stampOf(st);
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, FileStamp* stamp) {
    // Looked at before it is opened: a device is not even opened.
    if (!regularFileStamp(path)) return std::nullopt;
    // The entry may have been swapped since: opened without blocking (a FIFO
    // would wait in open() for a writer), it is read only when what was opened
    // is a regular file.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;

    QByteArray bytes;
    const qint64 expected = maxBytes < 0 ? st.st_size : std::min<qint64>(maxBytes, st.st_size);
    bytes.reserve(static_cast<qsizetype>(std::max<qint64>(expected, 0)));
    char chunk[64 * 1024];
    while (maxBytes < 0 || bytes.size() < maxBytes) {
        qint64 want = sizeof chunk;
        if (maxBytes >= 0) want = std::min<qint64>(want, maxBytes - bytes.size());
        const ssize_t got = ::read(file.fd, chunk, static_cast<std::size_t>(want));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    if (stamp) *stamp = stampOf(st);
    return bytes;
}

}  // namespace cw
