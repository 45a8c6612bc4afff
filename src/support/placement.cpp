#include "support/placement.h"

#include <algorithm>

namespace {

constexpr int kDialogueSousLeHaut = 30;
/// What a window manager's frame takes beside and below a window.
constexpr int kBordDuCadre = 4;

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

QRect AuPlusPresDansLEcran(const QRect& cadre, const QRect& ecran)
{
    const int haut =
        std::max(std::min(cadre.y(), ecran.bottom() + 1 - cadre.height()), ecran.y() + kPlusHaut);
    return {{SurLEcran(cadre.x(), cadre.width(), ecran), haut}, cadre.size()};
}

QPoint PlaceDuDialogue(QSize taille, const QRect& parent, const QRect& ecran)
{
    const int centre = (2 * parent.x() + parent.width() - taille.width()) / 2;
    return {SurLEcran(centre, taille.width(), ecran), parent.y() + kDialogueSousLeHaut};
}

QRect PlaceDansLEcran(QSize voulue, const QRect& parent, const QRect& ecran)
{
    const QRect libre = ecran.adjusted(kBordDuCadre, kPlusHaut, -kBordDuCadre, -kBordDuCadre);
    const QSize taille = voulue.boundedTo(libre.size());
    const QPoint coin = PlaceDuDialogue(taille, parent, libre);
    return {{coin.x(), std::clamp(coin.y(), libre.top(), libre.bottom() + 1 - taille.height())}, taille};
}
