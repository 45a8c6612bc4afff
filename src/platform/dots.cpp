#include "platform/dots.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <numeric>
#include <optional>

namespace platform {
namespace {

/// The letters with two dots of the program's languages and of the names that players give, each beside the
/// same letter without them. Beside ï stands the dotless ı: the dot of an i would hide a bar that joins its
/// two.
constexpr std::array<std::pair<char16_t, char16_t>, 12> kLetters{{{u'ä', u'a'},
                                                                  {u'ë', u'e'},
                                                                  {u'ï', u'ı'},
                                                                  {u'ö', u'o'},
                                                                  {u'ü', u'u'},
                                                                  {u'ÿ', u'y'},
                                                                  {u'Ä', u'A'},
                                                                  {u'Ë', u'E'},
                                                                  {u'Ï', u'I'},
                                                                  {u'Ö', u'O'},
                                                                  {u'Ü', u'U'},
                                                                  {u'Ÿ', u'Y'}}};

/// The toolkit draws a glyph at one of four phases of a pixel across: the one at or below its place, once a
/// 64th of a pixel is added to it.
constexpr int kPhases = 4;
constexpr qreal kRounding = 1.0 / 64;

/// Two dots are apart where a column between them is at most this share as dark as the lighter of them, which
/// must be at least a quarter black.
constexpr int kGapPercent = 25;
constexpr int kLeastDot = 64;

using Phases = std::array<bool, kPhases>;

QString keyOf(const QRawFont& font, qreal ratio)
{
    return QStringList{font.familyName(),
                       font.styleName(),
                       QString::number(font.weight()),
                       QString::number(font.pixelSize()),
                       QString::number(font.hintingPreference()),
                       QString::number(ratio)}
        .join(u'|');
}

/// How dark each column of pixels of `dotted` is where `plain` leaves the ground white, when drawn at `phase`
/// of a pixel: what its dots take.
std::vector<int> dotColumns(const QRawFont& font, quint32 dotted, quint32 plain, qreal ratio, int phase)
{
    const qreal em = font.pixelSize();
    const int margin = qCeil(em * ratio);
    const QSize size(3 * margin, 2 * margin);
    const auto draw = [&](quint32 glyph) {
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF((margin + qreal(phase) / kPhases) / ratio, 1.5 * em)});
        QPainter painter(&image);
        painter.drawGlyphRun({}, run);
        return image;
    };
    const QImage withDots = draw(dotted);
    const QImage without = draw(plain);
    std::vector<int> columns(size.width());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            columns[x] = std::max(columns[x], qGray(without.pixel(x, y)) - qGray(withDots.pixel(x, y)));
    return columns;
}

/// Whether two runs of dark columns stand in `columns` with a light one between them.
bool twoApart(const std::vector<int>& columns)
{
    // The darkest column up to each one, from the left and from the right.
    std::vector<int> left(columns.size());
    std::vector<int> right(columns.size());
    std::partial_sum(columns.begin(), columns.end(), left.begin(),
                     [](int a, int b) { return std::max(a, b); });
    std::partial_sum(columns.rbegin(), columns.rend(), right.rbegin(),
                     [](int a, int b) { return std::max(a, b); });
    for (std::size_t x = 1; x + 1 < columns.size(); ++x) {
        const int lighter = std::min(left[x - 1], right[x + 1]);
        if (lighter >= kLeastDot && 100 * columns[x] <= kGapPercent * lighter)
            return true;
    }
    return false;
}

/// The phases at which the dots of `dotted` come out apart in `font` at `ratio` pixels to the point.
Phases phasesApart(const QRawFont& font, quint32 dotted, quint32 plain, qreal ratio)
{
    static QHash<QString, Phases> known;
    const QString key = keyOf(font, ratio) + u'|' + QString::number(dotted);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    Phases apart{};
    for (int phase = 0; phase < kPhases; ++phase)
        apart[phase] = twoApart(dotColumns(font, dotted, plain, ratio, phase));
    return *known.insert(key, apart);
}

/// The glyphs of the letters with two dots in `font`, each with the glyph of its letter without.
const QHash<quint32, quint32>& lettersOf(const QRawFont& font)
{
    static QHash<QString, QHash<quint32, quint32>> known;
    const QString key = keyOf(font, 0);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QHash<quint32, quint32> letters;
    for (const auto& [dotted, plain] : kLetters) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(dotted)) + QChar(plain));
        if (glyphs.size() == 2 && glyphs[0] != 0 && glyphs[1] != 0)
            letters.insert(glyphs[0], glyphs[1]);
    }
    return *known.insert(key, letters);
}

