#include "platform/thread.h"

#include "platform/failure.h"

namespace platform {

Thread::~Thread()
{
    cancelWake();
}

void Thread::start(std::function<void()> body)
{
    if (state_ != State::NotRunning)
        throw Failure("The thread is already running");
    fiber_ = std::make_unique<Fiber>([this, body = std::move(body)] {
        guarded(body);
        state_ = State::NotRunning;
    });
    state_ = State::Running;
    wakeIn({});
}

void Thread::resume()
{
    if (state_ != State::Paused && state_ != State::Sleeping)
        return;
    state_ = State::Running;
    wakeIn({});
}

void Thread::wake()
{
    if (state_ == State::Waiting)
        wakeIn({});
}

void Thread::pause()
{
    suspend(State::Paused);
}

void Thread::sleep(Duration length)
{
    wakeIn(length);
    suspend(State::Sleeping);
}

void Thread::yield()
{
    wakeIn({});
    suspend(State::Running);
}

void Thread::waitUntil(const std::function<bool()>& ready)
{
    while (!ready())
        suspend(State::Waiting);
}

void Thread::waitFor(EventLoop::Task work)
{
    eventLoop().runInBackground(std::move(work), [weak = std::weak_ptr(self_)] {
        if (const auto self = weak.lock())
            (*self)->wakeIn({});
    });
    suspend(State::Waiting);
}

void Thread::suspend(State state)
{
    state_ = state;
    fiber_->leave();
}

void Thread::wakeIn(Duration delay)
{
    cancelWake();
    wake_ = eventLoop().scheduleThroughHolds(delay, [this] {
        wake_.reset();
        state_ = State::Running;
        fiber_->enter();
    });
}

void Thread::cancelWake()
{
    if (wake_)
        eventLoop().cancel(*wake_);
    wake_.reset();
}

} // namespace platform
