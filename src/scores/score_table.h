#pragma once

#include "game/board.h"
#include "game/game_clock.h"

#include <map>
#include <variant>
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

/// A game that ended: it goes in at the row that it reaches, above the equal times, or nowhere when it is too
/// slow.
struct Ajout {
    Score score;
};
/// A Reset: the entries that its player saw leave the table, and those that another instance saved since
/// stay.
struct Retrait {
    std::vector<Score> vues;
};
using Changement = std::variant<Ajout, Retrait>;
/// The Reset of a table that showed `vues`; its empty entries are not among those that leave.
Retrait RetraitDe(const Scores& vues);
Scores Appliquer(const Scores& scores, const Changement& changement);

/// What this instance has changed in a table and not saved there yet.
struct EnAttente {
    /// In the order in which the player made them.
    std::vector<Changement> changements{};
    /// The table as this instance last found it on disk; it stands for a file found damaged.
    Scores connu{};
};
/// `scores` with each change made again in turn.
Scores Appliquer(Scores scores, const EnAttente& enAttente);

/// The name of the file that holds the scores of such a deal; a name too long for the disk is cut.
QString NomDeLaTable(const Donne& donne);

/// A scores file's text: one enciphered line for each entry.
QString EcrireScores(const Scores& scores);
/// Nothing when the text, which has LF line ends, is damaged.
std::optional<Scores> LireScores(const QString& texte);
/// The best scores of the deal on the board. Its operations, which reach the disk, are in scores_file.cpp.
struct TableScores {
    /// Reads the table of that name; false, and nothing read, when it is the one already held.
    bool Charger(const QString& nom);
    /// Reads the table held again as another instance may have left it, so that a game is ranked there.
    /// A table that is damaged or cannot be read stays as this instance last saw it, and is left to the
    /// next save.
    void Relire();
    /// Saves a ranked game in the table as it now is on disk. A game without a name is not kept.
    void Inscrire(const QString& nom, Secondes temps);
    /// Takes the entries that it shows out of the table, keeping its name, and saves it; those that another
    /// instance saves meanwhile stay.
    void Effacer();
    /// Holds no table, after a deal that failed. What is still to be saved stays so.
    void Abandonner();
    /// Saves what is still to be saved in every table, if the data folder's lock can be had within
    /// `patience`. False when some of it is still to be saved because another instance held the lock.
    bool EnregistrerEnAttente(std::chrono::milliseconds patience);

    /// Empty after a failed load.
    QString NomFichScores{};
    Scores entrees{};
    /// The row that the last game reached.
    std::optional<int> Rang{};
    /// By the name of the table: what could not be saved yet, while another instance held the lock. The
    /// entries of the table held show it already.
    std::map<QString, EnAttente> enAttente{};

private:
    /// Makes `changement` in the table held at once, and on disk when the lock can be had.
    void Changer(const Changement& changement);
    /// Holds the table as the disk has it, with what is still to be saved.
    void Prendre(const Scores& surLeDisque);
};
