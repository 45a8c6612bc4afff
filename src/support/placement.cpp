#include "support/placement.h"

#include <algorithm>

namespace {

constexpr int kDialogueSousLeHaut = 30;

} // namespace

bool EstUtilisable(const QRect& cadre, QSize minimum, const QRect& ecran)
{
    return cadre.width() >= minimum.width() && cadre.height() >= minimum.height() &&
           ecran.adjusted(0, kPlusHaut, 0, 0).contains(cadre);
}

int SurLEcran(int x, int largeur, const QRect& ecran)
{
    return std::min(std::max(x, ecran.x()), ecran.x() + ecran.width() - largeur);
}

QPoint PlaceDuDialogue(QSize taille, const QRect& parent, const QRect& ecran)
{
    const int centre = (2 * parent.x() + parent.width() - taille.width()) / 2;
    return {SurLEcran(centre, taille.width(), ecran), parent.y() + kDialogueSousLeHaut};
}
