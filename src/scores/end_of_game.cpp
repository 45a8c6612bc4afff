#include "game/durations.h"
#include "game/win_main.h"
#include "scores/ranking.h"
#include "scores/win_enregistr.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/media.h"
#include "support/text.h"
#include "texts/localisation.h"

using namespace Fncts;

void WinMain::FinPartie(bool aClasser)
{
    activite.DrapStart = false;
    activite.InitDistrib = false;
    ModePause(false);
    if (horloge.NbAttentes() != 0)
        Alerte(
            TexteAlerte("FinPartie", QString("NoAttPause %1 and should be 0 !").arg(horloge.NbAttentes())));
    horloge.Arreter();
    AccorderChrono();
    essai = {};
    clics.Vider();
    activite.AClasser = aClasser;
    if (!aClasser)
        return;

    tapis.AfficherLogo(true);
    Rafraichir();
    ClasserDesQuePossible();
}

/// A dialog that was open when the last pair was found closes first; a deal asked for meanwhile comes after.
void WinMain::ClasserDesQuePossible()
{
    if (!activite.AClasser)
        return;
    if (!DrapMenu) {
        TimerClasser.startOnce(Durees::kClassementRetenu);
        return;
    }
    activite.AClasser = false;
    const bool demandee = std::exchange(activite.DonneDemandee, false);
    if (options.DistribAuto)
        Feliciter();
    const bool encore = options.DistribAuto || VerifierScore(horloge.TpsChrono());
    if (encore || demandee)
        DebChgtPlateau();
}

/// What takes the place of the ranking when the cards are dealt again without asking.
void WinMain::Feliciter()
{
    const Occupe occupe;
    JouerEffet(Bravo());
    Pause(Durees::kAvantRedistribution);
    winScores().ListBoxScores->clearSelection();
}

/// True when the player wants another game.
bool WinMain::VerifierScore(Secondes temps)
{
    const Occupe occupe;
    scores.Relire();
    scores.Rang = activite.Triche ? std::nullopt : Classer(scores.entrees, temps);
    const Annonce annonce = activite.Triche ? AnnonceDeTriche() : AnnonceDuRang(scores.Rang);
    JouerEffet(annonce.son);

    WinScores& palette = winScores();
    const bool dejaVisible = palette.isVisible();
    palette.AfficherScores(scores.Rang ? Inserer(scores.entrees, *scores.Rang, Score::De({}, temps))
                                       : scores.entrees);
    palette.Afficher(true);

    const QString titre = Remplir(Localisation::Txt_ClassTps(), {QString::number(donne.NbCartes)});
    WinEnregistr saisie(titre + TempsEnCentiemes(temps), annonce.texte, scores.Rang);
    const bool encore = saisie.ShowModal();
    app().NomRecord = saisie.Nom();
    scores.Inscrire(app().NomRecord, temps);

    palette.AfficherScores(scores.entrees);
    if (!dejaVisible)
        palette.CacherBientot();
    return encore;
}

void WinMain::EffacerScores()
{
    scores.Effacer();
}
