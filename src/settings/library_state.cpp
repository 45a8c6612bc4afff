#include "decks/library.h"
#include "platform/desktop.h"
#include "settings/app.h"
#include "support/system.h"

FileItem App::RetDossPlx(DossPlx genre) const
{
    return DossierPlx(genre, DossierPlxSupp);
}

FileItem App::DossierDuJeu(const QString& nom) const
{
    return ::DossierDuJeu(nom, DossierPlxSupp);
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
        Fncts::PressPapTxt({});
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

void App::ReconnaitreJeuSupp()
{
    PathJeuCourant = IdentifiantReconnu(PathJeuCourant, DossJeuCourant, DossierPlxSupp);
}

bool App::CtrlImportJeu() const
{
    return EstImportable(PathJeuCourant, DossJeuCourant, DossierPlxSupp);
}
