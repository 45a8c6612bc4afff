#pragma once

#include "platform/event_loop.h"
#include "platform/fiber.h"

#include <future>
#include <optional>

namespace platform {

/// A cooperative thread: it runs between two events of the main thread, until it pauses, sleeps or ends.
class Thread {
public:
    enum class State { Running, Waiting, Paused, Sleeping, NotRunning };

    Thread() = default;
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    State state() const { return state_; }

    // From the main thread; both return before the body runs.
    void start(std::function<void()> body);
    /// Ends a pause or a sleep.
    void resume();
    /// Lets a waiting body look again at what it waits for.
    void wake();

    // From the body.
    void pause();
    void sleep(Duration length);
    void yield();
    /// Waits until `ready` holds; whatever makes it hold on the main thread calls `wake`.
    void waitUntil(const std::function<bool()>& ready);

    /// Gives the result of slow `work`, run in the background. `work` must own all that it touches.
    template <class Work>
    auto await(Work work)
    {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        waitFor([task] { (*task)(); });
        return result.get();
    }

private:
    void waitFor(EventLoop::Task work);
    void suspend(State state);
    void wakeIn(Duration delay);
    void cancelWake();

    State state_ = State::NotRunning;
    std::optional<EventLoop::TaskId> wake_;
    /// Lets background work that outlives the thread find it gone.
    std::shared_ptr<Thread*> self_ = std::make_shared<Thread*>(this);
    std::unique_ptr<Fiber> fiber_;
};

} // namespace platform
