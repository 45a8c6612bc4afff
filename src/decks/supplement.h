#pragma once

#include "support/state.h"

inline const QString kDossierDesJeux = "CardsGames";
inline const QString kDossierDesSons = "Sons";

/// The supplementary folder that a player who picked `choisi` means, which need not exist yet.
FileItem SupplementDe(const FileItem& choisi);

/// `dossier`, made if it is missing, an alias being followed; no item when it cannot be a folder.
FileItem CreerVrifPlxSupp(const FileItem& dossier);

enum class Import { Reussi, Echoue, RemplacementImpossible };

/// Importing `source` as `destination` would destroy what it has to copy, or copy for ever.
bool ImportSeMord(const FileItem& source, const FileItem& destination);

/// Copies a deck, replacing what is at `destination` only once the copy is whole.
Import ImporterJeu(const FileItem& source, const FileItem& destination);
