#include "game/canvas.h"
#include "game/win_main.h"
#include "play/flip.h"
#include "support/alerts.h"

#include <QCursor>

void WinMain::InverserCarte(std::optional<Case> c)
{
    const QScopedValueRollback enCours(activite.ClicEnCours, true);
    // A button pressed on the last board can be released while the next one is being dealt.
    if (!activite.InitDistrib || activite.PlatEnCours)
        c.reset();

    if (activite.InvEnCours) {
        clics.Ajouter(c);
    } else if (c) {
        activite.ArAnimInv = false;
        activite.ArretInv = false;
        DebAffInvCarte(*c);
    } else {
        Fncts::BeepNbT();
    }
}

void WinMain::DebAffInvCarte(Case c)
{
    CanvPlat->SelMouseCurs(Qt::ArrowCursor);
    if (!activite.DrapStart)
        CommencerPartie();
    const Retournee carte{c, LigneDeLaCarte(c)};
    const bool peutTourner = carte.ligne >= 0 && plateau[c].EstCachee();
    DesignerLesLignes(essai.premiere.value_or(Retournee()).ligne, peutTourner ? carte.ligne : -1);
    if (!peutTourner) {
        Fncts::BeepNbT();
        return;
    }
    ThreadAffInvCarte.start(
        [this, carte] { Retournement(*this, ThreadAffInvCarte, carte).ThreadAffInvCarte_Run(); });
    activite.InvEnCours = true;
}

void WinMain::CommencerPartie()
{
    activite.DrapStart = true;
    if (donne.VoirRectoCartes)
        AfficherTouches();
    horloge.Demarrer();
    AccorderChrono();
}

void WinMain::FinRetournement(const FileItem& FichWinCopRight)
{
    if (FichWinCopRight && !activite.ArretInv)
        AffWRgPr(FichWinCopRight);
    activite.InvEnCours = false;
    FinAffInvCarte();
    if (donne.EstFinie())
        FinPartie(true);
    else if (std::exchange(activite.DonneDemandee, false))
        DebChgtPlateau();
}

bool WinMain::DernierRetournement() const
{
    return activite.InvEnCours && (donne.NbPaires + 1) * 2 >= donne.NbCartes;
}

void WinMain::FinAffInvCarte()
{
    const FileDeClics::Suite suite = clics.Prendre();
    if (suite.bip)
        Fncts::BeepNbT();
    if (suite.carte && !activite.ArretInv)
        DebAffInvCarte(*suite.carte);
    else
        CanvPlat->EvMouseMove(CanvPlat->mapFromGlobal(QCursor::pos()));
}
