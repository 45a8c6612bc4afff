#include "settings/prefs_file.h"

#include "platform/failure.h"
#include "platform/places.h"
#include "support/files.h"

using namespace Fncts;

namespace {

constexpr qint64 kPlusGrandFichier = qint64{1024} * 1024;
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
    if (fichier.exists())
        lecture.illisible =
            !platform::succeeds([&] { lecture.texte = LireTexte(fichier, kPlusGrandFichier); });
    return lecture;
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
