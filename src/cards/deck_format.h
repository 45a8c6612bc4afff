#pragma once

#include "support/state.h"

#include <QStringList>

#include <optional>

// What a deck's files mean, wherever they are read: the kinds of card, the card names and pairs, the notes.

inline const QStringList ImgExt{".pct", ".pict", ".jpg", ".jpeg", ".tif", ".tiff", ".gif", ".bmp", ".png"};
inline const QStringList TextExt{".txt"};
inline const QStringList SonExt{".aif", ".aiff", ".sfil", ".wav", ".mp3", ".aac"};

enum class Genre { Inconnu, Image, Texte, Son };
/// By the extension; an alias goes by its target's.
Genre GenreDe(const FileItem& fichier);

/// The file's name less its extension, also for an alias.
QString NomDeCarte(const FileItem& fichier);

// A card's name is its pair's stem, "-", and a suffix: "1" or "2", or "A" or "B" in a pair that has an order.

bool EstUnNomDeCarte(const QString& nom);
QString Racine(const QString& nom);
bool EstOrdonnee(const QString& nom);
/// Whether turning the two cards in this order finds their pair.
bool FormentUnePaire(const QString& premiere, const QString& seconde);

/// The text sizes, in points, that a notes folder's name or the preferences may give.
inline constexpr int kPlusPetitTexte = 9;
inline constexpr int kPlusGrandTexte = 19;

/// The text size that the deck's notes folder names, or 0; nothing when it has no such folder.
std::optional<int> TailleDesNotes(const FileItem& jeu);
FileItem DossierDesNotes(const FileItem& jeu, int taille);
/// The note of the pair `racine` in a notes folder, or no item.
FileItem NoteDeLaPaire(const FileItem& notes, const QString& racine);