/// Where on the screen, in pixels, a glyph at `x` pixels is best drawn: there, or at the nearest phase that
/// `apart` allows.
qreal placeApart(qreal x, const Phases& apart)
{
    const qreal whole = std::floor(x + kRounding);
    const int phase = std::min(kPhases - 1, static_cast<int>((x + kRounding - whole) * kPhases));
    if (apart[phase] || std::ranges::none_of(apart, std::identity{}))
        return x;
    std::optional<qreal> nearest;
    for (const qreal pixel : {whole - 1, whole, whole + 1})
        for (int other = 0; other < kPhases; ++other) {
            const qreal place = pixel + qreal(other) / kPhases;
            if (apart[other] && (!nearest || std::abs(place - x) < std::abs(*nearest - x)))
                nearest = place;
        }
    return *nearest;
}

/// Moves the glyphs with two dots of `run`, which `painter` will draw at `origin`.
void moveDotsApart(QGlyphRun& run, QPointF origin, const QPainter& painter)
{
    const QTransform toScreen = painter.deviceTransform();
    if (painter.worldTransform().type() > QTransform::TxTranslate || toScreen.type() > QTransform::TxScale)
        return;
    const qreal ratio = toScreen.m11();
    const QRawFont font = run.rawFont();
    const QHash<quint32, quint32>& letters = lettersOf(font);
    if (letters.isEmpty())
        return;
    QList<QPointF> positions = run.positions();
    const QList<quint32> glyphs = run.glyphIndexes();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const auto letter = letters.constFind(glyphs[i]);
        if (letter == letters.cend())
            continue;
        const qreal x = toScreen.map(origin + positions[i]).x();
        positions[i].rx() += (placeApart(x, phasesApart(font, glyphs[i], *letter, ratio)) - x) / ratio;
    }
    run.setPositions(positions);
}

/// Hands every operation to `target`, as it is, but a text, whose letters with two dots it moves apart.
class Relay final : public QPaintEngine {
public:
    explicit Relay(QPainter& target)
        : QPaintEngine(AllFeatures), target_(target), start_(target.worldTransform()),
          // The relayed painter counts in the target's pixels; the target itself, in points.
          points_(QTransform::fromScale(1 / target.device()->devicePixelRatio(),
                                        1 / target.device()->devicePixelRatio())),
          clip_(target.hasClipping() ? std::optional(target.clipPath()) : std::nullopt)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& now) override;

    void drawRects(const QRect* rects, int count) override { target_.drawRects(rects, count); }
    void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
    void drawLines(const QLine* lines, int count) override { target_.drawLines(lines, count); }
    void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { target_.drawEllipse(rect); }
    void drawEllipse(const QRect& rect) override { target_.drawEllipse(rect); }
    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { target_.drawPoints(points, count); }
    void drawPoints(const QPoint* points, int count) override { target_.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        target_.drawPixmap(rect, pixmap, source);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        target_.drawTiledPixmap(rect, pixmap, offset);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        target_.drawImage(rect, image, source, flags);
    }
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override;

private:
    void restoreClip();
    template <class Clip>
    void clip(const Clip& area, Qt::ClipOperation operation);

    QPainter& target_;
    const QTransform start_;
    const QTransform points_;
    const std::optional<QPainterPath> clip_;
};

void Relay::updateState(const QPaintEngineState& now)
{
    const DirtyFlags dirty = now.state();
    // First, for a clip is given in the coordinates of its time.
    if (dirty & DirtyTransform)
        target_.setWorldTransform(now.transform() * points_ * start_);
    if (dirty & DirtyPen)
        target_.setPen(now.pen());
    if (dirty & DirtyBrush)
        target_.setBrush(now.brush());
    if (dirty & DirtyBrushOrigin)
        target_.setBrushOrigin(now.brushOrigin());
    if (dirty & DirtyBackground)
        target_.setBackground(now.backgroundBrush());
    if (dirty & DirtyBackgroundMode)
        target_.setBackgroundMode(now.backgroundMode());
    if (dirty & DirtyFont)
        target_.setFont(now.font());
    if (dirty & DirtyHints) {
        target_.setRenderHints(~QPainter::RenderHints(), false);
        target_.setRenderHints(now.renderHints());
    }
    if (dirty & DirtyCompositionMode)
        target_.setCompositionMode(now.compositionMode());
    if (dirty & DirtyOpacity)
        target_.setOpacity(now.opacity());
    if (dirty & DirtyClipRegion)
        clip(now.clipRegion(), now.clipOperation());
    if (dirty & DirtyClipPath)
        clip(now.clipPath(), now.clipOperation());
    if ((dirty & DirtyClipEnabled) && !now.isClipEnabled())
        restoreClip();
}

