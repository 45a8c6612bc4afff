#pragma once

#include "platform/file_item.h"

#include <chrono>
#include <functional>

namespace platform {

/// A lock that every process which takes it on the same file waits for in turn. The system lets go of it
/// when its holder ends, however it ends.
class FileLock {
public:
    /// Waits at most `patience`. Without the lock, when the file cannot be made or its holder has hung, the
    /// caller goes on unguarded rather than not at all. Only a plain file is locked: an alias there is never
    /// followed, and nothing is ever made but that file itself.
    FileLock(const FileItem& file, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

/// Shared by every process that works in a folder for as long as it does; the system lets go of a process's
/// share when it ends, however it ends.
class FolderUse {
public:
    /// Runs `alone` first if no other process uses the folder, and none can begin to meanwhile. Waits at most
    /// `patience` for one that is doing the same.
    FolderUse(const FileItem& folder, std::chrono::milliseconds patience, const std::function<void()>& alone);
    ~FolderUse();
    FolderUse(const FolderUse&) = delete;
    FolderUse& operator=(const FolderUse&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace platform
