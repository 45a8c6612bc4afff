#pragma once

#include "platform/file_item.h"

#include <chrono>

namespace platform {

/// A lock that every process which takes it on the same file waits for in turn. The system lets go of it
/// when its holder ends, however it ends.
class FileLock {
public:
    enum class State {
        held,
        /// Another process held it for all of the wait.
        busy,
        /// None can be had there: the place holds an alias, a folder or a pipe, or cannot be opened, or
        /// the disk has no locks.
        unavailable,
    };

    /// Waits at most `patience` for another holder, on the main thread and by the event loop's clock; with
    /// none, it only tries, from any thread. Only a plain file is locked: an alias there is never followed,
    /// and nothing is ever made but that file itself.
    FileLock(const FileItem& file, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }

private:
    int descriptor_ = -1;
    State state_ = State::unavailable;
};

} // namespace platform
