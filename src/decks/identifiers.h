#pragma once

#include "support/state.h"

#include <optional>

// A deck has an identifier, which is stored and says where it lies, and a menu name, which is shown:
//
//   built-in        :JeuxRsc:Classic                  :#Classic
//   supplementary   :JeuxSup:Birds#Owls               Birds#Owls
//   anywhere else   file:///home/ann/Owls<TAB>Owls    Owls
//
// A menu name up to its only "#" is the code of the deck's collection.

inline const QString kCollectionIntegree = ":#";
inline const QString kToutesLesCollections = "#";
inline const QString kNomClassic = ":#Classic";
inline const QString kIdentifiantClassic = ":JeuxRsc:Classic";

/// The menu name; empty for an identifier of no known form.
QString RetNomJeuCartes(const QString& identifiant);
/// The code of the collection; empty for a deck that is in none.
QString RetNomGrp(const QString& nom);

bool EstIntegre(const QString& nom);
bool EstClassic(const QString& nom);
/// A menu name less the mark of the built-in decks.
QString NomDuDossier(const QString& nom);
/// The deck shares its scores with the other such decks of its collection.
bool PartageSesScores(const QString& nom);

QString IdentifiantDeBibliotheque(const QString& nom);
QString IdentifiantExterne(const FileItem& dossier);
bool EstDeBibliotheque(const QString& identifiant);
bool EstExterne(const QString& identifiant);
FileItem DossierExterne(const QString& identifiant);

/// In a code that begins with ":", every run of ":" becomes one, and a final one goes.
QString Normaliser(QString code);

/// The identifier that the deck-making tool handed over, if `pressePapiers` is its message.
std::optional<QString> JeuTransmis(const QString& pressePapiers);
