#pragma once

#include <QRect>

// Where any window may go. Every rectangle is a window's content, in the coordinates of the whole desktop.

/// Leaves room for the desktop's top panel and a title bar.
inline constexpr int kPlusHaut = 68;

/// Whether a stored place can be used again: on the screen, with room for a title bar above it.
bool EstUtilisable(const QRect& cadre, QSize minimum, const QRect& ecran);

/// The left edge nearest to `x` that keeps `largeur` on the screen.
int SurLEcran(int x, int largeur, const QRect& ecran);

/// `cadre` moved no further than it must to lie whole where `EstUtilisable` would take it; one too tall for
/// that keeps the room for a title bar above it.
QRect AuPlusPresDansLEcran(const QRect& cadre, const QRect& ecran);

/// Centred on `parent`, a little below its top, and not over the screen's sides.
QPoint PlaceDuDialogue(QSize taille, const QRect& parent, const QRect& ecran);

/// As `PlaceDuDialogue`, at `voulue` or smaller, so that the window and its frame lie whole on the screen.
QRect PlaceDansLEcran(QSize voulue, const QRect& parent, const QRect& ecran);
