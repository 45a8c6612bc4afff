#include "platform/failure.h"

#include <QDebug>

namespace platform {
namespace {

std::function<void(const QString&)> failureReporter = [](const QString& what) { qWarning() << what; };

} // namespace

std::optional<QString> failureOf(const std::function<void()>& routine)
{
    try {
        routine();
        return {};
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
}

void setFailureReporter(std::function<void(const QString&)> reporter)
{
    failureReporter = std::move(reporter);
}

bool guarded(const std::function<void()>& routine)
{
    const std::optional<QString> failure = failureOf(routine);
    if (failure)
        failureReporter(*failure);
    return !failure;
}

} // namespace platform
