#include "platform/desktop.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace platform {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

namespace {

QRect screenReplacement;

} // namespace

QRect mainScreen()
{
    return screenReplacement.isEmpty() ? QGuiApplication::primaryScreen()->geometry() : screenReplacement;
}

void setMainScreen(const QRect& screen)
{
    screenReplacement = screen;
}

std::jthread prepareFonts()
{
    return std::jthread(FcInit);
}

QFont systemFont(int points, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

QString firstInstalledFont(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

void releaseFreeMemory()
{
    malloc_trim(0);
}

QString systemDescription()
{
    QString system = QSysInfo::kernelType();
    system[0] = system[0].toUpper();
    return QString("%1 %2 %3-bit").arg(system, QSysInfo::buildCpuArchitecture()).arg(QSysInfo::WordSize);
}

QString toolkitDescription()
{
    return "Qt" QT_VERSION_STR;
}

} // namespace platform
