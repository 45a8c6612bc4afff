#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <thread>

namespace platform {

QString clipboardText();
void setClipboardText(const QString& text);

/// The whole of the main screen, in points.
QRect mainScreen();
/// As if the main screen had become `screen`; an empty one brings the real one back.
void setMainScreen(const QRect& screen);

/// Reads the system's list of fonts in the background, which is best done while the toolkit starts.
std::jthread prepareFonts();

/// The interface font at a size in points, one point being one logical pixel.
QFont systemFont(int points, bool bold = false);

/// The first of `families` that is installed, or nothing.
QString firstInstalledFont(const QStringList& families);

/// Gives freed memory back to the system, which the C library would otherwise keep.
void releaseFreeMemory();

/// Such as "Linux x86_64 64-bit".
QString systemDescription();
/// The toolkit's name, directly followed by its version.
QString toolkitDescription();

} // namespace platform
