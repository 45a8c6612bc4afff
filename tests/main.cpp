#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <filesystem>

namespace {

/// The temporary folder of a run, which must be empty again at its end: a test leaves nothing behind.
class Scratch {
public:
    Scratch()
    {
        folder_.setAutoRemove(false);
        qputenv("TMPDIR", QFile::encodeName(folder_.path()));
        // The run's own caches, such as fontconfig's, which it may write at any time. In a test's home they
        // would outlive the test.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.filePath(kCaches)));
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(folder_.path()).toStdString(), ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    /// Each file and folder left, by its path in the folder.
    QStringList leftovers() const
    {
        QStringList left;
        const QDir folder(folder_.path());
        QDirIterator entries(folder.path(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            if (const QString path = folder.relativeFilePath(entries.next()); !path.startsWith(kCaches))
                left.append(path);
        return left;
    }

private:
    static constexpr auto kCaches = ".caches";

    QTemporaryDir folder_;
};

int runTests(int argc, char** argv)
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
    // Qt connects to the session bus once in a process, so every test shares one, and the run has its own.
    QProcess bus;
    // It goes with this process, also when a test crashes it.
    bus.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    bus.start("dbus-daemon", {"--config-file=" PAIRLUME_SOURCE_DIR "/tests/fixtures/session-bus.conf",
                              "--nofork", "--print-address"});
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            bus.waitForReadyRead() ? bus.readLine().trimmed() : "unix:path=/nonexistent");
    const int failed = RUN_ALL_TESTS();
    bus.terminate();
    bus.waitForFinished();
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    const Scratch scratch;
    const int failed = runTests(argc, argv);
    if (const QStringList left = scratch.leftovers(); !left.isEmpty()) {
        fprintf(stderr, "Left in the temporary folder: %s\n", qPrintable(left.join(", ")));
        return 1;
    }
    return failed;
}
