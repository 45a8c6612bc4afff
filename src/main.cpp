#include "platform/appearance.h"
#include "platform/desktop.h"
#include "platform/event_loop.h"
#include "platform/keyboard.h"
#include "platform/style.h"
#include "platform/windowing.h"
#include "settings/app.h"
#include "support/media.h"
#include "texts/localisation.h"

#include <QApplication>

int main(int, char** argv)
{
    std::jthread fonts = platform::prepareFonts();
    platform::ToolkitArguments arguments(argv[0]);
    const QApplication toolkit(arguments.count(), arguments.values());
    QApplication::setApplicationName("Pairlume");
    QApplication::setApplicationVersion(App::Version);
    QApplication::setDesktopFileName("org.pairlume.Pairlume");
    QApplication::setWindowIcon(Fncts::IconApp_48().icon());
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new platform::Style);
    Localisation::TraduireToolkit();
    platform::watchKeyboard();

    App application;
    const platform::Appearance appearance;
    fonts.join();
    platform::eventLoop().schedule({}, [&] { application.Event_Opening(); });
    return QApplication::exec();
}
