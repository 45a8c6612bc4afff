#pragma once

#include <QImage>

/// `image`, which may be null, stretched over white. `taille` is in points.
QImage SurBlanc(const QImage& image, QSize taille, int echelle);

/// `image` as a card: on white, in the frame, and cut to shape.
QImage Encadrer(const QImage& image, int echelle);
