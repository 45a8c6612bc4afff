#include "support/system.h"

#include "build_config.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/opener.h"

namespace Fncts {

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

void OuvrirPage(const QString& chemin)
{
    platform::opener().open(QUrl(AdresseDuSite(chemin)));
}

} // namespace Fncts
