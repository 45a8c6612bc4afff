#include "platform/style.h"

#include "platform/picture.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {
namespace {

// The signs are drawn on a disc of radius 16 about the origin.
constexpr int kRadius = 16;
constexpr qreal kStroke = 3.6;
constexpr int kScale = 4;
constexpr QRgb kBlue = 0x2f7fc1;
constexpr QRgb kAmber = 0xe08e0b;
constexpr QRgb kRed = 0xd03b33;

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath dot(qreal y)
{
    return line({0, y}, {0, y + 0.1});
}

QPainterPath hook()
{
    QPainterPath path({-4.5, -4.5});
    path.cubicTo({-4.5, -10}, {4.5, -10}, {4.5, -4.5});
    path.cubicTo({4.5, -1.5}, {0, -1.5}, {0, 2});
    return path;
}

QIcon sign(QRgb colour, std::initializer_list<QPainterPath> strokes)
{
    QImage image = blankImage({2 * kRadius, 2 * kRadius}, kScale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kRadius, kRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QPoint(), kRadius, kRadius);
    for (const QPainterPath& stroke : strokes)
        painter.strokePath(stroke, QPen(Qt::white, kStroke, Qt::SolidLine, Qt::RoundCap));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_MessageBoxInformation:
        return sign(kBlue, {dot(-8), line({0, -2}, {0, 8})});
    case SP_MessageBoxQuestion:
        return sign(kBlue, {hook(), dot(8)});
    case SP_MessageBoxWarning:
        return sign(kAmber, {line({0, -8}, {0, 2}), dot(8)});
    case SP_MessageBoxCritical:
        return sign(kRed, {line({-6, -6}, {6, 6}), line({6, -6}, {-6, 6})});
    case SP_ToolBarHorizontalExtensionButton:
        // Our menu bar never overflows, and Qt would load every picture plugin to read this arrow.
        return {};
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* data) const
{
    if (hint == SH_EtchDisabledText) // It blurs on a dark ground.
        return 0;
    return hint == SH_Menu_Scrollable ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
}

} // namespace platform
