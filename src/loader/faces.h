#pragma once

#include <QImage>

/// An opaque background of the board's size: white where `image` is transparent or null.
QImage EnFond(const QImage& image, int echelle);

/// `image` as a card: on white, in the frame, and cut to shape.
QImage Encadrer(const QImage& image, int echelle);
