#include "harness/desktop.h"
#include "platform/failure.h"
#include "platform/thread.h"
#include "platform/timer.h"

#include <QScopeGuard>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

using platform::Thread;
using Threads = Desktop;

TEST_F(Threads, SleepPauseAndEndInTurn)
{
    Thread thread;
    int reached = 0;
    thread.start([&] {
        reached = 1;
        thread.sleep(50ms);
        reached = 2;
        thread.pause();
        thread.yield();
        reached = 3;
    });
    EXPECT_EQ(reached, 0);
    EXPECT_THROW(thread.start([] {}), platform::Failure);
    loop.runFor(49ms);
    EXPECT_EQ(thread.state(), Thread::State::Sleeping);
    loop.runFor(1h);
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(thread.state(), Thread::State::Paused);
    thread.resume();
    loop.runFor(0ms);
    EXPECT_EQ(reached, 3);
    EXPECT_EQ(thread.state(), Thread::State::NotRunning);
}

TEST_F(Threads, AFailureEndsOnlyTheBodyAndAnUnfinishedBodyIsUnwound)
{
    QString reported;
    platform::setFailureReporter([&](const QString& what) { reported = what; });
    bool unwound = false;
    {
        Thread thread;
        thread.start([] { throw platform::Failure("broken"); });
        loop.runFor(0ms);
        thread.start([&] {
            const auto guard = qScopeGuard([&] { unwound = true; });
            platform::succeeds([&] { thread.sleep(1h); });
            ADD_FAILURE() << "The body went on";
        });
        loop.runFor(1s);
    }
    EXPECT_EQ(reported, "broken");
    EXPECT_TRUE(unwound);
    EXPECT_FALSE(loop.hasTasks());
}

TEST_F(Threads, RunWhileAHandlerIsHeldButTimersWait)
{
    QStringList order;
    Thread thread;
    platform::Timer timer([&] { order.append("timer"); });
    loop.act([&] {
        timer.startOnce(10ms);
        thread.start([&] {
            thread.sleep(20ms);
            order.append("thread");
        });
        platform::holdFor(100ms);
        order.append("handler");
    });
    loop.runFor(1s);
    EXPECT_THAT(order, testing::ElementsAre("thread", "handler", "timer"));
}

TEST_F(Threads, AndBackgroundWorkGoOnInAHoldWhileWhatElseComesDueRunsAtItsEndInTheOrderItCameDue)
{
    using testing::Pair;
    std::vector<std::pair<std::string, platform::Duration>> ran;
    const auto note = [&](std::string what) { return [&, what] { ran.emplace_back(what, loop.now()); }; };
    platform::Timer timer(note("timer"));
    Thread thread;
    loop.backgroundLength = 20ms;
    const platform::Duration start = loop.now();
    loop.act([&] {
        thread.start([&] {
            thread.await([] { return 0; });
            note("background")();
        });
        loop.schedule(30ms, note("task"));
        timer.startOnce(10ms);
        const platform::EventLoop::TaskId cancelled = loop.schedule(20ms, note("cancelled"));
        // Another process, say, which goes on in a hold.
        loop.scheduleThroughHolds(40ms, [&, cancelled] {
            note("outside")();
            loop.cancel(cancelled);
        });
        // What the first hold let go waits again for the end of the next.
        platform::holdFor(50ms);
        platform::holdFor(50ms);
        note("handler")();
    });
    loop.runFor(1s);
    EXPECT_THAT(ran, testing::ElementsAre(Pair("background", start + 20ms), Pair("outside", start + 40ms),
                                          Pair("handler", start + 100ms), Pair("timer", start + 100ms),
                                          Pair("task", start + 100ms)));
}

TEST(RealLoop, BackgroundWorkLeavesTheMainThreadFreeAndBringsBackItsFailure)
{
    // The work waits for the main thread to beat three times, which a main thread kept busy never does.
    constexpr int kBeats = 3;
    std::atomic<int> beats = 0;
    platform::Timer timer([&] { ++beats; });
    timer.startRepeating(5ms);
    Thread thread;
    std::thread::id worker;
    thread.start([&] {
        worker = thread.await([&] {
            for (const auto end = std::chrono::steady_clock::now() + kHangs;
                 beats < kBeats && std::chrono::steady_clock::now() < end;)
                std::this_thread::sleep_for(1ms);
            return std::this_thread::get_id();
        });
        EXPECT_FALSE(platform::succeeds([&] { thread.await([] { throw platform::Failure("broken"); }); }));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.state() == Thread::State::NotRunning; },
                                2 * kHangs.count() * 1000));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_GE(beats, kBeats);
}

TEST(RealLoop, BackgroundWorkGivesWayToTheMainThread)
{
    Thread thread;
    int niceness = 0;
    thread.start([&] { niceness = thread.await([] { return getpriority(PRIO_PROCESS, gettid()); }); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.state() == Thread::State::NotRunning; }));
    EXPECT_GT(niceness, getpriority(PRIO_PROCESS, gettid()));
}
