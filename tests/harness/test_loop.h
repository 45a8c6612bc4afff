#pragma once

#include "platform/event_loop.h"
#include "platform/fiber.h"

#include <QStringList>

#include <deque>
#include <map>
#include <vector>

/// The test clock: time only passes when a test lets it, and jumps from one task to the next.
/// The program runs on a fiber, so a test goes on in a straight line while a modal window is up.
class TestLoop : public platform::EventLoop {
public:
    using Condition = std::function<bool()>;

    TestLoop();
    ~TestLoop() override;

    /// Has the program handle something that the player does. Returns when that is done, or waits for an
    /// answer.
    void act(Task action);
    /// False when `condition` did not come about within `limit`.
    bool runUntil(const Condition& condition, platform::Duration limit = std::chrono::minutes(2));
    void runFor(platform::Duration length);

    /// The modal window in front, if any.
    QWidget* modal() const { return modals_.empty() ? nullptr : modals_.back(); }
    bool hasTasks() const { return !tasks_.empty(); }
    /// The last task asked for. One asked for later, while the clock stands still, tells that something from
    /// outside, such as a reply from the network, has given the program work.
    TaskId lastTask() const { return lastId_; }

    /// Developer alerts are collected here instead of being shown.
    QStringList alerts;
    /// Runs where an alert would be shown, while the program waits for the player.
    std::function<void()> whileAlerting;
    /// An alert stays up, as any modal window does, until the test closes it.
    bool alertsWait = false;
    bool hasQuit = false;
    /// What each piece of background work takes on the test clock, so that a test sees what runs at once.
    platform::Duration backgroundLength{};
    /// The background work that has started, that is under way, and the most that ever was under way.
    int startedInBackground = 0;
    int inBackground = 0;
    int mostInBackground = 0;

    platform::Duration now() const override { return now_; }
    void runInBackground(Task work, Task done) override;
    void runModal(QWidget& window) override;
    void quit() override { hasQuit = true; }

private:
    Alarm set(platform::Duration delay, Task ring) override;
    void unset(Alarm alarm) override;
    void runWithoutInput(platform::Duration length) override;
    void pump(const Condition& done, bool takesInput);
    bool step(bool takesInput);

    platform::Duration now_;
    platform::Duration horizon_{};
    Condition stop_;
    Alarm lastId_ = 0;
    std::map<std::pair<platform::Duration, Alarm>, Task> tasks_;
    std::deque<Task> inputs_;
    std::vector<QWidget*> modals_;
    platform::Fiber program_;
};
