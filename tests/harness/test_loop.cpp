#include "harness/test_loop.h"

#include <QCoreApplication>
#include <QMessageBox>

using platform::Duration;

namespace {

/// Where the last test's clock stopped. The next one starts well after it, as a program started later would,
/// so that what the program keeps from one moment to the next, such as the sounds of a burst, has long
/// passed. It starts on a whole hour, so that each test sees the ticks fall at the same moments.
Duration lastEnd{};
constexpr std::chrono::hours kBetweenTests{1};

} // namespace

TestLoop::TestLoop()
    : now_(std::chrono::ceil<std::chrono::hours>(lastEnd) + kBetweenTests),
      program_([this] { pump([] { return false; }, true); })
{
    platform::setEventLoop(this);
}

TestLoop::~TestLoop()
{
    lastEnd = now_;
    platform::setEventLoop(nullptr);
}

void TestLoop::act(Task action)
{
    inputs_.push_back(std::move(action));
    runUntil([this] { return inputs_.empty(); });
}

bool TestLoop::runUntil(const Condition& condition, Duration limit)
{
    stop_ = condition;
    horizon_ = now_ + limit;
    program_.enter();
    return condition();
}

void TestLoop::runFor(Duration length)
{
    runUntil([] { return false; }, length);
}

TestLoop::Alarm TestLoop::set(Duration delay, Task ring)
{
    tasks_[{now_ + std::max(delay, Duration{}), ++lastId_}] = std::move(ring);
    return lastId_;
}

void TestLoop::unset(Alarm alarm)
{
    std::erase_if(tasks_, [alarm](const auto& task) { return task.first.second == alarm; });
}

void TestLoop::runInBackground(Task work, Task done)
{
    ++startedInBackground;
    mostInBackground = std::max(mostInBackground, ++inBackground);
    // As on the real loop, it comes back in the middle of a hold too.
    scheduleThroughHolds(backgroundLength, [this, work = std::move(work), done = std::move(done)] {
        work();
        --inBackground;
        done();
    });
}

void TestLoop::runModal(QWidget& window)
{
    if (window.objectName() == "Alerte") {
        alerts.append(static_cast<QMessageBox&>(window).text());
        if (whileAlerting)
            whileAlerting();
        if (!alertsWait)
            return;
    }
    modals_.push_back(&window);
    window.show();
    pump([&] { return !window.isVisible(); }, true);
    modals_.pop_back();
}

void TestLoop::runWithoutInput(Duration length)
{
    bool over = false;
    scheduleThroughHolds(length, [&] { over = true; });
    pump([&] { return over; }, false);
}

/// A hold, which takes no input, is the program at work rather than waiting for the player: the test gets
/// back only once it is over, or when time has run to the horizon.
void TestLoop::pump(const Condition& done, bool takesInput)
{
    while (!done())
        if ((takesInput && stop_()) || !step(takesInput))
            program_.leave();
}

/// False when nothing is due before the horizon.
bool TestLoop::step(bool takesInput)
{
    const auto taskIsDue = [this] { return !tasks_.empty() && tasks_.begin()->first.first <= horizon_; };
    // What the system sends, a signal for one, comes as an event, and may give the program work.
    if (!(takesInput && !inputs_.empty()) && !taskIsDue())
        QCoreApplication::processEvents();
    Task task;
    if (takesInput && !inputs_.empty()) {
        task = std::move(inputs_.front());
        inputs_.pop_front();
    } else if (taskIsDue()) {
        now_ = tasks_.begin()->first.first;
        task = std::move(tasks_.extract(tasks_.begin()).mapped());
    } else {
        now_ = horizon_;
        return false;
    }
    task();
    QCoreApplication::processEvents();
    return true;
}
