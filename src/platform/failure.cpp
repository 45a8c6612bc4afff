#include "platform/failure.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstdio>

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

void reportOnStandardError(const QString& report)
{
    QString lines;
    for (const QString& line : report.split('\n'))
        lines += QCoreApplication::applicationName() + ": " + line + '\n';
    const QByteArray bytes = lines.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

} // namespace platform
