#include "platform/file_item.h"

#include "platform/failure.h"
#include "platform/temporary_item.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path native(const FileItem& item)
{
    return QFile::encodeName(item.path()).toStdString();
}

QString decoded(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

fs::file_status ownStatus(const FileItem& item)
{
    std::error_code ignored;
    return fs::symlink_status(native(item), ignored);
}

/// Empty when the item does not exist.
QString canonicalPath(const FileItem& item)
{
    std::error_code ignored;
    return item ? decoded(fs::canonical(native(item), ignored)) : QString();
}

QString looseForm(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

void check(const std::error_code& error, const FileItem& item)
{
    if (error)
        throw Failure(item.path() + ": " + QString::fromStdString(error.message()));
}

constexpr qint64 kChunk = qint64{64} * 1024;

/// In the system's words where it has some.
QString whyNoRegularFile(const FileItem& item)
{
    const FileItem target = item.resolved();
    if (!target || !target.exists())
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    if (target.isFolder())
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    return "not a regular file";
}

/// Cuts bytes into lines as they come, keeping none that is too long whole in memory.
class LineSplitter {
public:
    explicit LineSplitter(qint64 longest) : longest_(longest) {}

    void add(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            // CR LF is one line end, even when a chunk ends between the two.
            if (std::exchange(afterCr_, false) && bytes.front() == '\n') {
                bytes = bytes.sliced(1);
                continue;
            }
            const auto end =
                std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
            const qsizetype length = end - bytes.begin();
            take(bytes.first(length));
            if (end == bytes.end())
                return;
            afterCr_ = *end == '\r';
            close();
            bytes = bytes.sliced(length + 1);
        }
    }

    FileItem::Lines end()
    {
        if (lines_.kept.size() > lineStart_ || tooLong_)
            close();
        return std::move(lines_);
    }

    /// The file goes on past what was read: the line being read is cut short, and the rest is not read.
    FileItem::Lines cut()
    {
        lines_.kept.truncate(lineStart_);
        ++lines_.leftOut;
        return std::move(lines_);
    }

private:
    void take(QByteArrayView part)
    {
        tooLong_ = tooLong_ || lines_.kept.size() - lineStart_ + part.size() > longest_;
        if (tooLong_)
            lines_.kept.truncate(lineStart_);
        else
            lines_.kept.append(part);
    }

    void close()
    {
        if (tooLong_)
            ++lines_.leftOut;
        else
            lines_.kept.append('\n');
        lineStart_ = lines_.kept.size();
        tooLong_ = false;
    }

    const qint64 longest_;
    FileItem::Lines lines_;
    /// Where the line being read begins in `lines_.kept`.
    qsizetype lineStart_ = 0;
    bool tooLong_ = false;
    bool afterCr_ = false;
};

[[noreturn]] void failToCopy(const fs::path& path, int error)
{
    throw fs::filesystem_error("cannot copy", path, std::error_code(error, std::generic_category()));
}

/// All of `source` into `descriptor`, which is `to`; a failure names the side that failed, so that a full
/// disk is told as such.
void copyBytes(int source, const fs::path& from, int descriptor, const fs::path& to)
{
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(source, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failToCopy(from, errno);
        if (got == 0)
            return;
        for (ssize_t written = 0; written < got;) {
            const ssize_t now = ::write(descriptor, chunk.constData() + written, got - written);
            if (now < 0 && errno != EINTR)
                failToCopy(to, errno);
            written += std::max<ssize_t>(now, 0);
        }
    }
}

/// The content of the file `from`, with its permissions, into `to`, open as `descriptor`.
void copyContent(const fs::path& from, int descriptor, const fs::path& to)
{
    // Never waiting for a writer, should a pipe be there.
    const int source = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (source < 0)
        failToCopy(from, errno);
    const auto closing = qScopeGuard([source] { ::close(source); });
    struct stat status {};
    if (::fstat(source, &status) != 0)
        failToCopy(from, errno);
    if (::fchmod(descriptor, status.st_mode & 07777) != 0)
        failToCopy(to, errno);
    copyBytes(source, from, descriptor, to);
}

void copyFile(const fs::path& from, const fs::path& to)
{
    const int descriptor = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        failToCopy(to, errno);
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    copyContent(from, descriptor, to);
}

/// What the copy of an alias must hold: a way inside the copied tree stays inside the copy.
fs::path copiedTarget(const fs::path& alias, const fs::path& root)
{
    std::error_code broken;
    const fs::path target = fs::canonical(alias, broken);
    if (broken)
        return fs::read_symlink(alias);
    const bool inside = *target.lexically_relative(root).begin() != "..";
    return inside ? target.lexically_relative(alias.parent_path()) : target;
}

void copyTree(const fs::path& from, const fs::path& to, const fs::path& root)
{
    const fs::file_status status = fs::symlink_status(from);
    if (fs::is_symlink(status)) {
        fs::create_symlink(copiedTarget(from, root), to);
    } else if (fs::is_directory(status)) {
        // Never into a folder that is there already, whose content would mix with the copy.
        if (!fs::create_directory(to))
            throw fs::filesystem_error("cannot copy", to, std::make_error_code(std::errc::file_exists));
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
            copyTree(entry.path(), to / entry.path().filename(), root);
    } else if (fs::is_regular_file(status)) {
        copyFile(from, to);
    } else {
        failToCopy(from, ENOTSUP);
    }
}

[[noreturn]] void failToMove(const QByteArray& from, const QByteArray& to, int error)
{
    throw Failure(QFile::decodeName(from) + " to " + QFile::decodeName(to) + ": " +
                  QString::fromLocal8Bit(std::strerror(error)));
}

/// Where the disk has no rename that refuses an existing name. A new hard link refuses one just as well, and
/// then the old name goes. A folder has no hard links, nor has a file on some disks: a check just before the
/// rename is the best left there. A rename never puts a folder over a file or over a folder that holds
/// anything, so that what it can replace is a file, or an empty folder, made in that very moment.
void moveWithoutTheFlag(const QByteArray& from, const QByteArray& to)
{
    if (::link(from, to) == 0) {
        if (::unlink(from) == 0)
            return;
        const int error = errno;
        ::unlink(to);
        failToMove(from, to, error);
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        failToMove(from, to, errno);
    struct stat status {};
    if (::lstat(to, &status) == 0)
        failToMove(from, to, EEXIST);
    if (::rename(from, to) != 0)
        failToMove(from, to, errno);
}

/// The failure of a copy, told by the item that it stopped at and the system's reason.
Failure copyFailure(const fs::filesystem_error& error)
{
    return Failure(decoded(error.path1()) + ": " + QString::fromStdString(error.code().message()));
}

/// Syncs a copy, whatever it holds, so that it is on disk before anything counts on it.
void syncTree(const fs::path& root)
{
    const auto sync = [](const fs::path& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        if (!synced)
            throw fs::filesystem_error("cannot sync", path, std::error_code(error, std::generic_category()));
    };
    if (fs::is_directory(fs::symlink_status(root)))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            if (!entry.is_symlink())
                sync(entry.path());
    sync(root);
}

/// The original of a move that has taken its new name goes under a hidden name first, so that a kill while
/// it is removed leaves no part of it under its own name, only a leftover for the next start.
void removeOriginal(const FileItem& original)
{
    // Beside it, so never onto another disk; where that cannot be, it goes under its own name.
    const FileItem aside = original.parent().child(temporaryName(TemporaryPurpose::move));
    const bool hidden = ::renameat2(AT_FDCWD, QFile::encodeName(original.path()), AT_FDCWD,
                                    QFile::encodeName(aside.path()), RENAME_NOREPLACE) == 0;
    if (hidden)
        syncFolder(original.parent().path());
    std::error_code error;
    fs::remove_all(native(hidden ? aside : original), error);
    check(error, original);
}

/// Across disks: a copy under a hidden name beside the destination takes its place once it is whole and
/// synced, and only then does the original go.
void moveAcrossDisks(const FileItem& from, const FileItem& to)
{
    {
        TemporaryCopy copy(from, to.parent().path() + u'/', TemporaryPurpose::move);
        copy.item().moveTo(to);
        copy.renamed();
    }
    syncFolder(to.parent().path());
    removeOriginal(from);
}

} // namespace

FileItem::FileItem(const QString& path)
{
    if (path.startsWith(u'/') && !path.contains(QChar::Null))
        path_ = QDir::cleanPath(path);
}

FileItem FileItem::fromUrl(const QString& url)
{
    return FileItem(QUrl(url).toLocalFile());
}

QString FileItem::url() const
{
    return QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded);
}

