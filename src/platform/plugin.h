#pragma once

#include <QtGlobal>

// Most runs show no PDF and fetch nothing, so the code that needs those libraries lives in plugins/. Each
// file there is built into a library that lies beside the executable and exports one function of its name.

namespace platform {

/// Loads the plugin `name` for good. Throws Failure.
QFunctionPointer loadPlugin(const char* name);

template <class Function>
Function& plugin(const char* name)
{
    return *reinterpret_cast<Function*>(loadPlugin(name));
}

} // namespace platform
