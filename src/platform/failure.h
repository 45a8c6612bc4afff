#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace platform {

/// What the desktop layer throws when the system refuses something.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& what) : std::runtime_error(what.toStdString()) {}
    /// The file at `path` cannot be read, which a message to the player may say.
    Failure(const QString& path, const QString& reason)
        : std::runtime_error((path + ": " + reason).toStdString()), path_(path), reason_(reason)
    {
    }

    /// The file that could not be read; empty when the failure is not one.
    const QString& path() const { return path_; }
    /// Why, in the system's words where it has some.
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

/// Runs `routine` and tells what ended it early, if anything did. The caller is then outside any `catch`
/// block, where it may switch fibers: they share the runtime's list of caught exceptions.
std::optional<QString> failureOf(const std::function<void()>& routine);

/// For a routine whose failure is expected and needs no report.
inline bool succeeds(const std::function<void()>& routine)
{
    return !failureOf(routine);
}

/// Chooses who hears of a failure that escapes a routine run by `guarded`.
void setFailureReporter(std::function<void(const QString& what)> reporter);

/// Runs `routine`; a failure ends the routine and not the process. False when it failed.
bool guarded(const std::function<void()>& routine);

/// For a report that nobody is left to read on the screen: each of its lines, after the program's name.
void reportOnStandardError(const QString& report);

} // namespace platform
