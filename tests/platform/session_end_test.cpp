#include "platform/session_end.h"

#include <QCoreApplication>
#include <QTest>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

/// Lets the event loop take in what it has been sent until `heard` says that it came, and then once more, in
/// which nothing must come again.
void handleEventsUntil(const std::function<bool()>& heard)
{
    constexpr int kPatienceMs = 20000;
    EXPECT_TRUE(QTest::qWaitFor(heard, kPatienceMs));
    QCoreApplication::processEvents();
}

/// As another process's signal may be, it is handled by a thread other than the main one.
void sendFromAnotherThread(int signal)
{
    std::thread([signal] { std::raise(signal); }).join();
}

void (*handlerOf(int signal))(int)
{
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

} // namespace

TEST(SessionEnd, EachRequestToEndComesOnceToTheMainThreadFromTheEventLoop)
{
    const std::vector<std::pair<const char*, std::function<void()>>> requests{
        {"SIGTERM", [] { sendFromAnotherThread(SIGTERM); }},
        {"SIGHUP", [] { sendFromAnotherThread(SIGHUP); }},
        {"SIGINT", [] { sendFromAnotherThread(SIGINT); }},
        {"a logout's SIGTERM and the SIGHUP that follows it",
         [] {
             sendFromAnotherThread(SIGTERM);
             sendFromAnotherThread(SIGHUP);
         }},
        {"the session manager's", [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const auto& [name, send] : requests) {
        SCOPED_TRACE(name);
        int heard = 0;
        bool onTheMainThread = true;
        const platform::SessionEnd end([&] {
            ++heard;
            onTheMainThread &= std::this_thread::get_id() == mainThread;
        });
        send();
        EXPECT_EQ(heard, 0) << "The signal handler itself does nothing";
        handleEventsUntil([&] { return heard > 0; });
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(onTheMainThread);
    }
}

TEST(SessionEnd, ASecondSignalIsLeftToTheSystemAndTheHandlersOfBeforeComeBack)
{
    // Such as a debugger's, or a test runner's.
    struct sigaction before {};
    before.sa_handler = [](int) {};
    std::array<struct sigaction, kSignals.size()> outside{};
    for (std::size_t rank = 0; rank < kSignals.size(); ++rank)
        ::sigaction(kSignals[rank], &before, &outside[rank]);
    {
        bool heard = false;
        const platform::SessionEnd end([&] { heard = true; });
        sendFromAnotherThread(SIGTERM);
        handleEventsUntil([&] { return heard; });
        EXPECT_TRUE(heard);
        EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL) << "A second SIGTERM ends the program at once";
        EXPECT_NE(handlerOf(SIGHUP), before.sa_handler);
    }
    for (std::size_t rank = 0; rank < kSignals.size(); ++rank) {
        EXPECT_EQ(handlerOf(kSignals[rank]), before.sa_handler);
        ::sigaction(kSignals[rank], &outside[rank], nullptr);
    }
}
