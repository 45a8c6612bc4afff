#pragma once

#include "scores/score_table.h"

/// Where a table is kept, in the data folder. It may be an alias.
FileItem FichierDeLaTable(const TableScores& table);

/// The scores in `fichier`, or none. A file that cannot be used is reported and set aside, never deleted.
Scores ChargerMeilleursScores(const FileItem& fichier);

/// A failure is reported, and leaves the earlier file whole.
void SauverMeilleursScores(const TableScores& table);
/// Saves the game in the table as it now is on disk, where another instance of the game may have saved since.
/// `table` becomes that, with the row that the game reached there.
void AjouterMeilleurScore(TableScores& table, const QString& nom, Secondes temps);
