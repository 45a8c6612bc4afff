#pragma once

#include <QStringView>

#include <functional>

class QPainter;

namespace platform {

/// Whether `text` holds a letter whose two dots, as in ä or ë, may be drawn as one bar in a small font.
bool hasTwoDots(QStringView text);

/// Runs `draw` on a painter that hands all it draws to `target`, and moves each letter with two dots, by less
/// than half a pixel, to where its dots come out apart. Small fonts are drawn in quarters of a pixel and
/// smoothed: a dot one pixel wide that straddles two pixels joins its neighbour into a grey bar.
void drawWithDotsApart(QPainter& target, const std::function<void(QPainter&)>& draw);

} // namespace platform
