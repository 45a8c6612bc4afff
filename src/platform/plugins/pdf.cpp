#include "platform/pdf_view.h"

#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

namespace {

/// Most documents set their body text at 10 points or more.
constexpr qreal kUsualBodyText = 10;
/// Pages are measured in points of an inch, which Qt's view shows at the screen's resolution.
constexpr qreal kPointsPerInch = 72;
constexpr qreal kZoomStep = 1.25;
/// Of the zoom at which the page opens.
constexpr qreal kLeastZoom = 0.25;
constexpr qreal kMostZoom = 8;

class Pages : public QPdfView {
public:
    explicit Pages(int textSize)
        : QPdfView(nullptr), document_(nullptr),
          opening_(textSize / kUsualBodyText * kPointsPerInch /
                   QGuiApplication::primaryScreen()->logicalDotsPerInch())
    {
        setPageMode(PageMode::MultiPage);
        setZoomMode(ZoomMode::Custom);
        setZoomFactor(opening_);
        setDocument(&document_);
        for (const auto keys : {QKeySequence::ZoomIn, QKeySequence::ZoomOut})
            connect(new QShortcut(keys, this), &QShortcut::activated, this,
                    [this, keys] { zoomBy(keys == QKeySequence::ZoomIn ? kZoomStep : 1 / kZoomStep); });
        // Where "+" needs Shift, as in French, the key that bears it. Two shortcuts of the same keys would
        // both go dead.
        if (const QKeySequence equal(Qt::CTRL | Qt::Key_Equal);
            !QKeySequence::keyBindings(QKeySequence::ZoomIn).contains(equal))
            connect(new QShortcut(equal, this), &QShortcut::activated, this, [this] { zoomBy(kZoomStep); });
        connect(new QShortcut(Qt::CTRL | Qt::Key_0, this), &QShortcut::activated, this,
                [this] { setZoomFactor(opening_); });
    }

    // A document that closes calls its view, which must not be half destroyed by then.
    ~Pages() override { setDocument(nullptr); }

    bool load(const QString& path) { return document_.load(path) == QPdfDocument::Error::None; }

private:
    void zoomBy(qreal factor)
    {
        setZoomFactor(std::clamp(zoomFactor() * factor, kLeastZoom * opening_, kMostZoom * opening_));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (!event->modifiers().testFlag(Qt::ControlModifier))
            return QPdfView::wheelEvent(event);
        if (event->angleDelta().y() != 0)
            zoomBy(event->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep);
        event->accept();
    }

    QPdfDocument document_;
    const qreal opening_;
};

} // namespace

QWidget* pairlume_pdf(const QString& path, int textSize)
{
    auto view = std::make_unique<Pages>(textSize);
    return view->load(path) ? view.release() : nullptr;
}
