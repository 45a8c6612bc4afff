#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Hears the desktop tell the program to end: SIGTERM, which ends a session's programs at a logout; SIGHUP,
/// which systemd sends them right after it; SIGINT, from a terminal; and the toolkit's request to quit, which
/// on X11 is the session manager's at the end of the session (Qt has none on Wayland). Each comes to
/// `ending` on the main thread, from the event loop.
/// A second signal of one kind ends the program at once, as it would without this.
class SessionEnd {
public:
    explicit SessionEnd(std::function<void()> ending);
    /// Gives the signals back to what handled them before.
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace platform
