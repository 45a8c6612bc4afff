#pragma once

#include <QRect>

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
