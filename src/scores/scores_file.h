#pragma once

#include "scores/score_table.h"

/// Where a table is kept, in the data folder. It may be an alias.
FileItem FichierDeLaTable(const TableScores& table);

/// The scores in `fichier`, or none. A file that cannot be used is reported and set aside, never deleted.
Scores ChargerMeilleursScores(const FileItem& fichier);

/// What a save changes in the table as it is on disk; nothing when it changes nothing.
using ChangementPour = std::function<std::optional<Changement>(const Scores& surLeDisque)>;
/// Makes the change in the table as it now is on disk, where another instance of the game may have saved
/// since, and goes on doing so while another one saves there at the same moment. `table` becomes what was
/// saved or, after a failure, which is reported and leaves the earlier file whole, what would have been.
void SauverMeilleursScores(TableScores& table, const ChangementPour& changementPour);
/// Saves the game in the table, with the row that it reached there.
void AjouterMeilleurScore(TableScores& table, const QString& nom, Secondes temps);
