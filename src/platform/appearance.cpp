#include "platform/appearance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace platform {
namespace {

const QString kPortal = "org.freedesktop.portal.Desktop";
const QString kPortalPath = "/org/freedesktop/portal/desktop";
const QString kSettings = "org.freedesktop.portal.Settings";
const QString kGroup = "org.freedesktop.appearance";
const QString kKey = "color-scheme";

struct Colours {
    QRgb window, button, base, text, dimText;
};
constexpr Colours kDark{0x323232, 0x464646, 0x1e1e1e, 0xececec, 0x8c8c8c};
constexpr Colours kLight{0xefefef, 0xefefef, 0xffffff, 0x000000, 0xa0a0a0};
constexpr QRgb kHighlight = 0x2f7fc1;

QPalette paletteOf(const Colours& colours)
{
    QPalette palette(QColor(colours.button), QColor(colours.window));
    palette.setColor(QPalette::Base, colours.base);
    palette.setColor(QPalette::AlternateBase, colours.window);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours.text);
        palette.setColor(QPalette::Disabled, role, colours.dimText);
    }
    return palette;
}

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace

bool isDarkAppearance()
{
    return isDark(QApplication::palette());
}

Appearance::Appearance() : desktopPalette_(QApplication::palette())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    qRegisterMetaType<QDBusVariant>(); // The slot's argument types are looked up by name.
    // Naming the sender would make Qt wait for the bus to say who owns that name.
    bus.connect({}, kPortalPath, kSettings, "SettingChanged", this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));

    auto call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, "Read");
    call << kGroup << kKey;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isValid())
            settingChanged(kGroup, kKey, reply.value());
    });
}

void Appearance::apply(Scheme scheme)
{
    const bool wantsDark = scheme == Scheme::Dark;
    if (scheme == Scheme::NoPreference || wantsDark == isDark(desktopPalette_))
        QApplication::setPalette(desktopPalette_);
    else
        QApplication::setPalette(paletteOf(wantsDark ? kDark : kLight));
}

void Appearance::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kGroup || key != kKey)
        return;
    // "Read" wraps its answer twice, the signal once.
    QVariant scheme = value.variant();
    while (scheme.userType() == qMetaTypeId<QDBusVariant>())
        scheme = scheme.value<QDBusVariant>().variant();
    const bool known = scheme.toUInt() <= static_cast<uint>(Scheme::Light);
    apply(known ? static_cast<Scheme>(scheme.toUInt()) : Scheme::NoPreference);
}

} // namespace platform
