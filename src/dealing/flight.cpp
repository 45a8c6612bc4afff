#include "dealing/flight.h"

#include <cmath>
#include <numbers>

namespace {

using Ordre = std::array<int, kNbCases>;

// Each spiral winds through the cells of its own deal first.
constexpr Ordre kSpirale{0,  1,  2,  3, 4, 5,  6,  7,  15, 23, 31, 30, 29, 28, 27, 26,
                         25, 24, 16, 8, 9, 10, 11, 12, 13, 14, 22, 21, 20, 19, 18, 17};
constexpr Ordre kSpirale16{2,  3, 4, 5, 13, 21, 29, 28, 27, 26, 18, 10, 11, 12, 20, 19,
                           17, 9, 1, 6, 14, 22, 30, 25, 24, 16, 8,  0,  7,  15, 23, 31};
constexpr Ordre kSpirale24{1,  2,  3,  4,  5,  6,  14, 22, 30, 29, 28, 27, 26, 25, 17, 9,
                           10, 11, 12, 13, 21, 20, 19, 18, 16, 8,  0,  7,  15, 23, 31, 24};

constexpr int kEcartDuDonneur = 20;
/// A flight of this many points takes as many steps as the setting says.
constexpr int kVolMoyen = 400;
constexpr double kPointsParEchelle = 1600;
/// With fewer, the card would never be seen between the pile and its cell.
constexpr int kPasAuMoins = 2;
constexpr double kFreinage = 0.7;

enum Quadrant { HautGauche, HautDroite, BasDroite, BasGauche };

const Ordre& Spirale(int nbCartes)
{
    switch (nbCartes) {
    case 16:
        return kSpirale16;
    case 24:
        return kSpirale24;
    default:
        return kSpirale;
    }
}

/// Before the cells, in their middle, or after them.
int Coordonnee(int rang, int debut, int longueur, int carte)
{
    return debut +
           std::array{-kEcartDuDonneur - carte, (longueur - carte) / 2, longueur + kEcartDuDonneur}.at(rang);
}

Quadrant QuadrantDe(QPoint trajet)
{
    if (trajet.y() <= 0)
        return trajet.x() <= 0 ? HautGauche : HautDroite;
    return trajet.x() <= 0 ? BasGauche : BasDroite;
}

} // namespace

std::vector<Case> OrdreDeDistribution(Distribution mode, int nbCartes, platform::Random& hasard)
{
    std::vector<Case> cases(kCases.begin(), kCases.end());
    switch (mode) {
    case Distribution::SpiraleHoraire:
    case Distribution::SpiraleAntiHoraire:
        std::ranges::transform(Spirale(nbCartes), cases.begin(), Case::DeNumero);
        break;
    case Distribution::Lignes:
        break;
    case Distribution::Colonnes:
        std::ranges::stable_sort(cases, {}, &Case::colonne);
        break;
    case Distribution::Aleatoire:
        std::ranges::generate(cases, [&, restantes = cases]() mutable { return hasard.takeFrom(restantes); });
        break;
    }
    return cases;
}

QPoint PointDuDonneur(int position)
{
    constexpr int kCote = 3;
    return {Coordonnee(position % kCote, kGrille.x(), kGrille.width(), kTailleCarte.width()),
            Coordonnee(position / kCote, kGrille.y(), kGrille.height(), kTailleCarte.height())};
}

Courbures CourburesDe(Distribution mode, platform::Random& hasard)
{
    const auto pileOuFace = [&] { return hasard.between(0, 1) == 0; };
    switch (mode) {
    case Distribution::SpiraleHoraire:
        return {true, false, true, false};
    case Distribution::SpiraleAntiHoraire:
        return {false, true, false, true};
    case Distribution::Lignes:
        return {false, false, false, false};
    case Distribution::Colonnes:
        return {true, true, true, true};
    case Distribution::Aleatoire:
        break;
    }
    return {pileOuFace(), pileOuFace(), pileOuFace(), pileOuFace()};
}

int PasDuVol(QPoint depart, QPoint arrivee, int echelleDePas)
{
    const double echelles = 1 + ((arrivee - depart).manhattanLength() - kVolMoyen) / kPointsParEchelle;
    return std::max(kPasAuMoins, qRound(echelleDePas * echelles));
}

QList<QPoint> Trajectoire(QPoint depart, QPoint arrivee, int nbPas, const Courbures& courbures)
{
    const QPoint trajet = arrivee - depart;
    const bool partALHorizontale = courbures.at(QuadrantDe(trajet));
    QList<QPoint> points;
    for (int pas = 1; pas < nbPas; ++pas) {
        const double angle = std::pow(static_cast<double>(pas) / nbPas, kFreinage) * std::numbers::pi / 2;
        // The share of the way that is covered along the axis of departure, and along the other.
        const double tot = std::sin(angle);
        const double tard = 1 - std::cos(angle);
        points.append(depart + QPoint(qRound(trajet.x() * (partALHorizontale ? tot : tard)),
                                      qRound(trajet.y() * (partALHorizontale ? tard : tot))));
    }
    return points;
}
