#pragma once

#include "scores/score_table.h"

/// Where a table is kept, in the data folder. It may be an alias.
FileItem FichierDeLaTable(const TableScores& table);

/// The scores in `fichier`, or none. A damaged file is set aside under the data folder's lock, never deleted;
/// one that cannot be read is reported and left where it is.
Scores ChargerMeilleursScores(const FileItem& fichier);

/// Goes on trying for a few seconds to save what another instance's lock held up, and tells the player
/// of each table that it could not save.
void EnregistrerAvantDeQuitter(TableScores& table);
