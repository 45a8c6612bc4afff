#include "companions/win_controle.h"
#include "game/canvas.h"
#include "game/win_main.h"
#include "loader/loading.h"
#include "platform/desktop.h"
#include "scores/win_chrono.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/colon_paths.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

namespace {

QString EmplacementDuJeu()
{
    if (!PasNil_Existe_Alias(app().DossJeuCourant))
        return Txt_Attente();
    return EstDeBibliotheque(app().PathJeuCourant) ? app().PathJeuCourant : AbsPath_f(app().DossJeuCourant);
}

void SignalerEchec(const QString& nomJeu, const QString& illisible)
{
    const QString erreur = TexteDeLEchec(nomJeu, illisible);
    if (EstClassic(nomJeu))
        Signaler({.texte = Paragraphes(erreur, Txt_PasModifPkgApp()), .icone = Icone::Attention});
    else
        Signaler({.texte = erreur});
}

} // namespace

void WinMain::DebChgtPlateau()
{
    // Not yet: stopping the flip could lose a game that it wins, and a won game is ranked first.
    if (activite.AClasser || DernierRetournement()) {
        activite.DonneDemandee = true;
        return;
    }
    activite.DonneDemandee = false;
    activite.PlatEnCours = true;
    DrapMenu = false;
    app().EnableMenuBoutons();
    // Here and not in the loader: a flip that ended before the loader's first step would still open its
    // notes.
    ArreterRetournement();
    // Not through ModePause, which would set the old game ticking again.
    activite.DrapPaused = false;
    CanvPlat->update();
    horloge.OublierAttentes();
    CanvPlat->SelMouseCurs(Qt::ArrowCursor);
    winControle().ListBoxCartes->clear();
    Bulle(*winControle().StaticTextInfos, EmplacementDuJeu());
    ThreadChgPlateau.start([this] { Chargement(*this, ThreadChgPlateau).ThreadChgPlateau_Run(); });
}

void WinMain::MontrerLeTapis()
{
    tapis.AfficherLogo(true);
    Rafraichir();
    if (AinitProg)
        return;
    Show();
    winChrono().Show();
    winControle().Afficher(winControle().Cochee);
    winScores().Afficher(winScores().Cochee);
}

void WinMain::FinChgtPlateau(IssueDuChargement issue, const QString& nomJeu, const QString& illisible)
{
    const bool charge = issue == IssueDuChargement::Reussite;
    // Also on a failure, which leaves the last deal's values when the folder has gone.
    donne.DpJeuOkAimp = charge && app().CtrlImportJeu();
    tapis.AfficherLogo(false);
    tapis.CacherProgressBar();
    Rafraichir();
    platform::releaseFreeMemory(); // What the decoding of the pictures took.
    if (charge) {
        if (scores.Charger(NomDeLaTable(donne)))
            winScores().AfficherTable();
        winControle().ListBoxCartes->scrollToTop();
    } else {
        scores.Abandonner();
        Titrer(Txt_JeuDeCarte() + nomJeu + " - " + Txt_ErrorOnLoad());
        winScores().AfficherEchec();
        if (AinitProg && issue == IssueDuChargement::Echec)
            SignalerEchec(nomJeu, illisible);
    }

    if (issue == IssueDuChargement::Bogue) // Another deck would be no remedy.
        Retablir();
    else if (TypWMopen != Demarrage::Termine)
        PoursuivreDemarrage(charge, illisible);
    else if (charge)
        Distribuer();
    else
        RendreLaMain();
}

/// The start sequence and the board change are over, and the program is idle.
void WinMain::RendreLaMain()
{
    TypWMopen = Demarrage::Termine;
    activite.PlatEnCours = false;
    AinitProg = true;
    DrapMenu = true;
    app().EnableMenuBoutons();
}
