#include "platform/style.h"

#include "platform/dots.h"
#include "platform/picture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QTextEdit>

#include <cmath>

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

/// The tallest and deepest letters of the three languages.
const QString kInkSample = "ÅÉÊÖÜŸÇgjpqy()";

/// Qt centres a line by its ascent and descent, but in most fonts the accent of a capital rises above the
/// ascent: a line centred in a row as high as its font loses its accents.
struct Ink {
    int above, below;  ///< From the baseline.
    qreal blockHeight; ///< Of a block of one line.
};

Ink inkOf(const QFont& font)
{
    static QHash<QString, Ink> known;
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QRect ink = QFontMetrics(font).tightBoundingRect(kInkSample);
    const qreal blockHeight =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignTop, "X").height();
    return *known.insert(key, {-ink.top(), ink.bottom(), blockHeight});
}

/// How far to move a text whose ink is cut by `top` rows above and `bottom` rows below, negative when
/// nothing is cut: as far as keeps it all, or evenly when it cannot all show.
int shift(int top, int bottom)
{
    if (top > 0 && bottom > 0)
        return (top - bottom) / 2;
    if (top > 0)
        return std::min(top, -bottom);
    if (bottom > 0)
        return -std::min(bottom, -top);
    return 0;
}

/// Where a painter's drawing shows, in its own coordinates.
QRect visibleArea(const QPainter& painter)
{
    // Not through the combined transform, which scales by the screen's pixel ratio as the window does not.
    const QRect window = painter.worldTransform().inverted().mapRect(painter.window());
    return painter.hasClipping() ? window & painter.clipBoundingRect().toAlignedRect() : window;
}

/// Where Qt would draw `text` in `rect`, moved to keep its ink within `visible`: a rectangle for the lines
/// at the top. The rows that ink takes are counted in the screen's pixels, which are finer than points
/// at a scale of 2.
QRectF placeText(const QPainter& painter, const QRect& rect, int flags, const QString& text,
                 const QRect& visible)
{
    const QFont& font = painter.font();
    const QFontMetricsF metrics(font);
    const Ink ink = inkOf(font);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto pixels = [ratio](qreal points) { return qRound(points * ratio); };

    const QRectF lines = metrics.boundingRect(QRectF(rect), flags, text);
    const qreal firstBaseline = lines.top() + metrics.ascent();
    const qreal lastBaseline = firstBaseline + lines.height() - ink.blockHeight;
    const int cutAbove = pixels(visible.top()) - (pixels(firstBaseline) - pixels(ink.above));
    const int cutBelow = pixels(lastBaseline) + pixels(ink.below + 1) - pixels(visible.bottom() + 1);
    const int dy = shift(cutAbove, cutBelow);
    // A moved text lands on a whole pixel, where it is drawn as sharply as text that stays.
    return dy == 0 ? lines : lines.translated(0, (pixels(firstBaseline) + dy) / ratio - firstBaseline);
}

/// The flags with which to draw text where `placeText` puts it.
int placedFlags(int flags)
{
    return (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop | Qt::TextDontClip;
}

/// Where a field, or a label whose text may be selected, draws its text itself rather than through the style.
QWidget* ownTextSurface(QWidget& widget)
{
    if (qobject_cast<QLineEdit*>(&widget) || qobject_cast<QLabel*>(&widget))
        return &widget;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget))
        return edit->viewport();
    // A text edit of plain text is a field too; one of rich text, such as the notes, is left as it is.
    if (auto* edit = qobject_cast<QTextEdit*>(&widget); edit && !edit->acceptRichText())
        return edit->viewport();
    return nullptr;
}

/// The text that `surface` draws, when it is a field's.
QString ownText(QWidget& surface)
{
    if (auto* field = qobject_cast<QLineEdit*>(&surface))
        return field->displayText();
    // A label draws through the style unless its text may be selected or is rich.
    if (auto* label = qobject_cast<QLabel*>(&surface))
        return label->textFormat() == Qt::RichText ||
                       label->textInteractionFlags().testAnyFlags(Qt::TextSelectableByMouse |
                                                                  Qt::TextSelectableByKeyboard)
                   ? label->text()
                   : QString();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(surface.parent()); edit && edit->viewport() == &surface)
        return edit->toPlainText();
    if (auto* edit = qobject_cast<QTextEdit*>(surface.parent()); edit && edit->viewport() == &surface)
        return edit->toPlainText();
    return {};
}

