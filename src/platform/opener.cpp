#include "platform/opener.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QProcess>

namespace platform {
namespace {

class DesktopOpener : public Opener {
public:
    void open(const QUrl& url) override { QDesktopServices::openUrl(url); }

    void reveal(const FileItem& item) override
    {
        const QString service = "org.freedesktop.FileManager1";
        auto call =
            QDBusMessage::createMethodCall(service, "/org/freedesktop/FileManager1", service, "ShowItems");
        call << QStringList{item.url()} << QString();
        const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
        const auto orOpenParent = [this, pending, item] {
            if (pending.isError())
                openItem(item.parent());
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
