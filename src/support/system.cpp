#include "support/system.h"

#include "build_config.h"
#include "platform/desktop.h"
#include "platform/event_loop.h"
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/opener.h"
#include "support/dialogs.h"
#include "support/text.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

using namespace std::chrono_literals;

namespace Fncts {
namespace {

constexpr auto kProchainEssai = 1s;

/// A message box may come up: the window in front is the one that was there when the program asked, or the
/// program is idle.
bool Disponible(const QPointer<QWidget>& devant)
{
    return DrapMenu || (!DrapDiagBox && devant && QApplication::activeModalWidget() == devant);
}

void DesQueDisponible(const QPointer<QWidget>& devant, const std::function<void()>& action,
                      platform::Duration delai = {})
{
    platform::eventLoop().schedule(delai, [devant, action] {
        if (Disponible(devant))
            platform::guarded(action);
        else
            DesQueDisponible(devant, action, kProchainEssai);
    });
}

/// What the opener runs when nothing could open `quoi`.
platform::Opener::OrElse SiRienNOuvre(const QString& quoi, std::function<void()> sinon)
{
    if (!sinon)
        sinon = [quoi] {
            Signaler({.texte = Remplir(Localisation::Txt_OuvertureImpossible(), {quoi}),
                      .icone = Icone::Attention});
        };
    return [devant = QPointer<QWidget>(QApplication::activeModalWidget()), sinon] {
        DesQueDisponible(devant, sinon);
    };
}

/// A link as the player reads it: a mail subject's "18:27", not the "18%3A27" that the link itself carries.
QString Lisible(const QUrl& adresse)
{
    return QUrl::fromPercentEncoding(adresse.toDisplayString().toUtf8());
}

} // namespace

void PressPapTxt(const QString& texte)
{
    platform::setClipboardText(texte);
}

bool KbAsyncShCutKey()
{
    return platform::isDown(platform::Key::Command);
}

bool ToucheOption()
{
    return platform::isDown(platform::Key::Option);
}

QString TypeCompil(const QString& separateur)
{
    return platform::systemDescription() + separateur + platform::toolkitDescription();
}

QString AdresseDuSite(const QString& chemin)
{
    return QString("https://") + build::kWebHost + chemin;
}

void Ouvrir(const QUrl& adresse, std::function<void()> sinon)
{
    platform::opener().open(adresse, SiRienNOuvre(Lisible(adresse), std::move(sinon)));
}

void Ouvrir(const FileItem& element, std::function<void()> sinon)
{
    platform::opener().openItem(element, SiRienNOuvre(element.path(), std::move(sinon)));
}

void Montrer(const FileItem& element)
{
    platform::opener().reveal(element, SiRienNOuvre(element.parent().path(), {}));
}

void OuvrirPage(const QString& chemin)
{
    Ouvrir(QUrl(AdresseDuSite(chemin)));
}

} // namespace Fncts
