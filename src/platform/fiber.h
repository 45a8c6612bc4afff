#pragma once

#include <functional>
#include <memory>

namespace platform {

/// A stack of its own on the calling thread.
class Fiber {
public:
    /// `body` starts at the first `enter`, and must let no failure escape.
    explicit Fiber(std::function<void()> body);
    /// Unwinds a body that has not finished.
    ~Fiber();

    /// From outside: runs the body until it leaves or ends.
    void enter();
    /// From the body: gives control back to whoever entered.
    void leave();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace platform
