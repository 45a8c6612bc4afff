#include "settings/prefs_file.h"

#include "platform/failure.h"
#include "platform/places.h"
#include "support/files.h"
#include "support/text.h"
#include "texts/localisation.h"

using namespace Fncts;
using namespace Localisation;

namespace {

constexpr qint64 kPlusGrandFichier = qint64{1024} * 1024;
/// Far beyond the longest that the game writes, a list of collections or a path.
constexpr qint64 kPlusLongueLigne = qint64{64} * 1024;
const QString kNomPlxCreator = "PlxCreator.app";

FileItem FichierPrefs()
{
    return DossierPref.child(kNomFichierPrefs);
}

} // namespace

LecturePrefs LireFichierPrefs()
{
    LecturePrefs lecture;
    const FileItem fichier = FichierPrefs();
    if (!fichier.exists())
        return lecture;
    // A file that cannot be opened is still told apart from one put in its place later.
    lecture.identite = fichier.identity().value_or(FileItem::Identity{});
    try {
        const LignesLues lues = LireLignes(fichier, kPlusLongueLigne, kPlusGrandFichier, lecture.identite);
        if (lues.rienDeLisible) {
            lecture.illisible = true;
            lecture.raison = Txt_PrefsSansTexte();
        } else {
            lecture.texte = lues.texte;
            lecture.enPartie = !lues.entieres;
        }
    } catch (const platform::Failure& echec) {
        lecture.illisible = true;
        lecture.raison = echec.reason().isEmpty() ? QString::fromUtf8(echec.what()) : echec.reason();
    }
    return lecture;
}

namespace {

bool Endommage(const LecturePrefs& lecture)
{
    return lecture.illisible || lecture.enPartie;
}

PrefsAuDemarrage Lire(const Preferences& defauts)
{
    PrefsAuDemarrage demarrage{.lecture = LireFichierPrefs(), .prefs = {}, .gardee = {}};
    demarrage.prefs = LirePreferences(demarrage.lecture.texte.value_or(QString()), defauts);
    return demarrage;
}

/// The copy first, then what was read under the file's own name: each step leaves the settings on disk.
FileItem Garder(const PrefsAuDemarrage& demarrage)
{
    const FileItem fichier = FichierPrefs();
    FileItem gardee;
    if (!fichier.isRegularFile() ||
        !platform::succeeds([&] { gardee = GarderUneCopie(fichier, demarrage.lecture.identite); }) || !gardee)
        return {};
    // Should this fail too, the file stays as it was until the quit replaces it.
    platform::succeeds([&] { fichier.write(EcrirePreferences(demarrage.prefs).toUtf8()); });
    return gardee;
}

} // namespace

PrefsAuDemarrage ChargerFichierPrefs(const Preferences& defauts, std::chrono::milliseconds patience)
{
    PrefsAuDemarrage demarrage = Lire(defauts);
    if (!Endommage(demarrage.lecture))
        return demarrage;
    const VerrouDesDonnees verrou(patience);
    // The file stays as it is for whichever instance holds the lock, or for the quit.
    if (verrou.Occupe())
        return demarrage;
    demarrage = Lire(defauts);
    if (Endommage(demarrage.lecture))
        demarrage.gardee = Garder(demarrage);
    return demarrage;
}

QString MessageDeLecture(const PrefsAuDemarrage& demarrage)
{
    const LecturePrefs& lecture = demarrage.lecture;
    const Preferences& lues = demarrage.prefs;
    const QString chemin = FichierPrefs().path();
    QString message;
    if (lecture.illisible) {
        message = Paragraphes(Txt_ErreurLectPref(), Remplir(Txt_PrefsIllisibles(), {chemin, lecture.raison}));
    } else if (lecture.enPartie) {
        message = lues.toutesLues ? Txt_PrefsLuesEnPartie() : Txt_PrefsLuesEnPartieReinit();
    } else if (lecture.texte && !lues.versionConnue && !lues.toutesLues) {
        message = Txt_FormatPrefChange();
        if (lecture.texte->trimmed().isEmpty())
            message = Paragraphes(message, Remplir(Txt_PrefsVides(), {chemin}));
    }
    if (demarrage.gardee)
        message = Paragraphes(message, Remplir(Txt_PrefsGardees(), {demarrage.gardee.name()}));
    return message;
}

void EcrireFichierPrefs(const Preferences& prefs)
{
    if (!PasNil_Existe_Alias(DossierPref))
        return;
    // Those of the last instance to quit hold: the file is replaced whole, so it takes no turn.
    EcrireTexte(FichierPrefs(), EcrirePreferences(prefs), "PrefsSauver");
}

FileItem ChercherPlxCreator()
{
    const FileItem voisin = RetDossCetApp().child(kNomPlxCreator);
    // Named outright: a lookup that misses would read the whole of that large folder.
    return PasNil_Existe_Alias(voisin)
               ? voisin
               : FileItem(platform::applicationsFolder().path() + u'/' + kNomPlxCreator);
}
