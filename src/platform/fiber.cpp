#include "platform/fiber.h"

#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

namespace context = boost::context;

constexpr std::size_t kStackSize = std::size_t{2} * 1024 * 1024;

/// Not a std::exception, so that no handler of the body keeps it.
struct Unwind {};

struct Stack {
    const void* bottom = nullptr;
    std::size_t size = 0;
};

// AddressSanitizer has to be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
void beforeSwitch(void** fakeStack, const Stack& to)
{
    __sanitizer_start_switch_fiber(fakeStack, to.bottom, to.size);
}

void afterSwitch(void* fakeStack, Stack& from)
{
    __sanitizer_finish_switch_fiber(fakeStack, &from.bottom, &from.size);
}

void forget(const Stack& stack)
{
    __asan_unpoison_memory_region(stack.bottom, stack.size);
}
#else
void beforeSwitch(void**, const Stack&) {}
void afterSwitch(void*, Stack&) {}
void forget(const Stack&) {}
#endif

} // namespace

struct Fiber::Context {
    context::fiber run(context::fiber&& from, const std::function<void()>& body)
    {
        caller = std::move(from);
        afterSwitch(nullptr, callerStack);
        try {
            if (!unwinding)
                body();
        } catch (const Unwind&) {
            // The owner is going away, and the body's destructors have now run.
        }
        beforeSwitch(nullptr, callerStack);
        return std::move(caller);
    }

    context::fiber self;
    context::fiber caller;
    Stack ownStack;
    Stack callerStack;
    bool unwinding = false;
};

Fiber::Fiber(std::function<void()> body) : context_(std::make_unique<Context>())
{
    context::protected_fixedsize_stack allocator(kStackSize);
    const context::stack_context stack = allocator.allocate();
    context_->ownStack = {static_cast<const char*>(stack.sp) - stack.size, stack.size};
    context_->self = context::fiber(std::allocator_arg, context::preallocated(stack.sp, stack.size, stack),
                                    allocator, [this, body = std::move(body)](context::fiber&& from) {
                                        return context_->run(std::move(from), body);
                                    });
}

Fiber::~Fiber()
{
    context_->unwinding = true;
    enter();
}

void Fiber::enter()
{
    if (!context_->self)
        return;
    void* fakeStack = nullptr;
    Stack from;
    beforeSwitch(&fakeStack, context_->ownStack);
    context_->self = std::move(context_->self).resume();
    afterSwitch(fakeStack, from);
    if (!context_->self)
        forget(context_->ownStack);
}

void Fiber::leave()
{
    void* fakeStack = nullptr;
    beforeSwitch(&fakeStack, context_->callerStack);
    context_->caller = std::move(context_->caller).resume();
    afterSwitch(fakeStack, context_->callerStack);
    if (context_->unwinding)
        throw Unwind{};
}

} // namespace platform
