#pragma once

#include "platform/file_item.h"

#include <chrono>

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

} // namespace platform
