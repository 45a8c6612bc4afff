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

FileItem GarderFichierEndommage(const LecturePrefs& lecture)
{
    const FileItem fichier = FichierPrefs();
    FileItem gardee;
    if ((lecture.illisible || lecture.enPartie) && fichier.isRegularFile())
        platform::succeeds([&] { gardee = MettreALEcart(fichier, lecture.identite); });
    return gardee;
}

QString MessageDeLecture(const LecturePrefs& lecture, const Preferences& lues, const FileItem& gardee)
{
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
    if (gardee)
        message = Paragraphes(message, Remplir(Txt_PrefsGardees(), {gardee.name()}));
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
