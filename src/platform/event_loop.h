#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

using Duration = std::chrono::nanoseconds;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

/// The program's only source of time and its only way to wait. Tests put a loop of their own in its place.
///
/// While the program holds (`holdFor`), only what the hold is for goes on: the threads, work in the
/// background, what the system sends, and the repaints. The program's own tasks wait for the end of the
/// hold, so that none of them can open a box that the hold would last as long as.
class EventLoop {
public:
    using Task = std::function<void()>;
    using TaskId = std::int64_t;

    EventLoop() = default;
    virtual ~EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    /// A steady time whose origin means nothing.
    virtual Duration now() const = 0;
    /// Runs `task` once `delay` has passed and the program holds no more.
    TaskId schedule(Duration delay, Task task);
    /// Runs `task` once `delay` has passed, in a hold too: for the threads, which go on meanwhile.
    TaskId scheduleThroughHolds(Duration delay, Task task);
    /// Only for a task that has not run yet.
    void cancel(TaskId id);
    /// Runs `work` away from the main thread, then `done` on it.
    virtual void runInBackground(Task work, Task done) = 0;
    /// Shows `window` and handles events until it is hidden.
    virtual void runModal(QWidget& window) = 0;
    virtual void quit() = 0;

protected:
    using Alarm = std::int64_t;

    /// Calls `ring` once, when `delay` has passed.
    virtual Alarm set(Duration delay, Task ring) = 0;
    /// Only for an alarm that has not rung yet.
    virtual void unset(Alarm alarm) = 0;
    /// Handles everything but the player's input for `length`.
    virtual void runWithoutInput(Duration length) = 0;

private:
    friend void holdFor(Duration length);

    struct Pending {
        Task task;
        bool throughHolds;
        std::optional<Alarm> alarm;
    };

    TaskId add(Duration delay, Task task, bool throughHolds);
    void ring(TaskId id);
    /// At the end of the outermost hold, what came due meanwhile runs at once, in the order it came due.
    void release();

    std::map<TaskId, Pending> pending_;
    std::vector<TaskId> waiting_;
    TaskId lastId_ = 0;
    int holds_ = 0;
};

EventLoop& eventLoop();
/// Null brings the real loop back.
void setEventLoop(EventLoop* loop);

Ticks ticks();

/// Holds the calling handler for `length`. Threads run and windows repaint; the program's tasks and the
/// player's input wait.
void holdFor(Duration length);

} // namespace platform
