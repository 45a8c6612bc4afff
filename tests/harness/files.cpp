#include "harness/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

Sandbox::Sandbox()
{
    folder_.setAutoRemove(false);
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(folder_.path()).toStdString(), ignored);
}

QString Sandbox::prepared(const QString& path) const
{
    QDir().mkpath(at(path).parent().path());
    return at(path).path();
}

FileItem Sandbox::folder(const QString& path) const
{
    QDir().mkpath(at(path).path());
    return at(path);
}

FileItem Sandbox::file(const QString& path, const QByteArray& content) const
{
    QFile file(prepared(path));
    // A test that goes on without its file would fail far from the cause, or pass for a wrong reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "Cannot write " << file.fileName().toStdString() << ": "
                      << file.errorString().toStdString();
    return at(path);
}

FileItem Sandbox::link(const QString& path, const QString& target) const
{
    QFile::link(target, prepared(path));
    return at(path);
}

FileItem Sandbox::pipe(const QString& path) const
{
    mkfifo(QFile::encodeName(prepared(path)), S_IRWXU);
    return at(path);
}

FileItem Sandbox::picture(const QString& path, QSize size, QColor colour) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(prepared(path));
    return at(path);
}

FileItem Sandbox::sound(const QString& path) const
{
    return file(path, contentOf(FileItem(PAIRLUME_SOURCE_DIR "/resources/sounds/Bip.wav")));
}

FileItem Sandbox::deck(const QString& path, const QString& suffixes,
                       const std::function<void(const QString&)>& card) const
{
    for (int pair = 0; pair < 16; ++pair)
        for (const QChar suffix : suffixes)
            card(path + QString("/Cartes/P%1-%2").arg(pair, 2, 10, QChar('0')).arg(suffix));
    return at(path);
}

FileItem Sandbox::textDeck(const QString& path, const QString& suffixes) const
{
    return deck(path, suffixes,
                [this](const QString& card) { file(card + ".txt", card.right(5).toUtf8() + "\nbody"); });
}

QByteArray contentOf(const FileItem& file)
{
    return file.read(std::numeric_limits<int>::max());
}

QStringList namesIn(const FileItem& folder)
{
    QStringList names;
    for (const FileItem& item : folder.children())
        names.append(item.name());
    return names;
}

