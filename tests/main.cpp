#include <QApplication>
#include <QDateTime>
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

/// What the game and the toolkit would keep in the folders of whoever runs the tests, which no test may
/// touch: each item's path, size and time of change.
class RunnersFolders {
public:
    RunnersFolders()
        : places_{folder("XDG_DATA_HOME", ".local/share"), folder("XDG_CONFIG_HOME", ".config"),
                  folder("XDG_CACHE_HOME", ".cache")},
          before_(snapshot())
    {
    }

    QStringList changed() const
    {
        const QStringList after = snapshot();
        QStringList changes;
        for (const QString& item : before_)
            if (!after.contains(item))
                changes.append(item);
        for (const QString& item : after)
            if (!before_.contains(item))
                changes.append(item);
        return changes;
    }

private:
    static QString folder(const char* variable, const QString& otherwise)
    {
        const QString set = qEnvironmentVariable(variable);
        return set.isEmpty() ? QDir::home().filePath(otherwise) : set;
    }

    /// The tests change the variables, so the folders are those of the start.
    QStringList snapshot() const
    {
        QStringList items;
        for (const QString& place : places_) {
            const QDir top(place);
            for (const QFileInfo& entry :
                 top.entryInfoList(kOurs, QDir::AllEntries | QDir::Hidden | QDir::System)) {
                items.append(described(entry));
                QDirIterator within(entry.filePath(),
                                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDirIterator::Subdirectories);
                while (within.hasNext()) {
                    within.next();
                    items.append(described(within.fileInfo()));
                }
            }
        }
        return items;
    }

    static QString described(const QFileInfo& item)
    {
        return item.filePath() + " (" + QString::number(item.size()) + " bytes, " +
               item.lastModified().toString(Qt::ISODateWithMs) + ')';
    }

    static inline const QStringList kOurs{"*airlume*", "QtProject.conf"};

    const QStringList places_;
    const QStringList before_;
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
    const RunnersFolders runners;
    const Scratch scratch;
    const int failed = runTests(argc, argv);
    bool clean = true;
    if (const QStringList left = scratch.leftovers(); !left.isEmpty()) {
        fprintf(stderr, "Left in the temporary folder: %s\n", qPrintable(left.join(", ")));
        clean = false;
    }
    if (const QStringList changes = runners.changed(); !changes.isEmpty()) {
        fprintf(stderr, "Changed in the folders of whoever runs the tests: %s\n",
                qPrintable(changes.join(", ")));
        clean = false;
    }
    return clean ? failed : 1;
}
