// How a file is replaced whole: a hidden temporary file beside it takes its place in one step.
#include "platform/failure.h"
#include "platform/file_item.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

/// Hidden, ours beyond doubt, and as long whatever the name of the file that it replaces, so that it fits
/// wherever that one does.
const QString kTemporaryMarker = ".Pairlume-save-";
constexpr int kRandomDigits = 16;
/// As many as the system follows in a path.
constexpr int kMostAliases = 40;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

[[noreturn]] void fail(const QString& path, int error)
{
    throw Failure(path + ": " + QString::fromLocal8Bit(std::strerror(error)));
}

/// The folder of `path`, with its final "/".
QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

/// Where a write lands: at the end of the file's aliases, which stay as they are.
QString landing(const QString& path)
{
    QString place = path;
    struct stat status {};
    for (int alias = 0;
         alias < kMostAliases && ::lstat(encoded(place), &status) == 0 && S_ISLNK(status.st_mode); ++alias) {
        const QString target = QFile::symLinkTarget(place);
        if (target.isEmpty())
            break;
        place = target;
    }
    return place;
}

/// 0, or what went wrong.
int fill(int descriptor, const QByteArray& content, const QString& target)
{
    struct stat old {};
    if (::stat(encoded(target), &old) == 0 && ::fchmod(descriptor, old.st_mode & 07777) != 0)
        return errno;
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t now = ::write(descriptor, content.constData() + written, content.size() - written);
        if (now < 0 && errno != EINTR)
            return errno;
        written += std::max<ssize_t>(now, 0);
    }
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

/// `path` still names the file open as `descriptor`.
bool stillNamed(int descriptor, const QString& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(descriptor, &open) == 0 && ::lstat(encoded(path), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

/// Locks a temporary file that was just made, so that no clean-up takes it while it is written. False when
/// a clean-up took it first. Where the disk has no locks, no clean-up can take it either.
bool claim(int descriptor, const QString& path)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    return stillNamed(descriptor, path);
}

/// Once a file has its new content, so that its new name lasts too. The content is in place already, so a
/// folder that cannot be synced does not undo the write.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(encoded(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

/// A hidden file beside the one that it is to replace, holding the new content, with the old one's
/// permissions. It stays locked from before it has any content until it has taken that file's place, and is
/// removed if it goes before.
class Temporary {
public:
    Temporary(const QString& target, const QByteArray& content)
    {
        while (descriptor_ < 0) {
            path_ = folderOf(target) + kTemporaryMarker +
                    QString::number(QRandomGenerator::system()->generate64(), 16)
                        .rightJustified(kRandomDigits, u'0');
            descriptor_ = ::open(encoded(path_), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && errno != EEXIST)
                fail(std::exchange(path_, {}), errno);
            if (descriptor_ >= 0 && !claim(descriptor_, path_))
                ::close(std::exchange(descriptor_, -1));
        }
        if (const int error = fill(descriptor_, content, target); error != 0) {
            discard();
            fail(target, error);
        }
    }
    ~Temporary() { discard(); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    void moveTo(const QString& target)
    {
        if (::rename(encoded(path_), encoded(target)) != 0)
            fail(target, errno);
        path_.clear();
        syncFolder(folderOf(target));
    }

private:
    /// Unlocked only once its name is gone, so that no clean-up ever finds it named and free.
    void discard()
    {
        if (!path_.isEmpty())
            ::unlink(encoded(std::exchange(path_, {})));
        if (descriptor_ >= 0)
            ::close(std::exchange(descriptor_, -1));
    }

    QString path_;
    int descriptor_ = -1;
};

} // namespace

void FileItem::write(const QByteArray& content) const
{
    const QString target = landing(path_);
    Temporary(target, content).moveTo(target);
}

bool FileItem::removeInterruptedWrite() const
{
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kTemporaryMarker) + QString("[0-9a-f]{%1}").arg(kRandomDigits)));
    if (!ours.match(name()).hasMatch())
        return false;
    const int descriptor = ::open(encoded(path_), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A write that is under way holds its lock, and one that has ended has taken the name away.
    struct stat status {};
    const bool removed = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                         ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(encoded(path_)) == 0;
    ::close(descriptor);
    return removed;
}

} // namespace platform
