#pragma once

#include "decks/identifiers.h"

#include <QStringList>

/// The decks found in the two deck folders, by their menu names, sorted.
struct Bibliotheque {
    /// Either folder may be no item.
    static Bibliotheque Explorer(const FileItem& integres, const FileItem& supplementaires);

    /// The codes that the player can choose from, sorted.
    QStringList Collections(bool sansIntegres) const;

    QStringList sansCollection;
    QStringList enCollection;
    /// Built-in folders that were left out because their names hold a collection.
    QStringList malNommes;
    int NbJeuxDef = 0;
    bool avecClassic = false;
};

/// Whether the collection table `table` lets the collection `code` into the menu.
bool EstChoisie(const QStringList& table, const QString& code);
/// The collection table for a player who ticked `choisies` out of `nbOffertes`.
QStringList TableDesCollections(const QStringList& choisies, qsizetype nbOffertes);

/// The lines of the deck menu, and which of them carries the check mark.
class MenuJeux {
public:
    MenuJeux() = default;
    /// Adds the built-in collection to `table` when the menu would otherwise be empty.
    MenuJeux(const Bibliotheque& bibliotheque, QStringList& table, bool sansIntegres);

    /// Menu names; an empty line is a separator.
    const QStringList& Lignes() const { return lignes_; }
    int NbJeuxTot() const { return static_cast<int>(lignes_.size() - lignes_.count(QString())); }
    int NbJeuxDef() const { return nbJeuxDef_; }

    /// -1 when no line is ticked.
    int Cochee() const { return cochee_; }
    /// Ticks the deck of that name, or none if it is not listed.
    void Cocher(const QString& nom);

private:
    void Lister(const Bibliotheque& bibliotheque, const QStringList& table, bool sansIntegres);

    QStringList lignes_;
    int nbJeuxDef_ = 0;
    int cochee_ = -1;
};
