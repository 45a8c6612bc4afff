#include "game/win_main.h"
#include "loader/faces.h"
#include "loader/loading.h"
#include "scores/win_enregistr.h"
#include "settings/app.h"
#include "support/dialogs.h"
#include "support/media.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

void WinMain::FinWMopen(bool demanderLeJeu)
{
    TypWMopen = demanderLeJeu ? Demarrage::JeuChoisi : Demarrage::JeuMemorise;
    if (demanderLeJeu)
        DemanderPremierJeu();
    else
        DebChgtPlateau();
}

void WinMain::DemanderPremierJeu()
{
    Titrer(Txt_Attente());
    tapis.Etendre(EnFond(GetPctDeSetImg(PlxFondDef(), app().EcrFdpi), app().EcrFdpi));
    MontrerLeTapis();
    AinitProg = true;

    const MenuJeux& menu = app().FichSmJeu;
    if (options.GroupDemar && menu.NbJeuxDef() < menu.NbJeuxTot() && !app().ChoixGroupes()) {
        Abandonner();
        return;
    }
    const bool distribuer = WinEnregistr().ShowModal();
    PresenterAuPremierLancement();
    if (distribuer) {
        DebChgtPlateau();
        return;
    }
    TexteAPropJeu = Remplir(Menu_AppleApropos2(), {app().NomJeuCourant()});
    RendreLaMain();
}

/// After each load that the start sequence began.
void WinMain::PoursuivreDemarrage(bool charge, const QString& illisible)
{
    if (charge) {
        TypWMopen = Demarrage::Termine;
        AinitProg = true;
        PresenterAuPremierLancement();
        Distribuer();
    } else if (TypWMopen == Demarrage::JeuChoisi) {
        RendreLaMain();
    } else {
        PresenterAuPremierLancement();
        RechargerJeuDeBase(illisible);
    }
}

void WinMain::RechargerJeuDeBase(const QString& illisible)
{
    const QString enEchec = app().NomJeuCourant();
    if (EstClassic(enEchec) && EstDeBibliotheque(app().PathJeuCourant)) {
        App::AnnoncerClassicPerdu();
        Abandonner();
        return;
    }
    MyDialogBox({.texte = Paragraphes(TexteDeLEchec(enEchec, illisible), Txt_ApplicRechargJeuBase())});
    app().AdopterJeu(kNomClassic);
    DebChgtPlateau();
}

void WinMain::PresenterAuPremierLancement()
{
    if (std::exchange(DrapPrefs, false))
        app().AppleAPropos_Action();
}
