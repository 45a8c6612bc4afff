// Leaks of the libraries' own, which LeakSanitizer would otherwise report at every exit of a sanitizer build.
// Each names a function of Qt's, so that no leak of the game's is hidden, or a library that the game reaches
// only through Qt or SDL, where its stack shows no function for want of frame pointers. What such a block
// holds goes with it. The names are LeakSanitizer's.

#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return
        // Qt's PDF view never frees its scroller and its rendering thread.
        "leak:QScroller::grabGesture\n"
        "leak:QPdfPageRenderer::setRenderMode\n"
        "leak:QThread::QThread\n"
        // Qt 6.8's desktop services never free what they make as they start.
        "leak:QGenericUnixServices::QGenericUnixServices\n"
        // Fontconfig 2.17 keeps back part of a configuration that Qt destroys, and ALSA 1.2.16 part of the
        // list of devices that SDL asks for.
        "leak:libfontconfig.so\n"
        "leak:libasound.so\n";
}

namespace {

/// Looks for leaks once the program has undone what it made, before the libraries' own destructors run. The
/// layer of SDL 2 over SDL 3 has SDL 3 allocate there and then unloads it, which leaves no name to suppress.
struct LeakCheck {
    LeakCheck() = default;
    LeakCheck(const LeakCheck&) = delete;
    LeakCheck& operator=(const LeakCheck&) = delete;
    ~LeakCheck() { __lsan_do_leak_check(); }
} leakCheck;

} // namespace
