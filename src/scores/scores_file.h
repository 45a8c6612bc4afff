#pragma once

#include "scores/score_table.h"

/// Where a table is kept, in the data folder. It may be an alias.
FileItem FichierDeLaTable(const TableScores& table);

/// The scores in `fichier`, or none. A file that cannot be used is reported and set aside, never deleted.
Scores ChargerMeilleursScores(const FileItem& fichier);

/// Goes on trying for a few seconds to save what another instance's lock held up, and tells the player
/// of each table that it could not save.
void EnregistrerAvantDeQuitter(TableScores& table);
