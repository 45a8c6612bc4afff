#include "support/blocker.h"

#include "support/alerts.h"
#include "support/window.h"

#include <QApplication>

namespace Fncts {
namespace {

/// One click activates several windows in turn; they share one beep.
constexpr platform::Ticks kEntreDeuxBips{12};

Fenetre* MemFenetr = nullptr;
platform::Ticks TpDerTicks{};

} // namespace

bool CtrlDsFenetrDiag(Fenetre* porteuse, bool bloquer)
{
    if (bloquer && !(porteuse && porteuse->isVisible()))
        return false;
    MemFenetr = bloquer ? porteuse : nullptr;
    TpDerTicks = platform::ticks();
    for (Fenetre* fenetre : Fenetre::Ouvertes())
        fenetre->Couvrir(bloquer && fenetre != porteuse && fenetre->isVisible());
    return bloquer;
}

void CmLabBlockUI(const Fenetre& activee)
{
    const platform::Ticks depuis = platform::ticks() - std::exchange(TpDerTicks, platform::ticks());
    if (!MemFenetr)
        return;
    if (MemFenetr != &activee) {
        if (depuis > kEntreDeuxBips)
            BeepNbT();
        MemFenetr->Show();
    }
    // Here a sheet is a window of its own. A click on a palette can leave the keyboard with the window
    // under the sheet, which hears no key while the sheet is up.
    if (QWidget* feuille = QApplication::activeModalWidget())
        feuille->activateWindow();
}

void WrkArrSegButBugF(Fenetre& fenetre)
{
    QWidget* controle = fenetre.focusWidget();
    (controle ? controle : &fenetre)->setFocus();
}

void CtrlFenetrOuv(const QList<const Fenetre*>& permises)
{
    QString liste;
    for (const Fenetre* fenetre : Fenetre::Ouvertes())
        if (!permises.contains(fenetre))
            liste += "\n • '" + fenetre->windowTitle() + '\'';
    if (!liste.isEmpty())
        Alerte(
            "Error ! Please contact the authors, CtrlFenetrOuv, Those windows shouldn't be already opened:" +
            liste);
}

Feuille::~Feuille()
{
    if (posee_)
        CtrlDsFenetrDiag(porteuse_, false);
    if (porteuse_)
        WrkArrSegButBugF(*porteuse_);
}

} // namespace Fncts
