#pragma once

#include "cards/deck_format.h"
#include "decks/identifiers.h"
#include "support/state.h"

#include <QDateTime>
#include <QRect>
#include <QStringList>

#include <array>
#include <optional>

inline constexpr std::array kNombresDeCartes{12, 16, 24, 32};
/// The position of `nombre` in `kNombresDeCartes`, or -1.
int RangDuNombre(int nombre);
/// `nombre` if it is one of them, and otherwise the first.
int NombrePermis(int nombre);
/// "12 cards" and so on, in the same order.
QStringList TextesDesNombres();

enum class Distribution { SpiraleHoraire, SpiraleAntiHoraire, Lignes, Colonnes, Aleatoire };
inline constexpr int kNbDistributions = 5;
/// The dealer stands on a grid of 3 × 3 places, counted row by row.
inline constexpr int kNbPositions = 9;

enum class Evenement { Distribue, PaireTrouvee, PaireManquee };
inline constexpr std::array kEvenements{Evenement::Distribue, Evenement::PaireTrouvee,
                                        Evenement::PaireManquee};

/// One value for each event that has a sound.
template <class T>
struct ParEvenement {
    T& operator[](Evenement evenement) { return valeurs.at(static_cast<std::size_t>(evenement)); }
    const T& operator[](Evenement evenement) const { return valeurs.at(static_cast<std::size_t>(evenement)); }

    std::array<T, kEvenements.size()> valeurs{};
};

enum class AffichageNotes { Normal, Toujours, Jamais };

/// What a lock takes away from the player: the whole preferences window, or one of its groups.
enum class Verrou {
    Tout,
    Distributions,
    Positions,
    Animations,
    Sons,
    Volume,
    Pauses,
    Notes,
    TailleTexte,
    Demarrage,
    CollectionIntegree,
    Clavier,
    MiseAJour
};

struct Verrous {
    bool& operator[](Verrou verrou) { return poses.at(static_cast<std::size_t>(verrou)); }
    bool operator[](Verrou verrou) const { return poses.at(static_cast<std::size_t>(verrou)); }

    std::array<bool, static_cast<std::size_t>(Verrou::MiseAJour) + 1> poses{};
};

inline constexpr int kVolumeMax = 100;

/// How a game is dealt and played. The initial values are the defaults.
struct Options {
    /// Of the next deal; the running game has its own count in `Donne`.
    int NbCartes = 12;
    QList<Distribution> ModeDistrib{Distribution::SpiraleHoraire, Distribution::Lignes};
    QList<int> PosTasCartes{0, 4, 7};
    int NbPasAnimDistrib = 10;
    int NbPasAnimCartes = 6;
    /// Both in ticks.
    int PausePairTrouv = 24;
    int PausePairNonTv = 16;
    int DefTailleTextCartes = 10;
    bool Animations = true;
    bool SonOn = true;
    bool TicTacOn = true;
    bool VoirTouches = false;
    bool DistribAuto = false;
    bool DistribRecto = false;
    bool ChJeuDemar = false;
    bool GroupDemar = false;
    ParEvenement<QString> SonPath;
};

/// The stored settings that are not about play, and that the preferences window edits as one whole.
struct Reglages {
    /// Two of the locks also impose a value.
    void AppliquerVerrous(const Verrous& verrous);

    bool AutoCheckUpdt = false;
    bool IgnrGrpDef = false;
    AffichageNotes AffWinPaire = AffichageNotes::Normal;
    /// The key of each cell.
    QStringList CharTouches;
    int VolSon = 80;
};

/// What the program remembers from one run to the next, kept up to date by the windows that change it.
struct Souvenirs {
    QDateTime DateDerLaunch;
    Verrous VerrouPref;
    FileItem AppPlxCreat;
    FileItem DossierPlxSupp;
    QString PathJeuCourant = kIdentifiantClassic;
    /// The codes of the collections in the deck menu; "#" alone stands for all of them.
    QStringList TabGrpJeux;
    /// Where the notes viewer was.
    QRect WcopRgPair{-1, -1, -1, -1};
    QString NomRecord;
};

/// Where the windows were, with nothing for a place that was never known. Nothing here has been checked
/// against the screen.
struct Disposition {
    /// -1 stands for no place, as in the notes viewer's `WcopRgPair`.
    QRect plateau{-1, -1, 0, 0};
    std::optional<QRect> controle;
    /// Of the control palette's list, such as "60%,*,0,0,0"; empty when not stored.
    QString largeursControle;
    std::optional<QRect> scores;
    std::optional<QPoint> chrono;
    bool controleAffiche = false;
    bool scoresAffiches = false;
};
