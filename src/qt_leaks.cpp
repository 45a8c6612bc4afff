// Leaks of Qt's own, which LeakSanitizer would otherwise report at every exit of a sanitizer build. Each
// names a function of Qt's, so that no leak of the game's is hidden; what such a block holds goes with it.
// The name is LeakSanitizer's.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return
        // Qt's PDF view never frees its scroller and its rendering thread.
        "leak:QScroller::grabGesture\n"
        "leak:QPdfPageRenderer::setRenderMode\n"
        "leak:QThread::QThread\n"
        // Qt 6.8's desktop services never free what they make as they start.
        "leak:QGenericUnixServices::QGenericUnixServices\n";
}