/// As the painter would, with the two dots of ä, ë and their like apart.
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (!hasTwoDots(text))
        return painter.drawText(rect, flags, text);
    drawWithDotsApart(painter, [&](QPainter& apart) { apart.drawText(rect, flags, text); });
}

// Fusion draws a control's edge in its window colour darkened by 140 %, or when it has the focus in its
// highlight colour darkened by 125 %. Against the window the first stands out by 2:1 at best, and hardly at
// all when the window is dark. Fusion is given colours that darken into edges that stand out.
constexpr int kEdgeDarkening = 140;
constexpr int kFocusEdgeDarkening = 125;
/// The guidelines on accessibility ask 3:1 of a control's edge. Fusion draws some edges in lighter,
/// translucent or smoothed shades of its colour, so the colour itself is given more.
constexpr double kEdgeContrast = 4.5;
constexpr int kMixingSteps = 64;

/// As those guidelines measure it.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// `colour`, or as little nearer to `toward` as makes it stand out from `behind` by `wanted`.
QColor standingOut(const QColor& colour, const QColor& behind, const QColor& toward,
                   double wanted = kEdgeContrast)
{
    const auto mix = [](float from, float to, float t) { return from + t * (to - from); };
    for (int step = 0; step < kMixingSteps; ++step) {
        const float t = static_cast<float>(step) / kMixingSteps;
        const QColor mixed =
            QColor::fromRgbF(mix(colour.redF(), toward.redF(), t), mix(colour.greenF(), toward.greenF(), t),
                             mix(colour.blueF(), toward.blueF(), t));
        if (contrast(mixed, behind) >= wanted)
            return mixed;
    }
    return toward;
}

/// The colour that Fusion darkens by `darkening` into `edge`.
QColor darkeningInto(const QColor& edge, int darkening)
{
    const QColor hsv = edge.toHsv();
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(),
                            std::min(1.F, hsv.valueF() * static_cast<float>(darkening) / 100));
}

/// The colours of a control's edges that stand out from the window of `palette`.
struct EdgeColours {
    QColor outline, focus;
};

EdgeColours edgeColours(const QPalette& palette)
{
    const QColor behind = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return {standingOut(behind.darker(kEdgeDarkening), behind, text),
            standingOut(palette.color(QPalette::Highlight).darker(kFocusEdgeDarkening), behind, text)};
}

QPalette withEdges(QPalette palette)
{
    const EdgeColours colours = edgeColours(palette);
    palette.setColor(QPalette::Window, darkeningInto(colours.outline, kEdgeDarkening));
    palette.setColor(QPalette::Highlight, darkeningInto(colours.focus, kFocusEdgeDarkening));
    return palette;
}

// Fusion edges the filled part of a slider's groove in its fill colour darkened by 140 %, which hardly stands
// out from a dark window, and from Qt 6.11 on it draws that edge and the handle's across two pixels, each in
// a paler shade. So the style draws the groove itself, with edges on whole pixels, and Fusion the handle
// alone, which its drawing of the groove no longer moves.
constexpr int kFillEdgeDarkening = 140;
constexpr int kGrooveShading = 110;
constexpr int kFillShading = 130;
/// Little enough that the ends of a groove a few pixels high keep their edges whole.
constexpr qreal kGrooveRounding = 0.5;
/// Fusion's faint line within a highlight.
constexpr QColor kInnerLight(255, 255, 255, 30);

/// The part of a slider's groove that runs from its minimum to its handle.
QRect filledPart(const QStyleOptionSlider& slider, QRect groove, const QRect& handle)
{
    const QPoint middle = handle.center();
    const bool horizontal = slider.orientation == Qt::Horizontal;
    if (horizontal && slider.upsideDown)
        groove.setLeft(middle.x());
    else if (horizontal)
        groove.setRight(middle.x());
    else if (slider.upsideDown)
        groove.setTop(middle.y());
    else
        groove.setBottom(middle.y());
    return groove;
}

