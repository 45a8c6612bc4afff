#include "platform/event_loop.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimerEvent>

#include <malloc.h>
#include <unistd.h>

#include <map>

namespace platform {
namespace {

/// The C library's own threshold, before it learns to raise it.
constexpr int kLargeBlock = 128 * 1024;
constexpr int kBackgroundNiceness = 5;

/// Background work gives way to the main thread, which draws: else, while every core decodes, the window
/// waits for one. Linux keeps a niceness for each thread, and this lowers that of the calling thread once.
void giveWay()
{
    [[maybe_unused]] thread_local const int niceness = nice(kBackgroundNiceness);
}

/// A nested loop that lasts as long as a window is shown.
class ModalLoop : public QEventLoop {
public:
    explicit ModalLoop(QWidget& window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Minimising hides a window too, spontaneously.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            quit();
        return false;
    }
};

class QtEventLoop : public QObject, public EventLoop {
public:
    explicit QtEventLoop(QObject* parent) : QObject(parent)
    {
        // Large blocks go back to the system when they are freed. Left to itself the C library would keep
        // them in the heap of whichever background thread freed them, and each thread would go on holding as
        // much as the largest picture that it decoded.
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    }

    Duration now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    void runInBackground(Task work, Task done) override
    {
        pool_.start([this, work = std::move(work), done = std::move(done)] {
            giveWay();
            work();
            QMetaObject::invokeMethod(this, done, Qt::QueuedConnection);
        });
    }

    void runModal(QWidget& window) override
    {
        // The desktop's own file choosers are only reached through exec().
        if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            dialog->exec();
            return;
        }
        ModalLoop loop(window);
        window.show();
        loop.exec(QEventLoop::DialogExec);
    }

    void quit() override { QCoreApplication::exit(); }

private:
    Alarm set(Duration delay, Task ring) override
    {
        const auto interval = std::chrono::ceil<std::chrono::milliseconds>(std::max(delay, Duration{}));
        const int id = startTimer(interval, Qt::PreciseTimer);
        alarms_[id] = std::move(ring);
        return id;
    }

    void unset(Alarm alarm) override { take(static_cast<int>(alarm)); }

    void runWithoutInput(Duration length) override
    {
        auto loop = std::make_shared<QEventLoop>();
        scheduleThroughHolds(length, [loop] { loop->quit(); });
        loop->exec(QEventLoop::ExcludeUserInputEvents);
    }

    void timerEvent(QTimerEvent* event) override { take(event->timerId())(); }

    Task take(int id)
    {
        killTimer(id);
        return std::move(alarms_.extract(id).mapped());
    }

    std::map<int, Task> alarms_;
    QThreadPool pool_;
};

EventLoop* replacement = nullptr;

} // namespace

EventLoop::TaskId EventLoop::schedule(Duration delay, Task task)
{
    return add(delay, std::move(task), false);
}

EventLoop::TaskId EventLoop::scheduleThroughHolds(Duration delay, Task task)
{
    return add(delay, std::move(task), true);
}

void EventLoop::cancel(TaskId id)
{
    const auto found = pending_.find(id);
    if (found == pending_.end())
        return;
    if (found->second.alarm)
        unset(*found->second.alarm);
    pending_.erase(found);
    std::erase(waiting_, id);
}

// The ids are the loop's own, not the alarms': the real loop's come back once they have rung, while a
// task that waits out a hold may still be cancelled by its id.
EventLoop::TaskId EventLoop::add(Duration delay, Task task, bool throughHolds)
{
    const TaskId id = ++lastId_;
    Pending& pending = pending_[id] = {std::move(task), throughHolds, {}};
    pending.alarm = set(delay, [this, id] { ring(id); });
    return id;
}

void EventLoop::ring(TaskId id)
{
    const auto found = pending_.find(id);
    found->second.alarm.reset();
    if (holds_ > 0 && !found->second.throughHolds) {
        waiting_.push_back(id);
        return;
    }
    const Task task = std::move(found->second.task);
    pending_.erase(found);
    task();
}

void EventLoop::release()
{
    for (const TaskId id : std::exchange(waiting_, {}))
        pending_.at(id).alarm = set({}, [this, id] { ring(id); });
}

EventLoop& eventLoop()
{
    if (replacement)
        return *replacement;
    static auto* const real = new QtEventLoop(QCoreApplication::instance());
    return *real;
}

void setEventLoop(EventLoop* loop)
{
    replacement = loop;
}

Ticks ticks()
{
    return std::chrono::floor<Ticks>(eventLoop().now());
}

void holdFor(Duration length)
{
    EventLoop& loop = eventLoop();
    ++loop.holds_;
    const auto over = qScopeGuard([&loop] {
        if (--loop.holds_ == 0)
            loop.release();
    });
    loop.runWithoutInput(length);
}

} // namespace platform
