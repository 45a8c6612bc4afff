#include "companions/win_controle.h"
#include "game/durations.h"
#include "game/placement.h"
#include "game/win_main.h"
#include "platform/desktop.h"
#include "platform/windowing.h"
#include "scores/win_chrono.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "settings/prefs_file.h"
#include "support/alerts.h"
#include "support/blocker.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

namespace {

void Disposer(const Disposition& disposition)
{
    const QRect ecran = platform::mainScreen();
    winMain().Placer(PlaceDuPlateau({disposition.plateau.topLeft(), winMain().size()}, ecran));

    winControle().Retrouver(disposition.controle, PlaceDuControle(ecran));
    winControle().ReglerColonnes(disposition.largeursControle);
    winControle().Cochee = disposition.controleAffiche;

    winScores().Retrouver(disposition.scores, PlaceDesScores(ecran, winScores().maximumSize()));
    winScores().Cochee = disposition.scoresAffiches;

    winChrono().Retrouver(disposition.chrono, disposition.plateau.topLeft());
}

Disposition DispositionActuelle()
{
    return {.plateau = winMain().geometry(),
            .controle = winControle().PlaceAMemoriser(),
            .largeursControle = winControle().LargeursDesColonnes(),
            .scores = winScores().PlaceAMemoriser(),
            .chrono = winChrono().geometry().topLeft(),
            .controleAffiche = winControle().Cochee,
            .scoresAffiches = winScores().Cochee};
}

} // namespace

bool App::PrefsCharger()
{
    Preferences defauts;
    defauts.souvenirs.DateDerLaunch = DateDuJour;
    defauts.reglages.CharTouches = CharTouches;
    const PrefsAuDemarrage demarrage = ChargerFichierPrefs(defauts, Durees::kAttenteDuVerrou);
    if (demarrage.lecture.illisible)
        BeepNbT(kBipsEchec);
    const bool premierLancement = !demarrage.lecture.texte;
    CtrlFenetrOuv({&winMain()});

    const Preferences& prefs = demarrage.prefs;
    Reglages::operator=(prefs.reglages);
    Souvenirs::operator=(prefs.souvenirs);
    winMain().options = prefs.options;
    AffHelpTag = prefs.affHelpTag;
    if (const QString message = MessageDeLecture(demarrage); !message.isEmpty())
        MyDialogBox({.texte = message});

    for (const Evenement evenement : kEvenements)
        PrefSon(evenement);
    RetrouverJeuCourant(premierLancement);
    Disposer(prefs.disposition);
    if (!PasNil_Existe_Alias(AppPlxCreat))
        AppPlxCreat = ChercherPlxCreator();
    return premierLancement;
}

/// A missing deck that this lets through is reported by the start sequence, when its load fails.
void App::RetrouverJeuCourant(bool premierLancement)
{
    LirePathPlxCreator(true);
    if (PasNil_Existe_Alias(DossJeuCourant) || !RetDossPlx(DossPlx::JeuxSup) || !RetDossPlx(DossPlx::JeuxRsc))
        return;
    const QString nom = NomJeuCourant();
    if (!EstIntegre(nom) && PasNil_Existe_Alias(DossierDuJeu(nom))) {
        AdopterJeu(nom); // It has been moved into the supplementary folder.
        return;
    }
    if (!premierLancement)
        BeepNbT();
    if (EstClassic(nom))
        return;
    if (!premierLancement)
        MyDialogBox({.texte = Paragraphes(Remplir(Txt_DossNotFound(), {nom}), Txt_ApplicRechargJeuBase())});
    AdopterJeu(kNomClassic);
}

void App::PrefsSauver() const
{
    Preferences prefs{.reglages = *this,
                      .souvenirs = *this,
                      .options = winMain().options,
                      .disposition = DispositionActuelle()};
    prefs.souvenirs.DateDerLaunch = DateDuJour;
    // Each window would be stored in the corner: the file's places stay, as it holds them now.
    if (!platform::windowPlacesKnown())
        prefs = AvecLesPlacesDe(prefs, LirePreferences(LireFichierPrefs().texte.value_or(QString()), {}));
    EcrireFichierPrefs(prefs);
}
