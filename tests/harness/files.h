#pragma once

#include "platform/event_loop.h"
#include "platform/file_lock.h"
#include "support/state.h"

#include <QColor>
#include <QSize>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// A folder that lasts as long as a test.
class Sandbox {
public:
    Sandbox();
    /// Removes everything, also what Qt cannot name, such as a file whose name is not UTF-8.
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    FileItem root() const { return FileItem(folder_.path()); }
    FileItem at(const QString& path) const { return FileItem(folder_.filePath(path)); }

    // These make the folders on the way.
    FileItem folder(const QString& path) const;
    FileItem file(const QString& path, const QByteArray& content = {}) const;
    FileItem link(const QString& path, const QString& target) const;
    FileItem pipe(const QString& path) const;
    FileItem picture(const QString& path, QSize size, QColor colour = Qt::red) const;
    FileItem sound(const QString& path) const;

    /// A deck of the pairs "P00" to "P15". `card` makes one card, given its path less the extension.
    FileItem deck(const QString& path, const QString& suffixes,
                  const std::function<void(const QString&)>& card) const;
    FileItem textDeck(const QString& path, const QString& suffixes = "12") const;

private:
    QString prepared(const QString& path) const;

    QTemporaryDir folder_;
};

QByteArray contentOf(const FileItem& file);
QStringList namesIn(const FileItem& folder);

/// While it lives no file can grow beyond a few bytes, as on a full disk. Permissions would not stop root.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
};

/// While it lives the system refuses to move or rename whatever has a name that begins with `prefix`, with
/// `error`, as a disk that fails in the middle of a change would; a swap, when either has such a name.
/// Permissions would not stop root.
class RefusedMoves {
public:
    explicit RefusedMoves(const QString& prefix, int error = EIO);
    ~RefusedMoves();
    RefusedMoves(const RefusedMoves&) = delete;
    RefusedMoves& operator=(const RefusedMoves&) = delete;
};

/// While it lives everything inside `folder` lies on a disk of its own: a rename or a hard link from there
/// to elsewhere, or back, fails with EXDEV, as the system's would.
class AnotherDisk {
public:
    explicit AnotherDisk(const FileItem& folder);
    ~AnotherDisk();
    AnotherDisk(const AnotherDisk&) = delete;
    AnotherDisk& operator=(const AnotherDisk&) = delete;
};

enum class HardLinks { work, none };

/// While it lives the disk has no rename that refuses to go over an item, as CIFS and some FUSE disks: such a
/// rename fails with EINVAL, while plain renames work as ever, and hard links too unless there are `none`,
/// when they fail with EPERM before anything is looked up, as on FAT. `beforeRename`, when given, runs at the
/// last moment before each plain rename, with its destination, as another program that makes an item there
/// in that very moment would.
class DiskWithoutNoReplace {
public:
    explicit DiskWithoutNoReplace(std::function<void(const char* to)> beforeRename = {},
                                  HardLinks links = HardLinks::work);
    ~DiskWithoutNoReplace();
    DiskWithoutNoReplace(const DiskWithoutNoReplace&) = delete;
    DiskWithoutNoReplace& operator=(const DiskWithoutNoReplace&) = delete;
};

/// While it lives the disk has no hard links, as FAT: each is refused with EPERM.
class DiskWithoutHardLinks {
public:
    DiskWithoutHardLinks();
    ~DiskWithoutHardLinks();
    DiskWithoutHardLinks(const DiskWithoutHardLinks&) = delete;
    DiskWithoutHardLinks& operator=(const DiskWithoutHardLinks&) = delete;
};

/// Runs `routine` in a child process, which the system kills in the middle of a change, as a player may kill
/// the game: at the first rename for which `at` is true, or, with none, once a file grows past a few bytes.
/// The signal that ended it, or 0 when it ran to its end.
int killedIn(const std::function<void()>& routine,
             const std::function<bool(const QString& from, const QString& to)>& at = {});

/// Long beside anything that a test waits for in real time, even on a busy machine: only a program that hangs
/// reaches it.
inline constexpr std::chrono::seconds kHangs{20};

/// Another instance of the game that has stopped in the middle of its save of a scores table: it holds the
/// data folder's lock until it goes on.
class StalledInstance {
public:
    explicit StalledInstance(const FileItem& dataFolder);
    ~StalledInstance();
    StalledInstance(const StalledInstance&) = delete;
    StalledInstance& operator=(const StalledInstance&) = delete;

    /// Once `delay` has passed on the event loop's clock, does the `rest` of its save, then lets go.
    void goOnAfter(platform::Duration delay, std::function<void()> rest = {});

private:
    std::optional<platform::FileLock> lock_;
    std::optional<platform::EventLoop::TaskId> goingOn_;
};

/// Runs `rescue` on a thread of its own once `delay` has passed, unless it is destroyed first. What must fail
/// at once then fails a test, rather than hanging it, when it tries again and again instead.
class Rescue {
public:
    Rescue(std::chrono::milliseconds delay, std::function<void()> rescue);
    ~Rescue();
    Rescue(const Rescue&) = delete;
    Rescue& operator=(const Rescue&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::thread thread_;
};
