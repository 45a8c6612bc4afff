#include "platform/file_lock.h"

#include "platform/timer.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{5};

/// The plain file at `path`, made if there is none; -1 for anything else, an alias above all.
int openPlainFile(const QByteArray& path)
{
    // Another process may make the file between the two opens; the second try finds it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        constexpr int kNeverFollow = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int descriptor = ::open(path.constData(), kNeverFollow);
        if (descriptor < 0 && errno == ENOENT)
            descriptor = ::open(path.constData(), kNeverFollow | O_CREAT | O_EXCL, 0644);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        struct stat status {};
        if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(descriptor);
            return -1;
        }
        return descriptor;
    }
    return -1;
}

/// Waits by the program's own clock, as every wait of the program does, so that windows repaint meanwhile.
FileLock::State lockWithin(int descriptor, std::chrono::milliseconds patience)
{
    const Duration deadline = eventLoop().now() + patience;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return FileLock::State::unavailable;
        if (eventLoop().now() >= deadline)
            return FileLock::State::busy;
        holdFor(kRetryInterval);
    }
    return FileLock::State::held;
}

} // namespace

FileLock::FileLock(const FileItem& file, std::chrono::milliseconds patience)
    : descriptor_(openPlainFile(QFile::encodeName(file.path())))
{
    if (descriptor_ >= 0)
        state_ = lockWithin(descriptor_, patience);
}

FileLock::~FileLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace platform
