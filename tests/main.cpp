#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Qt's PDF view never frees its scroller and its rendering thread.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QScroller::grabGesture\nleak:QPdfPageRenderer::setRenderMode\nleak:QThread::QThread\n";
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PAIRLUME_SOURCE_DIR "/tests/fixtures/screen.json");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("QT_QPA_PLATFORMTHEME", "");
    // The offscreen platform warns at every window that it cannot raise it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
