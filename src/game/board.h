#pragma once

#include "platform/sound.h"
#include "support/state.h"

#include <QImage>

#include <array>
#include <optional>

// Sizes and places are in points.
inline constexpr int kNbColonnes = 8;
inline constexpr int kNbRangees = 4;
inline constexpr int kNbCases = kNbColonnes * kNbRangees;
inline constexpr QSize kTailleCarte{100, 142};
inline constexpr QSize kTaillePlateau{832, 600};
/// The part of the board that the cells fill.
inline constexpr QRect kGrille{16, 16, kNbColonnes* kTailleCarte.width(), kNbRangees* kTailleCarte.height()};

/// A cell of the board. Cells are numbered row by row.
struct Case {
    static constexpr Case DeNumero(int numero) { return {numero % kNbColonnes, numero / kNbColonnes}; }

    static constexpr std::optional<Case> Sous(QPoint point)
    {
        const QPoint dedans = point - kGrille.topLeft();
        if (dedans.x() < 0 || dedans.y() < 0 || dedans.x() >= kGrille.width() ||
            dedans.y() >= kGrille.height())
            return {};
        return Case{dedans.x() / kTailleCarte.width(), dedans.y() / kTailleCarte.height()};
    }

    constexpr int Numero() const { return rangee * kNbColonnes + colonne; }

    constexpr QPoint Coin() const
    {
        return kGrille.topLeft() + QPoint(colonne * kTailleCarte.width(), rangee * kTailleCarte.height());
    }

    constexpr QRect Cadre() const { return {Coin(), kTailleCarte}; }
    bool operator==(const Case&) const = default;

    int colonne = 0;
    int rangee = 0;
};

/// Every cell, in the order of their numbers.
inline constexpr auto kCases = [] {
    std::array<Case, kNbCases> cases;
    for (int numero = 0; numero < kNbCases; ++numero)
        cases.at(numero) = Case::DeNumero(numero);
    return cases;
}();

/// What lies in a cell.
struct Carte {
    bool EstCachee() const { return !CaseVide && !Recto; }

    /// Empty when this deal has no card for the cell.
    QString NomCarte;
    /// The card has not landed yet, or has left with its pair.
    bool CaseVide = true;
    /// The player has turned it. The cards of a face-up deal do not count as turned.
    bool Recto = false;
    QImage CarteRecto;
    /// Only a sound card has one.
    platform::SoundPtr SonCarte;
};

class Plateau {
public:
    Carte& operator[](Case c) { return cartes_.at(c.Numero()); }
    const Carte& operator[](Case c) const { return cartes_.at(c.Numero()); }

private:
    std::array<Carte, kNbCases> cartes_;
};

/// What was dealt. A game goes by this to its end, whatever is chosen meanwhile for the next one.
struct Donne {
    bool EstFinie() const { return NbPaires * 2 == NbCartes; }

    FileItem Dossier{};
    /// The deck's menu name.
    QString NomJeu{};
    int NbCartes = 0;
    bool AvecImage = false;
    bool AvecTexte = false;
    bool AvecSon = false;
    bool DansOrdre = false;
    bool VoirRectoCartes = false;
    /// The text size that the notes folder's name gives, or 0; nothing when no notes are to be shown.
    std::optional<int> TaillTextPaire{};
    /// Found so far.
    int NbPaires = 0;
};
