#pragma once

#include <QRect>

// Where the program's own windows go. Every rectangle is a window's content, in desktop coordinates.

bool EcranSuffit(const QRect& ecran);

/// The stored place if it is usable, else the middle of the screen.
QPoint PlaceDuPlateau(const QRect& memorise, const QRect& ecran);
QRect PlaceDuControle(const QRect& ecran);
QRect PlaceDesScores(const QRect& ecran, QSize taille);

/// The first of stored column widths such as "60%,*,0,0,0", in a list `place` points wide.
double PremiereLargeur(const QString& largeurs, int place);

/// Keeps the chronometer at the same distance from the main window, and on the screen.
class Ancrage {
public:
    /// Under the main window's right end.
    QPoint ParDefaut(QSize chrono, const QRect& plateau, const QRect& ecran);
    /// Where it was stored, unless the board has been moved from `plateauMemorise` to under it.
    QPoint Reprendre(const QRect& chrono, const QRect& plateau, QPoint plateauMemorise, const QRect& ecran);
    /// Where the player put it.
    QPoint Fixer(const QRect& chrono, const QRect& plateau, const QRect& ecran);
    /// After the main window has moved.
    QPoint Suivre(QSize chrono, const QRect& plateau, const QRect& ecran);

private:
    QPoint decalage_;
};