namespace {

void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

FullDisk::FullDisk()
{
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(64);
}

FullDisk::~FullDisk()
{
    limitFileSize(RLIM_INFINITY);
}

namespace {

std::mutex refusalMutex;
std::string refusedPrefix;
int refusal = EIO;
bool withoutNoReplace = false;
bool withoutHardLinks = false;
std::function<void(const char*)> beforeEachRename;
std::string otherDisk;
std::function<bool(const QString&, const QString&)> killAt;

/// In a child of `killedIn`, which has one thread.
void dieIfKilledAt(const char* from, const char* to)
{
    if (killAt && killAt(QFile::decodeName(from), QFile::decodeName(to)))
        std::raise(SIGKILL);
}

bool onTheOtherDisk(const char* path)
{
    const std::string_view place = path;
    return place.starts_with(otherDisk) &&
           (place.size() == otherDisk.size() || place[otherDisk.size()] == '/');
}

/// EXDEV when `from` and `to` lie on the two sides of the other disk's edge, else 0.
int crossingOf(const char* from, const char* to)
{
    const std::lock_guard lock(refusalMutex);
    return !otherDisk.empty() && onTheOtherDisk(from) != onTheOtherDisk(to) ? EXDEV : 0;
}

/// 0, or what a move of `from` is refused with.
int refusalOf(const char* from)
{
    const std::lock_guard lock(refusalMutex);
    const char* slash = std::strrchr(from, '/');
    const std::string_view name = slash ? slash + 1 : from;
    return !refusedPrefix.empty() && name.starts_with(refusedPrefix) ? refusal : 0;
}

std::function<void(const char*)> renameHook()
{
    const std::lock_guard lock(refusalMutex);
    return beforeEachRename;
}

bool lacksNoReplace()
{
    const std::lock_guard lock(refusalMutex);
    return withoutNoReplace;
}

} // namespace

int firstOf(int error, int otherwise)
{
    return error != 0 ? error : otherwise;
}

bool lacksHardLinks()
{
    const std::lock_guard lock(refusalMutex);
    return withoutHardLinks;
}

// Every rename of the process, the program's and its libraries', comes here rather than to the system.
extern "C" int rename(const char* from, const char* to) noexcept
{
    dieIfKilledAt(from, to);
    if (const int error = firstOf(refusalOf(from), crossingOf(from, to)); error != 0) {
        errno = error;
        return -1;
    }
    if (const auto hook = renameHook())
        hook(to);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

// And every move that must not go over an item.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept
{
    dieIfKilledAt(from, to);
    const int refused = firstOf(refusalOf(from), (flags & RENAME_EXCHANGE) != 0 ? refusalOf(to) : 0);
    if (const int error = firstOf(refused, crossingOf(from, to)); error != 0) {
        errno = error;
        return -1;
    }
    if ((flags & RENAME_NOREPLACE) != 0 && lacksNoReplace()) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

// And every hard link.
extern "C" int link(const char* from, const char* to) noexcept
{
    if (lacksHardLinks()) {
        errno = EPERM;
        return -1;
    }
    if (const int error = crossingOf(from, to); error != 0) {
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_link, from, to));
}

AnotherDisk::AnotherDisk(const FileItem& folder)
{
    const std::lock_guard lock(refusalMutex);
    otherDisk = QFile::encodeName(folder.path()).toStdString();
}

AnotherDisk::~AnotherDisk()
{
    const std::lock_guard lock(refusalMutex);
    otherDisk.clear();
}

RefusedMoves::RefusedMoves(const QString& prefix, int error)
{
    const std::lock_guard lock(refusalMutex);
    refusedPrefix = QFile::encodeName(prefix).toStdString();
    refusal = error;
}

RefusedMoves::~RefusedMoves()
{
    const std::lock_guard lock(refusalMutex);
    refusedPrefix.clear();
    refusal = EIO;
}

DiskWithoutNoReplace::DiskWithoutNoReplace(std::function<void(const char*)> beforeRename, HardLinks links)
{
    const std::lock_guard lock(refusalMutex);
    withoutNoReplace = true;
    withoutHardLinks = links == HardLinks::none;
    beforeEachRename = std::move(beforeRename);
}

DiskWithoutNoReplace::~DiskWithoutNoReplace()
{
    const std::lock_guard lock(refusalMutex);
    withoutNoReplace = false;
    withoutHardLinks = false;
    beforeEachRename = {};
}

DiskWithoutHardLinks::DiskWithoutHardLinks()
{
    const std::lock_guard lock(refusalMutex);
    withoutHardLinks = true;
}

DiskWithoutHardLinks::~DiskWithoutHardLinks()
{
    const std::lock_guard lock(refusalMutex);
    withoutHardLinks = false;
}

int killedIn(const std::function<void()>& routine,
             const std::function<bool(const QString&, const QString&)>& at)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (at) {
            killAt = at;
        } else {
            std::signal(SIGXFSZ, SIG_DFL);
            limitFileSize(64);
        }
        platform::succeeds(routine);
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

StalledInstance::StalledInstance(const FileItem& dataFolder)
    : lock_(std::in_place, dataFolder.child(".Pairlume.lock"), std::chrono::milliseconds{0})
{
    EXPECT_EQ(lock_->state(), platform::FileLock::State::held);
}

StalledInstance::~StalledInstance()
{
    if (goingOn_)
        platform::eventLoop().cancel(*goingOn_);
}

void StalledInstance::goOnAfter(platform::Duration delay, std::function<void()> rest)
{
    goingOn_ = platform::eventLoop().scheduleThroughHolds(delay, [this, rest = std::move(rest)] {
        goingOn_.reset();
        if (rest)
            rest();
        lock_.reset();
    });
}

Rescue::Rescue(std::chrono::milliseconds delay, std::function<void()> rescue)
    : thread_([this, delay, rescue = std::move(rescue)] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, delay, [this] { return ending_; }))
              rescue();
      })
{
}

Rescue::~Rescue()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    ended_.notify_one();
    thread_.join();
}
