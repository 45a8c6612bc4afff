#include "loader/faces.h"

#include "game/board.h"
#include "support/media.h"

#include <QPainter>

QImage SurBlanc(const QImage& image, QSize taille, int echelle)
{
    QImage resultat = platform::blankImage(taille, echelle);
    resultat.fill(Qt::white);
    QPainter(&resultat).drawImage(QRect({}, taille), image);
    return resultat;
}

QImage Encadrer(const QImage& image, int echelle)
{
    QImage carte = SurBlanc(image, kTailleCarte, echelle);
    QPainter(&carte).drawImage(QPoint(), Fncts::GetPctDeSetImg(Fncts::CarteCadre(), echelle));
    platform::applyMask(carte, Fncts::GetPctDeSetImg(Fncts::CarteMasque(), echelle));
    return carte;
}
