#include "settings/sound_choices.h"

#include "cards/deck_format.h"
#include "support/colon_paths.h"
#include "support/files.h"
#include "support/media.h"
#include "support/text.h"

using namespace Fncts;

namespace {

bool EstUnSon(const FileItem& element)
{
    return GenreDe(element) == Genre::Son;
}

} // namespace

const platform::SoundPtr& SonParDefaut(Evenement evenement)
{
    constexpr ParEvenement<const platform::SoundPtr& (*)()> kSons{{Impatient, ChuToyDG, ErreurDG}};
    return kSons[evenement]();
}

FileItem ChercherSon(const FileItem& dossier, const QString& nom)
{
    if (nom.isEmpty() || nom.contains(u':'))
        return {};
    const QString surDisque = Naff(nom, Forme::Disque);
    // Only an alias can do without an extension: its target has one.
    if (const FileItem exact = dossier.child(surDisque); exact.exists())
        return exact.isAlias() && EstUnSon(exact) ? exact : FileItem();
    for (const QString& extension : SonExt)
        if (const FileItem fichier = dossier.child(surDisque + extension); fichier.exists())
            return EstUnSon(fichier) ? fichier : FileItem();
    return {};
}

QStringList NomsDesSons(const FileItem& dossier)
{
    QStringList noms;
    for (const FileItem& element : dossier.children()) {
        const bool avecExtension = Contient(SonExt, Extension_f(element));
        if (element.isVisible() && EstUnSon(element))
            noms.append(Naff(avecExtension ? NomSansExtension(element) : element.name(), Forme::Affichee));
    }
    noms.removeDuplicates();
    noms.sort(Qt::CaseInsensitive);
    return noms;
}
