#include "platform/session_end.h"

#include "platform/failure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

/// The end of the pipe that the handler writes to, which is all that it may touch.
std::atomic<int> writeEnd = -1;
static_assert(std::atomic<int>::is_always_lock_free);

/// Runs in whichever thread the signal finds, between any two instructions: so it only calls what is safe
/// there, and leaves the rest to the event loop, which hears the byte.
void onSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a request, which is all that counts.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(), &byte, 1);
    errno = saved;
}

} // namespace

struct SessionEnd::Watch : QObject {
    std::function<void()> ending;
    std::array<int, 2> pipe{-1, -1};
    std::array<struct sigaction, kSignals.size()> before{};
    std::unique_ptr<QSocketNotifier> notifier;

    void heard()
    {
        std::array<char, kSignals.size()> bytes{};
        while (::read(pipe[0], bytes.data(), bytes.size()) > 0) {
        }
        ending();
    }

    // On X11 the session manager tells a program to end by a message that Qt turns into this event. Before
    // that, Qt has answered its request to save, which also comes at a mere checkpoint of the session.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object != qApp || event->type() != QEvent::Quit)
            return false;
        ending();
        return true;
    }
};

SessionEnd::SessionEnd(std::function<void()> ending) : watch_(std::make_unique<Watch>())
{
    if (writeEnd >= 0)
        throw Failure("The signals are heard already");
    if (::pipe2(watch_->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw Failure("No pipe for the signals");
    watch_->ending = std::move(ending);
    watch_->notifier = std::make_unique<QSocketNotifier>(watch_->pipe[0], QSocketNotifier::Read);
    QObject::connect(watch_->notifier.get(), &QSocketNotifier::activated,
                     [watch = watch_.get()] { watch->heard(); });
    writeEnd = watch_->pipe[1];

    struct sigaction action {};
    action.sa_handler = onSignal;
    // The handler is taken away as it runs, so that a second signal does what it would do without us.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t rank = 0; rank < kSignals.size(); ++rank)
        ::sigaction(kSignals[rank], &action, &watch_->before[rank]);

    qApp->installEventFilter(watch_.get());
}

SessionEnd::~SessionEnd()
{
    qApp->removeEventFilter(watch_.get());
    for (std::size_t rank = 0; rank < kSignals.size(); ++rank)
        ::sigaction(kSignals[rank], &watch_->before[rank], nullptr);
    writeEnd = -1;
    watch_->notifier.reset();
    for (const int end : watch_->pipe)
        ::close(end);
}

} // namespace platform
