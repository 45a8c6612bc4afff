#include "app/update_check.h"
#include "app/win_infos.h"
#include "companions/win_controle.h"
#include "companions/win_copy_rg_paire.h"
#include "game/win_main.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "prefs_window/win_prefs.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/colon_paths.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/media.h"
#include "support/system.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

namespace {

const QString kProduit = "Pairlume";
const QString kPageFaq = "/Kiln/PgAide/Pairlume_FAQ.html";

/// The values with which every help message ends.
QStringList Construction()
{
    return {platform::systemDescription(), platform::toolkitDescription(), DateDeConstruction()};
}

/// No item when the document is missing, which the authors are told.
FileItem DocumentDAide(const QString& nom)
{
    FileItem document = app().RetDossPlx(DossPlx::Aide).child(nom);
    if (PasNil_Existe_Alias(document))
        return document;
    if (document)
        Alerte(TexteAlerte("Help menu", "This file should exists :\n" + AbsPath_f(document)));
    return {};
}

/// Offers to open `document`, and gives the answer. Where nothing on the system can show it, the program
/// does.
Reponse Proposer(const FileItem& document, const QString& texte, const QString& autre = {})
{
    const Reponse reponse = MyDialogBox({.texte = Remplir(texte, QStringList{kProduit} + Construction()),
                                         .action = Btn_OuvrirAide(),
                                         .annuler = Btn_Fermer(),
                                         .autre = autre});
    if (reponse == Reponse::Action)
        Ouvrir(document, [document] { WinCopyRgPaire(Guide{document}).ShowModal(); });
    return reponse;
}

Reponse ProposerAPropos()
{
    const Reponse reponse = MyDialogBox(
        {.texte = Remplir(Txt_AideNonDispo(), QStringList{kProduit, Menu_AppleApropos1()} + Construction()),
         .action = Btn_LireAbout(),
         .annuler = Btn_Fermer(),
         .autre = Btn_FAQ()});
    if (reponse == Reponse::Action)
        app().AppleAPropos_Action();
    return reponse;
}

void OuvrirDossierDesDonnees()
{
    if (PasNil_Existe_Alias(DossierPref))
        Ouvrir(DossierPref);
    else
        BeepNbT();
}

} // namespace

void App::OptionsPause_Action()
{
    winMain().BasculerPause();
}

void App::OptionsVoirTouches_Action()
{
    winMain().BasculerTouches();
}

void App::OptionsAnimations_Action()
{
    winMain().options.Animations = !winMain().options.Animations;
}

void App::OptionsSon_Action()
{
    winMain().options.SonOn = !winMain().options.SonOn;
}

void App::OptSmNbC_Action(int index)
{
    if (!VerifierJeuCourant())
        return;
    winMain().options.NbCartes = kNombresDeCartes.at(index);
    winMain().DebChgtPlateau();
}

void App::FenetreControle_Action()
{
    winControle().Afficher(!winControle().Cochee);
}

void App::FenetreScores_Action()
{
    winScores().Afficher(!winScores().Cochee);
}

void App::ApplePrefs_Action()
{
    if (platform::isDown(platform::Key::Shift) && ToucheOption()) {
        OuvrirDossierDesDonnees();
        return;
    }
    const bool sansIntegres = IgnrGrpDef;
    WinPrefs().ShowModal();
    if (IgnrGrpDef != sansIntegres)
        FichChoixGrp();
}

void App::AideVerrPref_Action()
{
    if (MyDialogBox({.texte = Txt_ConfVerrPref(), .action = Btn_Continuer(), .annuler = Btn_Annuler()}) !=
        Reponse::Action)
        return;
    VerrouPref[Verrou::Tout] = true;
    PlayT(Cadenas_Lock_1(), Attente::JusquALaFin);
}

void App::AideAide_Action()
{
    const FileItem document = DocumentDAide(NameFichReadMe());
    if ((document ? Proposer(document, Txt_AideDispo(), Btn_FAQ()) : ProposerAPropos()) == Reponse::Autre)
        OuvrirPage(kPageFaq);
}

void App::AidePerso_Action()
{
    if (const FileItem document = DocumentDAide(NameFichPersoPlx()))
        Proposer(document, Txt_AidePerso());
}

void App::AppleAPropos_Action()
{
    WinInfos().ShowModal();
}

void App::AppleAPropJeu_Action()
{
    WinCopyRgPaire(DossJeuCourant).ShowModal();
}

void App::AppleVMaJ_Action()
{
    miseAJour_->Verifier();
}
