#include "game/durations.h"
#include "game/win_main.h"
#include "scores/ranking.h"
#include "scores/scores_file.h"
#include "scores/win_enregistr.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/media.h"
#include "support/text.h"
#include "texts/localisation.h"

using namespace Fncts;

namespace {

/// A game without a name is not kept.
void Inscrire(TableScores& table, const QString& nom, Secondes temps)
{
    if (nom.isEmpty())
        table.Rang.reset();
    if (table.Rang)
        AjouterMeilleurScore(table, nom, temps);
}

} // namespace

void WinMain::FinPartie(bool aClasser)
{
    activite.DrapStart = false;
    activite.InitDistrib = false;
    ModePause(false);
    if (horloge.NbAttentes() != 0)
        Alerte(
            TexteAlerte("FinPartie", QString("NoAttPause %1 and should be 0 !").arg(horloge.NbAttentes())));
    AccorderChrono();
    essai = {};
    clics.Vider();
    if (!aClasser)
        return;

    const Secondes temps = horloge.TpsChrono();
    tapis.AfficherLogo(true);
    Rafraichir();
    if (options.DistribAuto)
        Feliciter();
    if (options.DistribAuto || VerifierScore(temps))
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
    Inscrire(scores, app().NomRecord, temps);

    palette.AfficherScores(scores.entrees);
    if (!dejaVisible)
        palette.CacherBientot();
    return encore;
}
