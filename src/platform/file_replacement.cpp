// How a file is replaced whole: a hidden temporary file beside it takes its place in one step.
#include "platform/failure.h"
#include "platform/file_item.h"
#include "platform/temporary_item.h"

#include <QFile>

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
/// permissions. It stays locked from before it has any content until it has taken that file's place, and is
/// removed if it goes before.
class Temporary {
public:
    Temporary(const QString& target, const QByteArray& content)
        : held_(folderOf(target), TemporaryPurpose::save, HeldTemporary::Kind::file)
    {
        if (const int error = fill(held_.descriptor(), content, target); error != 0)
            fail(target, error);
    }

    void moveTo(const QString& target)
    {
        if (::rename(encoded(held_.path()), encoded(target)) != 0)
            fail(target, errno);
        held_.renamed();
        syncFolder(folderOf(target));
    }

private:
    HeldTemporary held_;
};

} // namespace

void FileItem::write(const QByteArray& content) const
{
    const QString target = landing(path_);
    Temporary(target, content).moveTo(target);
}

FileItem FileItem::writtenFolder() const
{
    return FileItem(folderOf(landing(path_)));
}

} // namespace platform
