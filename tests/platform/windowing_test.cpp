#include "platform/windowing.h"

#include <gtest/gtest.h>

TEST(Windowing, XComesFirstWhereThereIsAnXDisplayUnlessThePlayerChose)
{
    const struct {
        QStringList variables;
        std::string systems;
    } cases[] = {
        {{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}, "xcb;wayland"},
        {{"DISPLAY=:1"}, "xcb;wayland"},
        {{"DISPLAY=:0", "QT_QPA_PLATFORM="}, "xcb;wayland"},
        // Where there is only Wayland, Qt takes it.
        {{"WAYLAND_DISPLAY=wayland-0"}, "Qt's own"},
        {{"DISPLAY=", "WAYLAND_DISPLAY=wayland-0"}, "Qt's own"},
        {{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}, "Qt's own"},
        {{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}, "Qt's own"},
        {{}, "Qt's own"},
    };
    for (const auto& [variables, systems] : cases) {
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        EXPECT_EQ(platform::windowingSystems(environment).value_or("Qt's own").toStdString(), systems)
            << variables.join(' ').toStdString();
    }
}
