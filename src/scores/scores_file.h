#pragma once

#include "scores/score_table.h"

/// Where a table is kept, in the data folder. It may be an alias.
FileItem FichierDeLaTable(const TableScores& table);

/// The scores in `fichier`, or none. A file that cannot be used is reported and set aside, never deleted.
Scores ChargerMeilleursScores(const FileItem& fichier);

/// A failure is reported, and leaves the earlier file whole.
void SauverMeilleursScores(const TableScores& table);
