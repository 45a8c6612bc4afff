#include "decks/library.h"

#include "decks/identifiers.h"
#include "decks/supplement.h"
#include "platform/places.h"
#include "support/alerts.h"
#include "support/colon_paths.h"
#include "support/files.h"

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

FileItem DossierPlx(DossPlx genre, const FileItem& plxSupp)
{
    switch (genre) {
    case DossPlx::JeuxRsc:
        return DossierIntegre(kDossierDesJeux);
    case DossPlx::SonsRsc:
        return DossierIntegre(kDossierDesSons);
    case DossPlx::Aide:
        return DossierIntegre("ReadMe");
    case DossPlx::JeuxSup:
        return SousDossier(plxSupp, kDossierDesJeux);
    case DossPlx::SonsSup:
        return SousDossier(plxSupp, kDossierDesSons);
    }
    return {};
}

FileItem DossierDuJeu(const QString& nom, const FileItem& plxSupp)
{
    return EnfantAffiche(DossierPlx(EstIntegre(nom) ? DossPlx::JeuxRsc : DossPlx::JeuxSup, plxSupp),
                         NomDuDossier(nom));
}

QString IdentifiantReconnu(const QString& identifiant, const FileItem& dossier, const FileItem& plxSupp)
{
    const QString nom = RetNomJeuCartes(identifiant);
    if (EstExterne(identifiant) && !EstIntegre(nom) && DossierDuJeu(nom, plxSupp).isSameAs(dossier))
        return IdentifiantDeBibliotheque(nom);
    return identifiant;
}

bool EstImportable(const QString& identifiant, const FileItem& dossier, const FileItem& plxSupp)
{
    return EstExterne(identifiant) && DossierPlx(DossPlx::JeuxSup, plxSupp) && PasNil_Existe_Alias(dossier) &&
           dossier.parent();
}
