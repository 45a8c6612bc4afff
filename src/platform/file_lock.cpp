#include "platform/file_lock.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{5};

} // namespace

FileLock::FileLock(const FileItem& file, std::chrono::milliseconds patience)
{
    const int descriptor =
        ::open(QFile::encodeName(file.path()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(descriptor);
            return;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    descriptor_ = descriptor;
}

FileLock::~FileLock()
{
    if (isHeld())
        ::close(descriptor_);
}

} // namespace platform
