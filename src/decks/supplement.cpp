#include "decks/supplement.h"

#include "platform/failure.h"
#include "platform/temporary_item.h"
#include "support/files.h"
#include "support/text.h"

#include <optional>

using namespace Fncts;
using platform::succeeds;

namespace {

const QString kNomSupplement = "PairlumeSupp";

/// A free name that the deck menu does not list.
FileItem PlaceCachee(const FileItem& dossier, const QString& role)
{
    for (int essai = 1;; ++essai)
        if (FileItem place = dossier.child(QString(".%1-%2").arg(role).arg(essai)); !place.exists())
            return place;
}

/// Whether `element` is, or holds, an alias of something in `dossier`.
bool DependDe(const FileItem& element, const FileItem& dossier)
{
    if (element.isAlias())
        return dossier.holds(element);
    return std::ranges::any_of(element.children(),
                               [&](const FileItem& enfant) { return DependDe(enfant, dossier); });
}

/// In one step where the disk can: the old deck then lies under the copy's hidden name, and goes with it.
/// Elsewhere it is moved aside under a name that no start clears away, since only it is whole until the
/// copy has taken its place.
Import Echanger(platform::TemporaryCopy& copie, const FileItem& destination)
{
    const auto mettreEnPlace = [&] {
        copie.item().moveTo(destination);
        copie.renamed();
    };
    if (!destination.exists())
        return succeeds(mettreEnPlace) ? Import::Reussi : Import::Echoue;
    if (succeeds([&] { copie.item().exchangeWith(destination); }))
        return Import::Reussi;
    const FileItem ancien = PlaceCachee(destination.parent(), "replaced");
    if (!succeeds([&] { destination.moveTo(ancien); }))
        return Import::RemplacementImpossible;
    if (!succeeds(mettreEnPlace)) {
        succeeds([&] { ancien.moveTo(destination); });
        return Import::Echoue;
    }
    RemoveFileOrFolder(ancien);
    return Import::Reussi;
}

} // namespace

FileItem SupplementDe(const FileItem& choisi)
{
    if (MemeTexte(choisi.name(), kNomSupplement))
        return choisi;
    if (MemeTexte(choisi.parent().name(), kNomSupplement) &&
        Contient({kDossierDesJeux, kDossierDesSons}, choisi.name()))
        return choisi.parent();
    return choisi.child(kNomSupplement);
}

FileItem CreerVrifPlxSupp(const FileItem& dossier)
{
    if (!dossier.exists())
        succeeds([&] { dossier.createFolder(); });
    return dossier.resolved().isFolder() ? dossier.resolved() : FileItem();
}

bool ImportSeMord(const FileItem& source, const FileItem& destination)
{
    return source.holds(destination.parent()) || destination.holds(source) ||
           DependDe(source.resolved(), destination);
}

Import ImporterJeu(const FileItem& source, const FileItem& destination)
{
    if (ImportSeMord(source, destination))
        return Import::Echoue;
    std::optional<platform::TemporaryCopy> copie;
    if (!succeeds([&] {
            copie.emplace(source, destination.parent().path() + u'/', platform::TemporaryPurpose::import);
        }))
        return Import::Echoue;
    return Echanger(*copie, destination);
}
