#pragma once

#include <QProxyStyle>

namespace platform {

/// Fusion, the one style that the fixed layouts are known to fit, with flat message icons and menus that
/// scroll.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
};

} // namespace platform
