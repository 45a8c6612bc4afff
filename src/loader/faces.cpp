#include "loader/faces.h"

#include "cards/cells.h"
#include "support/media.h"

#include <QPainter>

namespace {

QImage SurBlanc(const QImage& image, QSize taille, int echelle)
{
    QImage resultat = platform::blankImage(taille, echelle);
    resultat.fill(Qt::white);
    QPainter(&resultat).drawImage(QRect({}, taille), image);
    return resultat;
}

} // namespace

QImage EnFond(const QImage& image, int echelle)
{
    const bool telleQuelle = !image.hasAlphaChannel() && image.size() == kTaillePlateau * echelle;
    return telleQuelle ? image : SurBlanc(image, kTaillePlateau, echelle);
}

QImage Encadrer(const QImage& image, int echelle)
{
    QImage carte = SurBlanc(image, kTailleCarte, echelle);
    QPainter(&carte).drawImage(QPoint(), Fncts::GetPctDeSetImg(Fncts::CarteCadre(), echelle));
    platform::applyMask(carte, Fncts::GetPctDeSetImg(Fncts::CarteMasque(), echelle));
    return carte;
}
