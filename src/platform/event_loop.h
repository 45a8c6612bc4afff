#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

using Duration = std::chrono::nanoseconds;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

/// The program's only source of time and its only way to wait. Tests put a loop of their own in its place.
class EventLoop {
public:
    using Task = std::function<void()>;
    using TaskId = std::int64_t;

    virtual ~EventLoop() = default;

    /// A steady time whose origin means nothing.
    virtual Duration now() const = 0;
    virtual TaskId schedule(Duration delay, Task task) = 0;
    /// Only for a task that has not run yet.
    virtual void cancel(TaskId id) = 0;
    /// Runs `work` away from the main thread, then `done` on it.
    virtual void runInBackground(Task work, Task done) = 0;
    /// Shows `window` and handles events until it is hidden.
    virtual void runModal(QWidget& window) = 0;
    /// Handles everything but the player's input for `length`.
    virtual void runWithoutInput(Duration length) = 0;
    virtual void quit() = 0;
};

EventLoop& eventLoop();
/// Null brings the real loop back.
void setEventLoop(EventLoop* loop);

Ticks ticks();

} // namespace platform