void Relay::restoreClip()
{
    const QTransform now = target_.worldTransform();
    target_.setWorldTransform(start_);
    if (clip_)
        target_.setClipPath(*clip_);
    else
        target_.setClipping(false);
    target_.setWorldTransform(now);
}

/// Within the target's own clip, which the relayed painter cannot see.
template <class Clip>
void Relay::clip(const Clip& area, Qt::ClipOperation operation)
{
    if (operation != Qt::IntersectClip)
        restoreClip();
    if (operation == Qt::NoClip)
        return;
    if constexpr (std::is_same_v<Clip, QRegion>)
        target_.setClipRegion(area, Qt::IntersectClip);
    else
        target_.setClipPath(area, Qt::IntersectClip);
}

void Relay::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    switch (mode) {
    case PolylineMode:
        return target_.drawPolyline(points, count);
    case ConvexMode:
        return target_.drawConvexPolygon(points, count);
    default:
        return target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
}

void Relay::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode)
{
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << points[i];
    drawPolygon(polygon.constData(), count, mode);
}

void Relay::drawTextItem(const QPointF& baseline, const QTextItem& item)
{
    QFont font = item.font();
    font.setUnderline(item.renderFlags().testFlag(QTextItem::Underline));
    font.setOverline(item.renderFlags().testFlag(QTextItem::Overline));
    font.setStrikeOut(item.renderFlags().testFlag(QTextItem::StrikeOut));
    QTextLayout layout(item.text(), font, target_.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (QGlyphRun run : layout.glyphRuns()) {
        // From the baseline itself, which a sum of ascents could miss by a row of pixels.
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
        moveDotsApart(run, baseline, target_);
        target_.drawGlyphRun(baseline, run);
    }
}

/// A surface that draws on another painter's.
class Surface final : public QPaintDevice {
public:
    explicit Surface(QPainter& target) : target_(*target.device()), engine_(target) {}

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return target_.width();
        case PdmHeight:
            return target_.height();
        case PdmWidthMM:
            return target_.widthMM();
        case PdmHeightMM:
            return target_.heightMM();
        case PdmNumColors:
            return target_.colorCount();
        case PdmDepth:
            return target_.depth();
        case PdmDpiX:
            return target_.logicalDpiX();
        case PdmDpiY:
            return target_.logicalDpiY();
        case PdmPhysicalDpiX:
            return target_.physicalDpiX();
        case PdmPhysicalDpiY:
            return target_.physicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(target_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return qRound(target_.devicePixelRatio() * devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 passes a fractional ratio whole, in two halves.
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(metric, target_.devicePixelRatio());
#endif
        }
        return 0;
    }

private:
    const QPaintDevice& target_;
    mutable Relay engine_;
};

} // namespace

bool hasTwoDots(QStringView text)
{
    return std::ranges::any_of(kLetters,
                               [text](const auto& letter) { return text.contains(QChar(letter.first)); });
}

void drawWithDotsApart(QPainter& target, const std::function<void(QPainter&)>& draw)
{
    // Within a field that is drawn apart, its frame and the like are too.
    if (dynamic_cast<Relay*>(target.paintEngine()))
        return draw(target);
    target.save();
    // Taken first, for the relayed painter sets the target's state to its own as it begins.
    const QFont font = target.font();
    const QPen pen = target.pen();
    const QBrush brush = target.brush();
    const QPainter::RenderHints hints = target.renderHints();
    {
        Surface surface(target);
        QPainter relayed(&surface);
        relayed.setFont(font);
        relayed.setPen(pen);
        relayed.setBrush(brush);
        relayed.setRenderHints(hints);
        draw(relayed);
    }
    target.restore();
}

} // namespace platform
