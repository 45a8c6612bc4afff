#pragma once

// The windowing system: which one the toolkit starts on, and what it tells of the windows.

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>
#include <vector>

namespace platform {

/// The windowing systems for the toolkit to try in turn, or none to leave it its own choice. Wayland lets no
/// program place its windows, so X11 comes first wherever there is an X display, as Wayland desktops lend
/// one, unless the player has chosen with QT_QPA_PLATFORM.
std::optional<QByteArray> windowingSystems(const QProcessEnvironment& environment);

/// The toolkit's command line, which must last as long as the toolkit. The program has none of its own, but
/// chooses the windowing system there rather than in QT_QPA_PLATFORM, which the programs it opens would
/// inherit.
class ToolkitArguments {
public:
    explicit ToolkitArguments(char* program);

    int& count() { return count_; }
    char** values() { return values_.data(); }

private:
    std::vector<QByteArray> words_;
    std::vector<char*> values_;
    int count_ = 0;
};

/// Whether the windowing system tells where the windows are. Wayland says that each is in the screen's
/// corner.
bool windowPlacesKnown();
/// As if the toolkit ran on the windowing system of that name; an empty one brings the real one back.
void setWindowingSystem(const QString& name);

} // namespace platform
