#include "platform/opener.h"

#include "platform/failure.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>

namespace platform {
namespace {

/// The desktop's own opener, which tells by its exit status whether any program took the thing.
const QString kXdgOpen = "xdg-open";

class DesktopOpener : public Opener {
public:
    // Not through Qt, which starts the same program but never hears whether it failed.
    void open(const QUrl& url, OrElse orElse) override
    {
        // No parent, which would kill it at quit: on a plain desktop it lasts as long as the viewer it
        // starts.
        auto* process = new QProcess;
        process->setProgram(kXdgOpen);
        process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        const auto failed = [process, orElse] {
            process->deleteLater();
            if (orElse)
                guarded(orElse);
        };
        QObject::connect(process, &QProcess::finished,
                         [process, failed](int code, QProcess::ExitStatus status) {
                             if (status == QProcess::NormalExit && code == 0)
                                 process->deleteLater();
                             else
                                 failed();
                         });
        QObject::connect(process, &QProcess::errorOccurred, [failed](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                failed();
        });
        process->start();
    }

    void reveal(const FileItem& item, OrElse orElse) override
    {
        const QString service = "org.freedesktop.FileManager1";
        auto call =
            QDBusMessage::createMethodCall(service, "/org/freedesktop/FileManager1", service, "ShowItems");
        call << QStringList{item.url()} << QString();
        const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
        const auto orOpenParent = [this, pending, item, orElse] {
            if (pending.isError())
                openItem(item.parent(), orElse);
        };
        // Without a bus the call has failed already, and no watcher would ever say so.
        if (pending.isFinished()) {
            orOpenParent();
            return;
        }
        auto* watcher = new QDBusPendingCallWatcher(pending, qApp);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, orOpenParent);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
    }

    bool launch(const FileItem& program) override
    {
        return program.isRegularFile() &&
               QProcess::startDetached(program.path(), {}, program.parent().path());
    }
};

Opener* replacement = nullptr;

} // namespace

Opener& opener()
{
    static DesktopOpener real;
    return replacement ? *replacement : real;
}

void setOpener(Opener* opener)
{
    replacement = opener;
}

} // namespace platform
