#include "decks/supplement.h"
#include "game/win_main.h"
#include "platform/opener.h"
#include "platform/places.h"
#include "selection/win_charg_jeu_carte.h"
#include "settings/app.h"
#include "support/colon_paths.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/system.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

namespace {

const QString kPageDesJeux = "/Kiln/Jeux_Cartes_Plx/";
const QString kPagePlxCreator = "/site/PlxCreator_Pg.html";
const QString kPagePlxCreatorEnFrancais = "/site/PlxCreator_Pg-fr.html";

/// Where the player is likely to keep other decks; not among the program's own.
FileItem VoisinageDe(const FileItem& jeu)
{
    if (platform::programFolder().holds(jeu))
        return {};
    return jeu.parent() ? jeu.parent() : jeu;
}

bool AccepteDeRemplacer(const QString& nom)
{
    return Signaler({.texte = Remplir(Txt_JeuExistRempl(), {nom}),
                     .action = Btn_Remplacer(),
                     .annuler = Btn_NePasRempl(),
                     .parent = &winMain()}) == Reponse::Action;
}

void SignalerImport(Import echec)
{
    const QString erreur = Txt_ErrImportJeu();
    Signaler(
        {.texte = echec == Import::RemplacementImpossible ? Paragraphes(erreur, Txt_Rempl_Imposs()) : erreur,
         .icone = Icone::Attention});
}

} // namespace

void App::FichierNouvellePartie_Action()
{
    const QString avant = PathJeuCourant;
    LirePathPlxCreator(false);
    if (PathJeuCourant != avant)
        FichSmJeu.Cocher(EstDeBibliotheque(PathJeuCourant) ? NomJeuCourant() : QString());
    if (VerifierJeuCourant())
        winMain().DebChgtPlateau();
}

void App::FichSmJeu_Action(int index)
{
    const QString nom = FichSmJeu.Lignes().at(index);
    WinChargJeuCarte question(nom, Txt_VousPouvezEgal());
    if (!question.ShowModal() || !ChoisirJeu(nom))
        return;
    winMain().options.NbCartes = question.NbCartes();
    winMain().DebChgtPlateau();
}

void App::FichierChargerAutreJeu_Action()
{
    if (const FileItem dossier = MyDialogFolder(VoisinageDe(DossJeuCourant), Txt_ChoisirUnDossJeu()))
        ChargerAutreJeu(dossier);
}

void App::FichierImportJeuCour_Action()
{
    const FileItem source = DossJeuCourant;
    const FileItem destination = RetDossPlx(DossPlx::JeuxSup).child(source.name());
    if (!CtrlImportJeu() || ImportSeMord(source, destination)) {
        SignalerImport(Import::Echoue);
        return;
    }
    if (destination.exists() && !AccepteDeRemplacer(NomAffiche(source)))
        return;
    if (const Import resultat = ImporterJeu(source, destination); resultat != Import::Reussi) {
        SignalerImport(resultat);
        return;
    }
    AdopterJeu(NomAffiche(destination));
    FichChoixGrp();
}

void App::FichierTeleChargerJeu_Action()
{
    FileItem dossier = CreerVrifPlxSupp(DossierPlxSupp.child(kDossierDesJeux));
    if (!dossier) {
        if (!CreerSelPlxSupp())
            return;
        dossier = DossierPlxSupp;
    }
    if (MyDialogBox({.texte = Txt_JeuxTelecharges(), .action = Btn_SiteWeb(), .annuler = Btn_Fermer()}) !=
        Reponse::Action)
        return;
    OuvrirPage(kPageDesJeux);
    Ouvrir(dossier);
}

void App::FichierLancePlxCrt_Action()
{
    if (!PasNil_Existe_Alias(AppPlxCreat))
        AppPlxCreat = MyDialogLoad(platform::applicationsFolder(), Txt_SelectApplicPlxCrt());
    if (AppPlxCreat && platform::opener().launch(AppPlxCreat))
        return;
    // Forgotten, so that the player can pick another next time.
    AppPlxCreat = {};
    if (MyDialogBox({.texte = Txt_PageWebPlxCrt(),
                     .action = Btn_Fermer(),
                     .annuler = Btn_SiteWeb(),
                     .echappe = Reponse::Action}) == Reponse::Annuler)
        OuvrirPage(A_LangLoc() == "fr" ? kPagePlxCreatorEnFrancais : kPagePlxCreator);
}
