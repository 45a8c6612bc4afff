#include "platform/windowing.h"

#include <QGuiApplication>

namespace platform {

namespace {

const QByteArray kXFirst = "xcb;wayland";

QString replacement;

} // namespace

std::optional<QByteArray> windowingSystems(const QProcessEnvironment& environment)
{
    if (!environment.value("QT_QPA_PLATFORM").isEmpty() || environment.value("DISPLAY").isEmpty())
        return {};
    return kXFirst;
}

ToolkitArguments::ToolkitArguments(char* program)
{
    words_.emplace_back(program);
    if (const std::optional<QByteArray> systems = windowingSystems(QProcessEnvironment::systemEnvironment()))
        words_.insert(words_.end(), {"-platform", *systems});
    for (QByteArray& word : words_)
        values_.push_back(word.data());
    count_ = static_cast<int>(values_.size());
    values_.push_back(nullptr);
}

bool windowPlacesKnown()
{
    // The plugin's name may say more, as "wayland-egl" does.
    const QString name = replacement.isEmpty() ? QGuiApplication::platformName() : replacement;
    return !name.startsWith(u"wayland");
}

void setWindowingSystem(const QString& name)
{
    replacement = name;
}

} // namespace platform
