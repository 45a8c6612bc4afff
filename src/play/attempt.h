#pragma once

#include "cards/cells.h"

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
