#pragma once

#include <QObject>
#include <QPalette>

class QDBusVariant;

namespace platform {

/// Whether the program's windows are dark now. Every window gets a palette change when this changes.
bool isDarkAppearance();

/// Keeps the application's palette in step with the desktop portal's colour scheme, where there is one.
class Appearance : public QObject {
    Q_OBJECT

public:
    /// Returns at once; the portal answers when it can.
    Appearance();

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    /// The portal's values.
    enum class Scheme { NoPreference, Dark, Light };

    void apply(Scheme scheme);

    QPalette desktopPalette_;
};

} // namespace platform
