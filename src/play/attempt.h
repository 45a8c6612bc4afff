#pragma once

#include "cards/cells.h"

#include <QString>

// A card's name is its pair's stem, "-", and a suffix: "1" or "2", or "A" or "B" in a pair that has an order.

bool EstUnNomDeCarte(const QString& nom);
QString Racine(const QString& nom);
bool EstOrdonnee(const QString& nom);
/// Whether turning the two cards in this order finds their pair.
bool FormentUnePaire(const QString& premiere, const QString& seconde);

/// A card that the player has turned.
struct Retournee {
    Case place;
    /// Its row in the control palette.
    int ligne = -1;
};

/// The attempt at a pair that is under way.
struct Essai {
    /// Face up, and waiting for the second card.
    std::optional<Retournee> premiere;
};
