#include "support/files.h"

#include "platform/failure.h"
#include "platform/places.h"
#include "support/alerts.h"
#include "support/system.h"
#include "support/text.h"

namespace Fncts {
namespace {

const QString kNomDossierDonnees = "org.pairlume.Pairlume Datas";
const QString kNomAncienDossier = "Pairlume";
/// Hidden, as the player has no use for it.
const QString kNomVerrou = ".Pairlume.lock";

/// The plain name, since another program's "pairlume" is no earlier folder of ours to move.
FileItem AncienEmplacement(const QString& nom)
{
    const FileItem element = platform::preferencesFolder().child(nom);
    return element.name() == nom ? element.resolved() : FileItem();
}

void CreerDossierDonnees(const FileItem& dossier)
{
    if (const FileItem ancien = AncienEmplacement(kNomAncienDossier); ancien.isFolder()) {
        ancien.moveTo(dossier);
        return;
    }
    dossier.createFolder();
    if (const FileItem ancien = AncienEmplacement(kNomFichierPrefs); ancien.exists())
        ancien.moveTo(dossier.child(kNomFichierPrefs));
}

/// Only the temporary files of our own saves that no save is still writing: whatever else is there is left
/// alone, even what earlier versions left, since their names are such as a player may give a copy.
void RetirerLesRestes(const FileItem& dossier)
{
    for (const FileItem& element : dossier.children())
        element.removeInterruptedWrite();
}

} // namespace

bool PasNil_Existe_Alias(const FileItem& element)
{
    return GetItemMoT_f(element).exists();
}

QString Extension_f(const FileItem& element)
{
    const QString nom = element.name();
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point <= 0 || point == nom.size() - 1 || IsDoss_f(element))
        return {};
    return nom.sliced(point);
}

QString NomSansExtension(const FileItem& element)
{
    return element.name().chopped(Extension_f(element).size());
}

bool RemoveFileOrFolder(const FileItem& element)
{
    if (element.isFolder())
        for (const FileItem& enfant : element.children())
            RemoveFileOrFolder(enfant);
    return !platform::succeeds([&] { element.remove(); });
}

void RevealEltFinder(const FileItem& element)
{
    if (!PasNil_Existe_Alias(element))
        BeepNbT();
    else if (element.parent())
        Montrer(element);
    else
        Ouvrir(element);
}

FileItem RetDossCetApp()
{
    return platform::programFolder().parent();
}

bool RetAcceptFilDrop(const FileItem& element)
{
    return element.isAlias() || IsDoss_f(element);
}

bool DefDossAppDataPref()
{
    DossierPref = {};
    const FileItem donnees = platform::applicationDataFolder();
    if (!PasNil_Existe_Alias(donnees))
        return false;
    const FileItem dossier = donnees.child(kNomDossierDonnees);
    if (!dossier.exists() && !platform::succeeds([&] { CreerDossierDonnees(dossier); })) {
        BeepNbT(kBipsEchec);
        Alerte(TexteAlerte("DefDossAppDataPref, problem while creating Preferences folder!"));
        return false;
    }
    if (IsDoss_f(dossier.resolved()))
        DossierPref = dossier.resolved();
    if (DossierPref)
        RetirerLesRestes(DossierPref);
    return bool(DossierPref);
}

VerrouDesDonnees::VerrouDesDonnees(std::chrono::milliseconds patience)
    : verrou_(DossierPref.child(kNomVerrou), patience)
{
}

QString LireTexte(const FileItem& fichier, qint64 limite)
{
    FileItem::Identity ignoree;
    return LireTexte(fichier, limite, ignoree);
}

QString LireTexte(const FileItem& fichier, qint64 limite, FileItem::Identity& identite)
{
    return UnifierFinsDeLigne(NettoiBadEncod(fichier.read(limite, identite)));
}

void EcrireTexte(const FileItem& fichier, const QString& texte, const QString& routine)
{
    if (platform::succeeds([&] { fichier.write(texte.toUtf8()); }))
        return;
    BeepNbT(kBipsEchec);
    Alerte(TexteAlerte(routine + ", problem while writing file!"));
}

} // namespace Fncts
