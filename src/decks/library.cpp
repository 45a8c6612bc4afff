#include "decks/supplement.h"
#include "platform/desktop.h"
#include "platform/places.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/colon_paths.h"
#include "support/files.h"
#include "support/system.h"

using namespace Fncts;

namespace {

/// Whether a folder of the program's own is in place; the authors hear of one that is not.
bool EstEnPlace(const FileItem& dossier, const QString& designation)
{
    if (dossier.isFolder())
        return true;
    Alerte(TexteAlerte("RetDossPlx", designation + " '" + AbsPath_f(dossier, Fin::DeuxPointsSiDossier) +
                                         (dossier.exists() ? "' is not a folder !" : "' does not exist !")));
    return false;
}

FileItem DossierIntegre(const QString& nom)
{
    const FileItem ressources = platform::programFolder().child("ImpRsc");
    const FileItem dossier = ressources.child(nom);
    return EstEnPlace(ressources, "The folder") && EstEnPlace(dossier, "The item of 'ImpRsc'") ? dossier
                                                                                               : FileItem();
}

FileItem SousDossier(const FileItem& parent, const QString& nom)
{
    const FileItem dossier = parent.resolved().child(nom).resolved();
    return dossier.isFolder() ? dossier : FileItem();
}

} // namespace

FileItem App::RetDossPlx(DossPlx genre) const
{
    switch (genre) {
    case DossPlx::JeuxRsc:
        return DossierIntegre(kDossierDesJeux);
    case DossPlx::SonsRsc:
        return DossierIntegre(kDossierDesSons);
    case DossPlx::Aide:
        return DossierIntegre("ReadMe");
    case DossPlx::JeuxSup:
        return SousDossier(DossierPlxSupp, kDossierDesJeux);
    case DossPlx::SonsSup:
        return SousDossier(DossierPlxSupp, kDossierDesSons);
    }
    return {};
}

FileItem App::DossierDuJeu(const QString& nom) const
{
    return EnfantAffiche(RetDossPlx(EstIntegre(nom) ? DossPlx::JeuxRsc : DossPlx::JeuxSup),
                         NomDuDossier(nom));
}

void App::AdopterJeu(const QString& nom)
{
    DossJeuCourant = DossierDuJeu(nom);
    PathJeuCourant = IdentifiantDeBibliotheque(nom);
    FichSmJeu.Cocher(nom);
}

void App::LirePathPlxCreator(bool chercherDossier)
{
    if (const auto transmis = JeuTransmis(platform::clipboardText())) {
        PathJeuCourant = *transmis;
        PressPapTxt({});
        chercherDossier = true;
    }
    PathJeuCourant = Normaliser(PathJeuCourant);
    if (!chercherDossier)
        return;
    // An identifier that names nothing has no folder: the last deck must not be dealt and ranked under its
    // name.
    DossJeuCourant =
        EstExterne(PathJeuCourant) ? DossierExterne(PathJeuCourant) : DossierDuJeu(NomJeuCourant());
    ReconnaitreJeuSupp();
}

/// A deck that was opened as a folder may be one of the supplementary folder's.
void App::ReconnaitreJeuSupp()
{
    const QString nom = NomJeuCourant();
    if (EstExterne(PathJeuCourant) && !EstIntegre(nom) && DossierDuJeu(nom).isSameAs(DossJeuCourant))
        PathJeuCourant = IdentifiantDeBibliotheque(nom);
}

bool App::CtrlImportJeu() const
{
    return EstExterne(PathJeuCourant) && RetDossPlx(DossPlx::JeuxSup) &&
           PasNil_Existe_Alias(DossJeuCourant) && DossJeuCourant.parent();
}
