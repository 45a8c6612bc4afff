#pragma once

#include "platform/file_item.h"

namespace platform {

/// There is one volume, and this is both its name and its root's path.
inline const QString kVolumeName = "/";

FileItem volumeRoot();
FileItem homeFolder();
/// Made when a fresh account has none yet.
FileItem applicationDataFolder();
FileItem preferencesFolder();
FileItem documentsFolder();
FileItem applicationsFolder();

/// The folder that holds the program's "bin" and its resources.
FileItem programFolder();
/// No item brings the real one back.
void setProgramFolder(const FileItem& folder);

} // namespace platform
