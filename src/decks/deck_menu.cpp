#include "decks/deck_menu.h"

#include "support/colon_paths.h"
#include "support/text.h"

using namespace Fncts;

namespace {

bool ToutEstChoisi(const QStringList& table)
{
    return table.value(0) == kToutesLesCollections;
}

} // namespace

Bibliotheque Bibliotheque::Explorer(const FileItem& integres, const FileItem& supplementaires)
{
    Bibliotheque jeux;
    for (const FileItem& dossier : integres.children()) {
        if (!dossier.isFolder() || !dossier.isVisible())
            continue;
        if (const QString nom = NomAffiche(dossier); RetNomGrp(nom).isEmpty())
            jeux.enCollection.append(kCollectionIntegree + nom);
        else
            jeux.malNommes.append(nom);
    }
    jeux.NbJeuxDef = static_cast<int>(jeux.enCollection.size());
    jeux.avecClassic = Contient(jeux.enCollection, kNomClassic);

    for (const FileItem& dossier : supplementaires.children()) {
        if (!dossier.isVisible() || !dossier.resolved().isFolder())
            continue;
        const QString nom = NomAffiche(dossier);
        (RetNomGrp(nom).isEmpty() ? jeux.sansCollection : jeux.enCollection).append(nom);
    }
    std::ranges::stable_sort(jeux.sansCollection, VientAvant);
    std::ranges::stable_sort(jeux.enCollection, VientAvant);
    return jeux;
}

QStringList Bibliotheque::Collections(bool sansIntegres) const
{
    QStringList codes;
    for (const QString& nom : enCollection) {
        const QString code = RetNomGrp(nom);
        if (!code.isEmpty() && !(sansIntegres && EstIntegre(nom)) && !Contient(codes, code))
            codes.append(code);
    }
    return codes;
}

bool EstChoisie(const QStringList& table, const QString& code)
{
    return ToutEstChoisi(table) || Contient(table, code);
}

QStringList TableDesCollections(const QStringList& choisies, qsizetype nbOffertes)
{
    if (choisies.isEmpty())
        return {QString()};
    return choisies.size() == nbOffertes ? QStringList{kToutesLesCollections} : choisies;
}

MenuJeux::MenuJeux(const Bibliotheque& bibliotheque, QStringList& table, bool sansIntegres)
    : nbJeuxDef_(bibliotheque.NbJeuxDef)
{
    Lister(bibliotheque, table, sansIntegres);
    if (!lignes_.isEmpty())
        return;
    if (!ToutEstChoisi(table))
        table.append(kCollectionIntegree);
    Lister(bibliotheque, table, false);
}

void MenuJeux::Lister(const Bibliotheque& bibliotheque, const QStringList& table, bool sansIntegres)
{
    const bool cacherIntegres = sansIntegres && !Contient(table, kCollectionIntegree);
    lignes_ = bibliotheque.sansCollection;
    QString precedent;
    for (const QString& nom : bibliotheque.enCollection) {
        const QString code = RetNomGrp(nom);
        if (!EstChoisie(table, code) || (cacherIntegres && EstIntegre(nom)))
            continue;
        if (!lignes_.isEmpty() && !MemeTexte(code, precedent))
            lignes_.append(QString());
        precedent = code;
        lignes_.append(nom);
    }
}

void MenuJeux::Cocher(const QString& nom)
{
    // Here two folders can differ in case alone, so the exact name goes first.
    auto ligne = std::ranges::find(lignes_, nom);
    if (ligne == lignes_.end())
        ligne = std::ranges::find_if(lignes_, [&](const QString& autre) { return MemeTexte(autre, nom); });
    cochee_ = nom.isEmpty() || ligne == lignes_.end() ? -1 : static_cast<int>(ligne - lignes_.begin());
}
