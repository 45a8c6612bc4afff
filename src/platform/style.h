#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;
class QStyleOptionViewItem;

namespace platform {

/// How many rows of pixels the accents of capitals and the descenders take in `font` at one pixel to the
/// point: the least height of a row that shows its letters whole.
int inkHeight(const QFont& font);

/// Fusion, the one style that the fixed layouts are known to fit, with flat message icons, menus that
/// scroll, pop-up menus that elide the middle of a row too long for them, text that keeps its accents and
/// descenders within the tight heights of those layouts and the two dots of its ä and ë apart, and controls
/// whose edges, scroll bars, arrows and current rows stand out in either appearance.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    /// Fusion's slider, on a groove of the style's own.
    void drawSlider(const QStyleOptionSlider& slider, QPainter& painter, const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const;
    /// The frame of a list's current row, where the keyboard has brought the focus.
    void drawRowFocus(const QStyleOption& option, QPainter& painter) const;
    void drawItemViewText(const QStyleOptionViewItem& item, QPainter& painter, const QWidget* widget) const;

    /// While a field is drawn again.
    bool redrawing_ = false;
};

} // namespace platform
