#pragma once

#include "scores/score_table.h"

/// Where a table is kept, in the data folder. It may be an alias.
FileItem FichierDeLaTable(const TableScores& table);

/// The scores in the file of `table`, or none. A damaged file is set aside under the data folder's lock,
/// never deleted; one that cannot be read is reported and left where it is. While changes of this instance
/// wait for the table, a file that is damaged or cannot be read stands for the table as this instance last
/// read it, and a damaged one is left to their save to set aside.
Scores ChargerMeilleursScores(const TableScores& table);

/// Goes on trying for a few seconds to save what another instance's lock held up, and tells the player
/// of each table that it could not save, and why.
void EnregistrerAvantDeQuitter(TableScores& table);