/// A slider's groove, shaded across as Fusion shades it and filled from its minimum to its handle.
void drawSliderGroove(const QStyleOptionSlider& slider, const QRect& groove, const QRect& handle,
                      QPainter& painter)
{
    const QPalette& palette = slider.palette;
    const QColor body = palette.color(QPalette::Button).darker(kGrooveShading);
    const QColor fill = palette.color(QPalette::Highlight);
    const EdgeColours edges = edgeColours(palette);
    const bool focused = slider.state.testFlag(QStyle::State_HasFocus) &&
                         slider.state.testFlag(QStyle::State_KeyboardFocusChange);
    const QColor fillEdge =
        focused ? edges.focus
                : standingOut(fill.darker(kFillEdgeDarkening), palette.color(QPalette::Window),
                              palette.color(QPalette::WindowText));
    // A line of one point, half a point off the grid, covers whole pixels.
    const QRectF shape = QRectF(groove.adjusted(1, 1, -2, -2)).translated(0.5, 0.5);
    const QPointF across = slider.orientation == Qt::Horizontal ? shape.bottomLeft() : shape.topRight();
    const auto draw = [&](const QColor& edge, const QColor& from, const QColor& to) {
        QLinearGradient gradient(shape.topLeft(), across);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        painter.setPen(edge);
        painter.setBrush(gradient);
        painter.drawRoundedRect(shape, kGrooveRounding, kGrooveRounding);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    draw(focused ? edges.focus : edges.outline, body.darker(kGrooveShading), body.lighter(kGrooveShading));
    painter.setClipRect(filledPart(slider, groove, handle), Qt::IntersectClip);
    draw(fillEdge, fill, fill.lighter(kFillShading));
    painter.setPen(kInnerLight);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape.adjusted(1, 1, -1, -1), kGrooveRounding, kGrooveRounding);
    painter.restore();
}

// Fusion's arrows for the folder chooser are coloured pictures on Qt 6.4 and black ones on Qt 6.11, whatever
// the window's colour. The style's are drawn in the palette's text colour as it is when they are shown,
// dimmed where their button is disabled.
constexpr qreal kArrowBox = 16;
constexpr qreal kArrowStroke = 2;

class ArrowEngine final : public QIconEngine {
public:
    /// An arrow that points left, turned by `degrees` clockwise.
    explicit ArrowEngine(qreal degrees) : degrees_(degrees) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QApplication::palette();
        const auto group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center());
        const qreal side = std::min(rect.width(), rect.height());
        painter->scale(side / kArrowBox, side / kArrowBox);
        painter->rotate(degrees_);
        QPainterPath arrow({5.5, 0});
        arrow.lineTo(-5, 0);
        arrow.moveTo(-0.5, -4.5);
        arrow.lineTo(-5, 0);
        arrow.lineTo(-0.5, 4.5);
        painter->strokePath(arrow, QPen(palette.color(group, QPalette::ButtonText), kArrowStroke,
                                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QImage image = blankImage(size, static_cast<int>(std::ceil(scale)));
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(), size), mode, state);
        painter.end();
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new ArrowEngine(degrees_); }

private:
    qreal degrees_;
};

QIcon arrow(qreal degrees)
{
    return QIcon(new ArrowEngine(degrees));
}

// Fusion draws a scroll bar's thumb in shades of its groove, and the bar's edge so pale that it hardly stands
// out from a list's rows. The style draws the whole bar, on whole pixels: the thumb stands out from the
// groove, the edge from the rows.
constexpr double kThumbContrast = 3.5;
constexpr double kHeldThumbContrast = 5;

QStyle::PrimitiveElement arrowOf(const QStyleOptionSlider& bar, QStyle::SubControl button)
{
    const bool towardsEnd = button == QStyle::SC_ScrollBarAddLine;
    if (bar.orientation == Qt::Horizontal)
        return towardsEnd ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft;
    return towardsEnd ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp;
}

/// A rectangle's outline on its own outer pixels.
void outline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// Fusion frames the current row of a list in a translucent shade of the highlight, around its first cell
// alone, which a list's rows hardly let show. The style frames it whole, in a colour that stands out from the
// rows.
constexpr int kRowFocusWidth = 2;

/// Whether a drawing is a list's, which frames a whole row without naming itself.
bool isItemView(const QWidget* widget, QPainter& painter)
{
    if (!widget)
        if (const auto* surface = dynamic_cast<const QWidget*>(painter.device()))
            widget = surface->parentWidget();
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr;
}

