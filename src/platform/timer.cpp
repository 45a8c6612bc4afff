#include "platform/timer.h"

#include "platform/failure.h"

#include <QScopedValueRollback>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kRetryWhileHeld{10};

bool held = false;

} // namespace

void Timer::startOnce(Duration delay)
{
    stop();
    arm(delay);
}

void Timer::startRepeating(Duration period)
{
    startOnce(period);
    period_ = period;
}

void Timer::stop()
{
    if (task_)
        eventLoop().cancel(*task_);
    task_.reset();
    period_.reset();
}

void Timer::arm(Duration delay)
{
    task_ = eventLoop().schedule(delay, [this] { fire(); });
}

void Timer::fire()
{
    task_.reset();
    if (held) {
        arm(kRetryWhileHeld);
        return;
    }
    if (period_)
        arm(*period_);
    guarded(action_);
}

void holdFor(Duration length)
{
    const QScopedValueRollback holding(held, true);
    eventLoop().runWithoutInput(length);
}

} // namespace platform
