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

/// The system has no such operation for this disk.
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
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

/// Nothing when there is no file at `path`; what is neither a file nor absent is never replaced.
std::optional<QByteArray> contentAt(const QString& path, qint64 limit)
{
    struct stat status {};
    if (::lstat(encoded(path), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail(path, errno);
    }
    if (!S_ISREG(status.st_mode))
        throw Failure(path + ": not a plain file");
    return FileItem(path).read(limit);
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

/// A hidden file beside the one that it is to replace, holding the new content, with the old one's
/// permissions. It is removed when it goes, unless it took that file's place.
class Temporary {
public:
    Temporary(const QString& target, const QByteArray& content)
    {
        int descriptor = -1;
        while (descriptor < 0) {
            path_ = folderOf(target) + kTemporaryMarker +
                    QString::number(QRandomGenerator::system()->generate64(), 16)
                        .rightJustified(kRandomDigits, u'0');
            descriptor = ::open(encoded(path_), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor < 0 && errno != EEXIST)
                fail(std::exchange(path_, {}), errno);
        }
        int error = fill(descriptor, content, target);
        if (::close(descriptor) != 0 && error == 0)
            error = errno;
        if (error != 0) {
            ::unlink(encoded(std::exchange(path_, {})));
            fail(target, error);
        }
    }
    ~Temporary()
    {
        if (!path_.isEmpty())
            ::unlink(encoded(path_));
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    const QString& path() const { return path_; }

    /// 0, or what the system answered.
    int renameTo(const QString& target, unsigned flags) const
    {
        return ::renameat2(AT_FDCWD, encoded(path_), AT_FDCWD, encoded(target), flags) == 0 ? 0 : errno;
    }

    /// Its name now stands for nothing of ours.
    void release() { path_.clear(); }

    void moveTo(const QString& target)
    {
        if (::rename(encoded(path_), encoded(target)) != 0)
            fail(target, errno);
        release();
    }

private:
    QString path_;
};

FileItem::Replacement create(Temporary& next, const QString& target, qint64 limit)
{
    // Unlike a plain rename, this never replaces a file that another process has just made.
    const int error = next.renameTo(target, RENAME_NOREPLACE);
    if (error == EEXIST)
        return {.before = contentAt(target, limit)};
    if (unsupported(error))
        next.moveTo(target);
    else if (error != 0)
        fail(target, error);
    next.release();
    return {.done = true, .before = std::nullopt};
}

FileItem::Replacement exchange(Temporary& next, const QString& target, const QByteArray& expected,
                               qint64 limit)
{
    const int error = next.renameTo(target, RENAME_EXCHANGE);
    if (unsupported(error)) {
        next.moveTo(target);
        return {.done = true, .before = expected};
    }
    if (error != 0)
        fail(target, error);
    // What was replaced now has the temporary name, and goes with it once it is read. It was a file at the
    // check; what is no longer one, or cannot be read, goes back.
    try {
        return {.done = true, .before = contentAt(next.path(), limit)};
    } catch (const Failure&) {
        next.renameTo(target, RENAME_EXCHANGE);
        throw;
    }
}

} // namespace

void FileItem::write(const QByteArray& content) const
{
    const QString target = landing(path_);
    Temporary(target, content).moveTo(target);
}

FileItem::Replacement FileItem::replace(const QByteArray& content, const std::optional<QByteArray>& expected,
                                        qint64 limit) const
{
    const QString target = landing(path_);
    Temporary next(target, content);
    const std::optional<QByteArray> now = contentAt(target, limit);
    if (now != expected)
        return {.before = now};
    return now ? exchange(next, target, *now, limit) : create(next, target, limit);
}

bool FileItem::isInterruptedWrite() const
{
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kTemporaryMarker) + QString("[0-9a-f]{%1}").arg(kRandomDigits)));
    struct stat status {};
    return ours.match(name()).hasMatch() && ::lstat(encoded(path_), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace platform