/// What Qt takes from a pop-up menu's field around its text, and beside its icon.
constexpr int kComboBoxTextMargins = 2;
constexpr int kComboBoxIconGap = 4;

/// A control inside another, such as the button of a pop-up menu, already has its colours.
bool edgesGiven = false;

/// Draws a control of options `Option` with edges that stand out; false when it is not one.
template <class Option, class Draw>
bool drawWithEdges(const QStyleOption* option, Draw draw)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || edgesGiven)
        return false;
    Option edged = *typed;
    edged.palette = withEdges(typed->palette);
    const QScopedValueRollback given(edgesGiven, true);
    draw(&edged);
    return true;
}

} // namespace

int inkHeight(const QFont& font)
{
    const Ink ink = inkOf(font);
    return ink.above + ink.below + 1;
}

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
    case SP_ArrowBack:
        return arrow(0);
    case SP_ArrowForward:
        return arrow(180);
    case SP_FileDialogToParent:
        return arrow(90);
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

void Style::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                         bool enabled, const QString& text, QPalette::ColorRole role) const
{
    if (text.isEmpty())
        return;
    // As Qt draws it, but the text may move by less than a point. Disabled text is neither etched nor
    // dithered in this style.
    Q_UNUSED(enabled)
    const QPen pen = painter->pen();
    if (role != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(role), pen.widthF()));
    drawText(*painter, placeText(*painter, rect, flags, text, visibleArea(*painter)), placedFlags(flags),
             text);
    painter->setPen(pen);
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    // Qt cuts the row that a pop-up menu shows at its edge, where its list elides the middle of that row.
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        combo && element == CE_ComboBoxLabel && !combo->editable) {
        QStyleOptionComboBox elided = *combo;
        const int room = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget).width() -
                         kComboBoxTextMargins -
                         (combo->currentIcon.isNull() ? 0 : combo->iconSize.width() + kComboBoxIconGap);
        elided.currentText = combo->fontMetrics.elidedText(combo->currentText, Qt::ElideMiddle, room);
        return QProxyStyle::drawControl(element, &elided, painter, widget);
    }
    // Menus and the lists of pop-up menus draw their text themselves.
    if (const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        menuItem && element == CE_MenuItem && hasTwoDots(menuItem->text))
        return drawWithDotsApart(
            *painter, [&](QPainter& apart) { QProxyStyle::drawControl(element, option, &apart, widget); });
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !item || item->text.contains(u'\n') ||
        item->features.testFlag(QStyleOptionViewItem::WrapText))
        return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionViewItem withoutText = *item;
    withoutText.text.clear();
    QProxyStyle::drawControl(element, &withoutText, painter, widget);
    drawItemViewText(*item, *painter, widget);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* edged) {
        QProxyStyle::drawPrimitive(element, edged, painter, widget);
    };
    bool drawn = false;
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
    case PE_PanelButtonCommand:
        drawn = drawWithEdges<QStyleOptionButton>(option, draw);
        break;
    case PE_FrameFocusRect:
        if (isItemView(widget, *painter))
            return drawRowFocus(*option, *painter);
        break;
    case PE_PanelLineEdit:
    case PE_FrameLineEdit:
    case PE_Frame:
        drawn = drawWithEdges<QStyleOptionFrame>(option, draw);
        break;
    default:
        break;
    }
    if (!drawn)
        draw(option);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* edged) {
        QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex*>(edged),
                                        painter, widget);
    };
    bool drawn = false;
    switch (control) {
    case CC_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return drawSlider(*slider, *painter, widget);
        break;
    case CC_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return drawScrollBar(*bar, *painter, widget);
        break;
    case CC_ComboBox:
        drawn = drawWithEdges<QStyleOptionComboBox>(option, draw);
        break;
    case CC_SpinBox:
        drawn = drawWithEdges<QStyleOptionSpinBox>(option, draw);
        break;
    default:
        break;
    }
    if (!drawn)
        draw(option);
}

void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (QWidget* surface = ownTextSurface(*widget))
        surface->installEventFilter(this);
}

