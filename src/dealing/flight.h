#pragma once

#include "cards/cells.h"
#include "platform/random.h"
#include "settings/settings.h"

#include <vector>

/// The order in which every cell is served, be it one that gets no card.
std::vector<Case> OrdreDeDistribution(Distribution mode, int nbCartes, platform::Random& hasard);

/// The corner of the pile. Only the middle position is on the board.
QPoint PointDuDonneur(int position);

/// For each quadrant, clockwise from up-left: a card flying there sets off horizontally.
using Courbures = std::array<bool, 4>;
Courbures CourburesDe(Distribution mode, platform::Random& hasard);

/// How many steps a flight takes: the longer it is, the more, and always enough to be seen.
int PasDuVol(QPoint depart, QPoint arrivee, int echelleDePas);

/// The points between the two ends of a flight: a quarter of an ellipse, slowing down towards its end.
QList<QPoint> Trajectoire(QPoint depart, QPoint arrivee, int nbPas, const Courbures& courbures);
