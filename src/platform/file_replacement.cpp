// How a file is replaced whole: a hidden temporary file beside it takes its place in one step.
#include "platform/failure.h"
#include "platform/file_item.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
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

} // namespace

void FileItem::write(const QByteArray& content) const
{
    const QString target = landing(path_);
    Temporary(target, content).moveTo(target);
}

bool FileItem::isInterruptedWrite() const
{
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kTemporaryMarker) + QString("[0-9a-f]{%1}").arg(kRandomDigits)));
    struct stat status {};
    return ours.match(name()).hasMatch() && ::lstat(encoded(path_), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace platform
