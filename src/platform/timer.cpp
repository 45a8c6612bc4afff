#include "platform/timer.h"

#include "platform/failure.h"

namespace platform {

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
    if (period_)
        arm(*period_);
    guarded(action_);
}

} // namespace platform