QString FileItem::name() const
{
    return path_.sliced(path_.lastIndexOf(u'/') + 1);
}

FileItem FileItem::parent() const
{
    return name().isEmpty() ? FileItem() : FileItem(path_.chopped(name().size()));
}

FileItem FileItem::exactChild(const QString& name) const
{
    return FileItem(path_ + u'/' + name);
}

FileItem FileItem::child(const QString& name) const
{
    if (!*this || name.isEmpty() || name == "." || name == ".." || name.contains(u'/'))
        return {};
    FileItem exact = exactChild(name);
    if (!exact || exact.exists())
        return exact;
    const QString wanted = looseForm(name);
    for (const FileItem& item : children())
        if (looseForm(item.name()) == wanted)
            return item;
    return exact;
}

std::vector<FileItem> FileItem::children() const
{
    std::vector<FileItem> items;
    std::error_code error;
    for (fs::directory_iterator entry(native(*this), error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        items.push_back(exactChild(decoded(entry->path().filename())));
    std::ranges::sort(items, std::less{}, &FileItem::path_);
    return items;
}

bool FileItem::exists() const
{
    return fs::exists(ownStatus(*this));
}

bool FileItem::isFolder() const
{
    return fs::is_directory(ownStatus(*this));
}

bool FileItem::isAlias() const
{
    return fs::is_symlink(ownStatus(*this));
}

bool FileItem::isRegularFile() const
{
    return fs::is_regular_file(ownStatus(resolved()));
}

FileItem FileItem::resolved() const
{
    return isAlias() ? FileItem(canonicalPath(*this)) : *this;
}

bool FileItem::isSameAs(const FileItem& other) const
{
    std::error_code ignored;
    return fs::equivalent(native(*this), native(other), ignored);
}

bool FileItem::holds(const FileItem& other) const
{
    for (FileItem item(canonicalPath(other)); item; item = item.parent())
        if (isSameAs(item))
            return true;
    return false;
}

std::optional<FileItem::Identity> FileItem::identity() const
{
    struct stat status {};
    if (::stat(QFile::encodeName(path_), &status) != 0)
        return {};
    return Identity{status.st_dev, status.st_ino};
}

QByteArray FileItem::read(qint64 limit) const
{
    Identity ignored;
    return read(limit, ignored);
}

QByteArray FileItem::read(qint64 limit, Identity& identity) const
{
    QFile file(path_);
    openToRead(file, identity);
    QByteArray content = file.read(std::min(limit, file.size()));
    if (file.error() != QFile::NoError)
        throw Failure(path_, file.errorString());
    return content;
}

FileItem::Lines FileItem::readLines(qint64 longest, qint64 limit, Identity& identity) const
{
    QFile file(path_);
    openToRead(file, identity);
    LineSplitter splitter(longest);
    for (qint64 left = limit;;) {
        // One byte past the limit tells whether the file goes on beyond it.
        const QByteArray chunk = file.read(std::min(kChunk, left + 1));
        if (file.error() != QFile::NoError)
            throw Failure(path_, file.errorString());
        if (chunk.isEmpty())
            return splitter.end();
        if (chunk.size() > left) {
            splitter.add(QByteArrayView(chunk).first(left));
            return splitter.cut();
        }
        splitter.add(chunk);
        left -= chunk.size();
    }
}

void FileItem::openToRead(QFile& file, Identity& identity) const
{
    // Opening a pipe would wait for a writer for ever.
    if (!isRegularFile())
        throw Failure(path_, whyNoRegularFile(*this));
    struct stat status {};
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path_, file.errorString());
    if (::fstat(file.handle(), &status) != 0)
        throw Failure(path_, QString::fromLocal8Bit(std::strerror(errno)));
    identity = {status.st_dev, status.st_ino};
}

void FileItem::createFolder() const
{
    std::error_code error;
    fs::create_directory(native(*this), error);
    check(error, *this);
}

void FileItem::moveTo(const FileItem& destination) const
{
    const QByteArray from = QFile::encodeName(path_);
    const QByteArray to = QFile::encodeName(destination.path_);
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return;
    if (errno == EINVAL || errno == ENOSYS)
        return moveWithoutTheFlag(from, to);
    if (errno != EXDEV)
        failToMove(from, to, errno);
    moveAcrossDisks(*this, destination);
}

void FileItem::remove() const
{
    std::error_code error;
    fs::remove(native(*this), error);
    check(error, *this);
}

void FileItem::copyTo(const FileItem& destination) const
{
    try {
        const fs::path root = fs::canonical(native(*this));
        copyTree(root, native(destination), root);
    } catch (const fs::filesystem_error& error) {
        throw copyFailure(error);
    }
}

void FileItem::exchangeWith(const FileItem& other) const
{
    const QByteArray one = QFile::encodeName(path_);
    const QByteArray two = QFile::encodeName(other.path_);
    if (::renameat2(AT_FDCWD, one, AT_FDCWD, two, RENAME_EXCHANGE) != 0)
        failToMove(one, two, errno);
    syncFolder(parent().path());
}

TemporaryCopy::TemporaryCopy(const FileItem& original, const QString& folder, TemporaryPurpose purpose)
    : held_(folder, purpose,
            original.resolved().isFolder() ? HeldTemporary::Kind::folder : HeldTemporary::Kind::file)
{
    try {
        const fs::path root = fs::canonical(native(original));
        const fs::path copy = QFile::encodeName(held_.path()).toStdString();
        if (fs::is_directory(root))
            for (const fs::directory_entry& entry : fs::directory_iterator(root))
                copyTree(entry.path(), copy / entry.path().filename(), root);
        else if (fs::is_regular_file(root))
            copyContent(root, held_.descriptor(), copy);
        else
            failToCopy(root, ENOTSUP);
        syncTree(copy);
    } catch (const fs::filesystem_error& error) {
        throw copyFailure(error);
    }
}

void FileItem::duplicateTo(const FileItem& destination) const
{
    const QByteArray from = QFile::encodeName(resolved().path_);
    const QByteArray to = QFile::encodeName(destination.path_);
    if (::link(from, to) == 0)
        return;
    // Another disk, or one without hard links.
    if (errno != EXDEV && errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        throw Failure(path_ + " as " + destination.path_ + ": " +
                      QString::fromLocal8Bit(std::strerror(errno)));
    // A copy cut short must not pass for a whole one under its new name.
    TemporaryCopy copy(*this, destination.parent().path() + u'/', TemporaryPurpose::move);
    copy.item().moveTo(destination);
    copy.renamed();
    syncFolder(destination.parent().path());
}

} // namespace platform
