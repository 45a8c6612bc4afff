#pragma once

#include "cards/cells.h"
#include "platform/random.h"
#include "support/state.h"

#include <QString>

#include <variant>
#include <vector>

// The layout of a deck's folder, and the way from its card files to the cells.

enum class Verdict { Carte, Invisible, Disparue, AliasPerdu, MauvaisType, MauvaisNom };
/// Judges one entry of the folder "Cartes". Neither an invisible entry nor one that has gone since the folder
/// was listed is the player's concern.
Verdict Examiner(const FileItem& entree);

/// Why a deck's files do not make pairs.
struct Celibataire {
    QString carte;
    /// A card with the same stem whose suffix does not fit; empty when there is no partner, or several.
    QString rivale;
};

/// The files two by two, the pairs in random order.
std::variant<std::vector<FileItem>, Celibataire> Apparier(std::vector<FileItem> fichiers,
                                                          platform::Random& hasard);

/// The cells that a deal of `nbCartes` fills, from the middle outwards.
std::vector<Case> CasesDeLaDonne(int nbCartes);

/// The picture "Dos" or "Fond" of a deck, or no item.
FileItem ImageDuJeu(const FileItem& jeu, const QString& nom);
/// Whether a picture has `taille` in pixels, or twice that.
bool EstALaTaille(QSize pixels, QSize taille);
