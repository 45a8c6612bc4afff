#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

class QRect;
class QWidget;

/// How far two colours stand apart, as the accessibility guidelines measure it: from 1 to 21.
double Contrast(QColor a, QColor b);

/// The most that a pixel of `image` stands out from `behind`.
double Starkest(const QImage& image, QColor behind);

/// What `widget` shows within `area`, on a screen of `scale` pixels to the point.
QImage picture(QWidget& widget, const QRect& area, qreal scale);

/// How many dots stand apart in `dotted`, a picture of letters with two dots, above the ink of `plain`, the
/// same letters without them (ı in place of ï): runs of columns that are darker there than a quarter of the
/// darkest dot. The letters may stand in words.
int dotsApart(const QImage& dotted, const QImage& plain);

/// A text that holds one letter with two dots, and the same text without its dots.
struct OneTwoDotLetter {
    QString dotted, plain;
};

/// Each letter with two dots alone, then within words. One to a text, so that each letter's dots are
/// measured in its own columns, against the darkest of them: side by side, the faint dots of a thin letter
/// drown among the darker ones of its neighbours.
const std::vector<OneTwoDotLetter>& oneTwoDotLetterEach();
