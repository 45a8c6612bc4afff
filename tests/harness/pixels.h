#pragma once

#include <QImage>

class QRect;
class QWidget;

/// What `widget` shows within `area`, on a screen of `scale` pixels to the point.
QImage picture(QWidget& widget, const QRect& area, qreal scale);

/// How many dots stand apart in `dotted`, a picture of letters with two dots, above the ink of `plain`, the
/// same letters without them (ı in place of ï): runs of columns that are darker there than a quarter of the
/// darkest dot. The letters may stand in words.
int dotsApart(const QImage& dotted, const QImage& plain);
