#include "platform/plugin.h"

#include "platform/failure.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

QFunctionPointer loadPlugin(const char* name)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/lib" + name + ".so");
    const QFunctionPointer entry = library.resolve(name);
    if (!entry)
        throw Failure(library.errorString());
    return entry;
}

} // namespace platform
