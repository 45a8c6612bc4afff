#include "platform/file_lock.h"

#include <QFile>

#include <cerrno>
#include <thread>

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

/// False when `patience` ran out first.
bool lockWithin(int descriptor, int operation, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor, operation | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kRetryInterval);
    }
    return true;
}

} // namespace

FileLock::FileLock(const FileItem& file, std::chrono::milliseconds patience)
{
    const int descriptor = openPlainFile(QFile::encodeName(file.path()));
    if (descriptor < 0)
        return;
    if (lockWithin(descriptor, LOCK_EX, patience))
        descriptor_ = descriptor;
    else
        ::close(descriptor);
}

FileLock::~FileLock()
{
    if (isHeld())
        ::close(descriptor_);
}

FolderUse::FolderUse(const FileItem& folder, std::chrono::milliseconds patience,
                     const std::function<void()>& alone)
    : descriptor_(::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (descriptor_ < 0)
        return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        alone();
    // From alone to shared is not one step: another process that starts may take the folder alone meanwhile.
    lockWithin(descriptor_, LOCK_SH, patience);
}

FolderUse::~FolderUse()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace platform