void Style::unpolish(QWidget* widget)
{
    if (QWidget* surface = ownTextSurface(*widget))
        surface->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool Style::eventFilter(QObject* object, QEvent* event)
{
    // Fields draw their text themselves: such a field is drawn again, on a painter that keeps the dots apart.
    auto* surface = qobject_cast<QWidget*>(object);
    if (event->type() != QEvent::Paint || !surface || redrawing_ || !hasTwoDots(ownText(*surface)))
        return QProxyStyle::eventFilter(object, event);
    const QScopedValueRollback redrawing(redrawing_, true);
    const QRegion region = static_cast<QPaintEvent*>(event)->region();
    QPainter painter(surface);
    drawWithDotsApart(painter, [&](QPainter& apart) {
        // Qt lets no painter but its own into a widget's paint event, so the widget is rendered from within
        // it. Qt would take that for a repaint loop and warn, though it is drawn once.
        surface->setAttribute(Qt::WA_WState_InPaintEvent, false);
        surface->render(&apart, region.boundingRect().topLeft(), region, {});
        surface->setAttribute(Qt::WA_WState_InPaintEvent, true);
    });
    return true;
}

void Style::drawSlider(const QStyleOptionSlider& slider, QPainter& painter, const QWidget* widget) const
{
    if (slider.subControls.testFlag(SC_SliderGroove))
        drawSliderGroove(slider, subControlRect(CC_Slider, &slider, SC_SliderGroove, widget),
                         subControlRect(CC_Slider, &slider, SC_SliderHandle, widget), painter);
    QStyleOptionSlider rest = slider;
    rest.subControls &= ~SC_SliderGroove;
    rest.palette = withEdges(slider.palette);
    QProxyStyle::drawComplexControl(CC_Slider, &rest, &painter, widget);
}

void Style::drawScrollBar(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const
{
    const QPalette& palette = bar.palette;
    const QColor groove = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor edge = standingOut(groove, palette.color(QPalette::Base), text);
    const auto held = [&](SubControl part) {
        return bar.activeSubControls.testFlag(part) && bar.state.testFlag(State_Sunken);
    };

    painter.save();
    painter.fillRect(bar.rect, groove);
    for (const SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        QStyleOptionSlider arrow = bar;
        arrow.rect = subControlRect(CC_ScrollBar, &bar, button, widget);
        if (!bar.subControls.testFlag(button) || arrow.rect.isEmpty())
            continue;
        if (held(button))
            painter.fillRect(arrow.rect, standingOut(groove, groove, text, kThumbContrast));
        outline(painter, arrow.rect, edge);
        proxy()->drawPrimitive(arrowOf(bar, button), &arrow, &painter, widget);
    }
    if (const QRect thumb = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        bar.subControls.testFlag(SC_ScrollBarSlider) && !thumb.isEmpty()) {
        const double wanted = held(SC_ScrollBarSlider) ? kHeldThumbContrast : kThumbContrast;
        painter.fillRect(thumb, standingOut(groove, groove, text, wanted));
        outline(painter, thumb, edge);
    }
    outline(painter, bar.rect, edge);
    painter.restore();
}

void Style::drawRowFocus(const QStyleOption& option, QPainter& painter) const
{
    if (!option.state.testFlag(State_KeyboardFocusChange))
        return;
    const QPalette& palette = option.palette;
    const QColor frame = standingOut(palette.color(QPalette::Highlight).darker(kFocusEdgeDarkening),
                                     palette.color(QPalette::Base), palette.color(QPalette::Text));
    painter.save();
    painter.setPen(QPen(frame, kRowFocusWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A line of two pixels on whole pixels within the row.
    painter.drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

/// As Qt draws the text of a row, within the row.
void Style::drawItemViewText(const QStyleOptionViewItem& item, QPainter& painter, const QWidget* widget) const
{
    if (item.text.isEmpty())
        return;
    const int margin = pixelMetric(PM_FocusFrameHMargin, &item, widget) + 1;
    const QRect rect = subElementRect(SE_ItemViewItemText, &item, widget).adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group = item.state.testFlag(State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !item.state.testFlag(State_Active))
        group = QPalette::Inactive;
    const auto role = item.state.testFlag(State_Selected) ? QPalette::HighlightedText : QPalette::Text;

    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.setFont(item.font);
    painter.setPen(item.palette.color(group, role));
    const QString text = painter.fontMetrics().elidedText(item.text, item.textElideMode, rect.width());
    const int flags = static_cast<int>(item.displayAlignment);
    drawText(painter, placeText(painter, rect, flags, text, item.rect), placedFlags(flags), text);
    painter.restore();
}

} // namespace platform
