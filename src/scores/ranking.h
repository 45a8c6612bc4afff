#pragma once

#include "platform/sound.h"

#include <optional>

/// What the player is told and hears at the end of a game.
struct Annonce {
    QString texte;
    platform::SoundPtr son;
};

/// For the row that the game reached, if any.
Annonce AnnonceDuRang(std::optional<int> rang);
Annonce AnnonceDeTriche();
