#include "decks/supplement.h"
#include "game/win_main.h"
#include "scores/win_enregistr.h"
#include "selection/win_charg_jeu_carte.h"
#include "selection/win_group.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/colon_paths.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/system.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

namespace {

bool Verifier(const FileItem& dossier, const QString& nom)
{
    if (PasNil_Existe_Alias(dossier))
        return true;
    Signaler({.texte = Remplir(Txt_DossNotFound(), {nom})});
    return false;
}

void SignalerSupplement()
{
    Signaler({.texte = Txt_PbDossPlxSupp(), .icone = Icone::Attention});
}

FileItem DemanderSupplement(const FileItem& actuel)
{
    if (MyDialogBox({.texte = Remplir(Txt_ChoiDossPlxSupp(), {Menu_FichierChoixGrp()}),
                     .action = Btn_ChoisirDoss(),
                     .annuler = Btn_Annuler()}) != Reponse::Action)
        return {};
    const FileItem choisi = MyDialogFolder(actuel, Txt_SelectDossPlxSupp());
    if (!choisi)
        return {};
    FileItem dossier = CreerVrifPlxSupp(SupplementDe(choisi));
    if (!dossier)
        SignalerSupplement();
    return dossier;
}

} // namespace

bool App::ChoisirJeu(const QString& nom)
{
    if (!Verifier(DossierDuJeu(nom), nom))
        return false;
    AdopterJeu(nom);
    return true;
}

bool App::VerifierJeuCourant() const
{
    return Verifier(DossJeuCourant, NomJeuCourant());
}

bool App::ChargerMenuJeu(bool choisirCollections)
{
    ReconnaitreJeuSupp();
    const auto jeux = Bibliotheque::Explorer(RetDossPlx(DossPlx::JeuxRsc), RetDossPlx(DossPlx::JeuxSup));
    for (const QString& nom : jeux.malNommes)
        Alerte("les noms de dossiers Jeux de cartes par défaut du dossier 'ImpRsc' ne doivent pas avoir de "
               "groupe :\n'" +
               nom + '\'');
    if (choisirCollections)
        WinGroup(jeux.Collections(IgnrGrpDef)).ShowModal();
    if (!jeux.avecClassic) {
        FichSmJeu = {};
        AnnoncerClassicPerdu();
        return false;
    }
    FichSmJeu = MenuJeux(jeux, TabGrpJeux, IgnrGrpDef);
    FichSmJeu.Cocher(NomJeuCourant());
    return true;
}

void App::AnnoncerClassicPerdu()
{
    Signaler({.texte = Paragraphes(Txt_PasModifPkgApp(), Txt_ApplicVaQuitter()),
              .action = Btn_Quit(),
              .icone = Icone::Attention});
}

void App::FichChoixGrp()
{
    if (!ChoixGroupes())
        winMain().Fermer();
    else if (WinEnregistr().ShowModal())
        winMain().DebChgtPlateau();
}

bool App::CreerSelPlxSupp()
{
    const FileItem dossier = DemanderSupplement(DossierPlxSupp);
    if (!dossier)
        return false;
    Ouvrir(dossier);
    const bool autre = !std::exchange(DossierPlxSupp, dossier).isSameAs(dossier);
    const FileItem sons = CreerVrifPlxSupp(dossier.child(kDossierDesSons));
    const FileItem jeux = CreerVrifPlxSupp(dossier.child(kDossierDesJeux));
    if (!sons || !jeux)
        SignalerSupplement();
    if (jeux && autre)
        FichChoixGrp();
    return bool(jeux);
}

void App::ChargerAutreJeu(const FileItem& dossier)
{
    WinChargJeuCarte question(NomAffiche(dossier), Txt_VousPouvezDepl());
    if (!question.ShowModal() || !Verifier(dossier, NomAffiche(dossier)))
        return;
    winMain().options.NbCartes = question.NbCartes();
    const QStringList& noms = FichSmJeu.Lignes();
    const auto connu = std::ranges::find_if(
        noms, [&](const QString& nom) { return !EstIntegre(nom) && DossierDuJeu(nom).isSameAs(dossier); });
    if (connu != noms.end()) {
        AdopterJeu(*connu);
    } else {
        DossJeuCourant = dossier;
        PathJeuCourant = IdentifiantExterne(dossier);
        FichSmJeu.Cocher({});
    }
    winMain().DebChgtPlateau();
}
