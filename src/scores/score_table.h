#pragma once

#include "game/board.h"
#include "game/game_clock.h"

#include <functional>
#include <vector>

// Times are written the same way in every locale.
/// Such as "01:02:03".
QString TempsEnSecondes(Secondes temps);
/// Such as "01:02:03'45"; the hundredths are cut, not rounded.
QString TempsEnCentiemes(Secondes temps);
/// Such as "0003723.46", which sorts as a text.
QString CleDeTri(Secondes temps);

struct Score {
    static Score De(const QString& nom, Secondes temps)
    {
        return {nom, TempsEnCentiemes(temps), CleDeTri(temps)};
    }
    bool operator==(const Score&) const = default;

    QString MNom{};
    QString MChrono{};
    QString MScore = "9999999.99";
};

inline constexpr int kNbScores = 20;
/// Best first, the empty entries last.
using Scores = std::array<Score, kNbScores>;

/// The row that `temps` reaches, above any equal time; nothing when it is too slow.
std::optional<int> Classer(const Scores& scores, Secondes temps);
/// `scores` with `score` at row `rang`; the last entry drops out.
Scores Inserer(Scores scores, int rang, const Score& score);
bool EstVierge(const Scores& scores);
/// The row of `score`; nothing when it is not there.
std::optional<int> RangDe(const Scores& scores, const Score& score);

/// What a save makes of a table: the entries that it takes out, then those that it puts in.
struct Changement {
    std::vector<Score> retires{};
    std::vector<Score> ajoutes{};
};
/// What made `apres` of `avant`; empty entries do not count.
Changement Ecart(const Scores& avant, const Scores& apres);
/// An added entry goes above the equal times, or nowhere when it is too slow.
Scores Appliquer(Scores scores, const Changement& changement);

/// `nom` + `extension`, or, when that is too long for the disk, `nom` cut and told apart from the names that
/// begin alike by a digest of the whole. The same each time.
QString NomQuiTient(const QString& nom, const QString& extension);
/// The name of the file that holds the scores of such a deal; a name too long for the disk is cut.
QString NomDeLaTable(const Donne& donne);
/// Where the `numero`th damaged file of the table `table` is set aside, from 1; it fits as the table does.
QString NomMisALEcart(const QString& table, int numero);

/// A scores file's text: one enciphered line for each entry.
QString EcrireScores(const Scores& scores);
/// Nothing when the text, which has LF line ends, is damaged.
std::optional<Scores> LireScores(const QString& texte);
/// What a file's bytes hold: an empty table for no file, `repli` for a damaged one.
Scores LireTable(const std::optional<QByteArray>& octets, const Scores& repli);

/// Puts a text in the file's place if the file still holds `attendu`, as `FileItem::replace` does.
using Remplacement = std::function<platform::FileItem::Replacement(const QByteArray& texte,
                                                                   const std::optional<QByteArray>& attendu)>;
/// Makes `changement` in the table that the file holds, `lu` (read as `LireTable` does with `repli`), and
/// puts the result in place with `remplacer`. Whenever another save puts its table there first, the change
/// is made again on that; and when one lands between the check and the replacement, its change is made again
/// on ours. So no save loses what another one saved. Gives the table as it was saved.
Scores Enregistrer(std::optional<QByteArray> lu, Changement changement, const Scores& repli,
                   const Remplacement& remplacer);

/// The best scores of the deal on the board. Its operations, which reach the disk, are in scores_file.cpp.
struct TableScores {
    /// Reads the table of that name; false, and nothing read, when it is the one already held.
    bool Charger(const QString& nom);
    /// Saves a ranked game in the table as it now is on disk. A game without a name is not kept.
    void Inscrire(const QString& nom, Secondes temps);
    /// Empties the table, keeping its name, and saves it.
    void Effacer();

    /// Empty after a failed load.
    QString NomFichScores{};
    Scores entrees{};
    /// The row that the last game reached.
    std::optional<int> Rang{};
};
