#include "platform/temporary_item.h"

#include "platform/failure.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

/// Hidden, ours beyond doubt, and as long whatever the name of the item that it becomes, so that it fits
/// wherever that one does.
const QString kMarker = ".Pairlume-";
constexpr int kRandomDigits = 16;

struct Purpose {
    TemporaryPurpose purpose;
    const char* word;
    /// A save makes only files, and an import only folders: an item of another kind is not ours.
    bool file;
    bool folder;
};

constexpr std::array kPurposes{
    Purpose{TemporaryPurpose::save, "save", true, false},
    Purpose{TemporaryPurpose::move, "move", true, true},
    Purpose{TemporaryPurpose::import, "import", false, true},
};

const auto& purposeOf(TemporaryPurpose purpose)
{
    return *std::find_if(kPurposes.begin(), kPurposes.end(),
                         [&](const Purpose& known) { return known.purpose == purpose; });
}

} // namespace

QString temporaryName(TemporaryPurpose purpose)
{
    return kMarker + purposeOf(purpose).word + u'-' +
           QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(kRandomDigits, u'0');
}

namespace {

/// The purpose that a leftover's name gives, when it is one of ours.
const auto* purposeNamed(const QString& name)
{
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kMarker) + QString("(save|move|import)-[0-9a-f]{%1}").arg(kRandomDigits)));
    const QRegularExpressionMatch match = ours.match(name);
    const auto found = std::find_if(kPurposes.begin(), kPurposes.end(), [&](const Purpose& known) {
        return match.hasMatch() && match.captured(1) == known.word;
    });
    return found == kPurposes.end() ? nullptr : &*found;
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

[[noreturn]] void fail(const QString& path, int error)
{
    throw Failure(path + ": " + QString::fromLocal8Bit(std::strerror(error)));
}

/// `path` still names the item open as `descriptor`.
bool stillNamed(int descriptor, const QString& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(descriptor, &open) == 0 && ::lstat(encoded(path), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

/// Locks a temporary that was just made. False when a clearing away took it first. Where the disk has no
/// locks, no clearing away can take it either.
bool claim(int descriptor, const QString& path)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    return stillNamed(descriptor, path);
}

/// A descriptor of a new item, or -1 with errno.
int make(const QString& path, HeldTemporary::Kind kind)
{
    if (kind == HeldTemporary::Kind::file)
        return ::open(encoded(path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (::mkdir(encoded(path), 0777) != 0)
        return -1;
    const int descriptor = ::open(encoded(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Only a clearing away can have taken it already; another name is tried then.
    if (descriptor < 0)
        errno = EEXIST;
    return descriptor;
}

void removeAll(const QString& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(encoded(path).toStdString(), ignored);
}

} // namespace

HeldTemporary::HeldTemporary(const QString& folder, TemporaryPurpose purpose, Kind kind) : kind_(kind)
{
    while (descriptor_ < 0) {
        path_ = folder + temporaryName(purpose);
        descriptor_ = make(path_, kind);
        if (descriptor_ < 0 && errno != EEXIST)
            fail(std::exchange(path_, {}), errno);
        if (descriptor_ >= 0 && !claim(descriptor_, path_))
            ::close(std::exchange(descriptor_, -1));
    }
}

HeldTemporary::~HeldTemporary()
{
    discard();
}

/// Unlocked only once its name is gone, so that no clearing away ever finds it named and free.
void HeldTemporary::discard()
{
    if (!path_.isEmpty()) {
        if (kind_ == Kind::file)
            ::unlink(encoded(path_));
        else
            removeAll(path_);
        path_.clear();
    }
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

void syncFolder(const QString& folder)
{
    const int descriptor = ::open(encoded(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool FileItem::removeLeftover() const
{
    const auto* purpose = purposeNamed(name());
    if (!purpose)
        return false;
    const int descriptor = ::open(encoded(path_), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A change that is under way holds its lock, and one that has ended has taken the name away.
    struct stat status {};
    const bool file = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const bool folder = S_ISDIR(status.st_mode);
    bool removed = ((file && purpose->file) || (folder && purpose->folder)) &&
                   ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (removed && file)
        removed = ::unlink(encoded(path_)) == 0;
    else if (removed) {
        removeAll(path_);
        removed = !exists();
    }
    ::close(descriptor);
    return removed;
}

} // namespace platform
