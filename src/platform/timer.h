#pragma once

#include "platform/event_loop.h"

#include <optional>

namespace platform {

/// Runs an action later, on the main thread, under `guarded`; one that comes due in a hold waits for its end.
class Timer {
public:
    explicit Timer(std::function<void()> action) : action_(std::move(action)) {}
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void startOnce(Duration delay);
    void startRepeating(Duration period);
    void stop();
    bool isActive() const { return task_.has_value(); }

private:
    void arm(Duration delay);
    void fire();

    std::function<void()> action_;
    std::optional<Duration> period_;
    std::optional<EventLoop::TaskId> task_;
};

} // namespace platform
