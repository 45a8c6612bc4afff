#include "platform/places.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

FileItem programFolderReplacement;

FileItem standard(QStandardPaths::StandardLocation location)
{
    return FileItem(QStandardPaths::writableLocation(location));
}

} // namespace

FileItem volumeRoot()
{
    return FileItem(kVolumeName);
}

FileItem homeFolder()
{
    return standard(QStandardPaths::HomeLocation);
}

FileItem applicationDataFolder()
{
    FileItem folder = standard(QStandardPaths::GenericDataLocation);
    if (folder)
        QDir().mkpath(folder.path());
    return folder;
}

FileItem preferencesFolder()
{
    return standard(QStandardPaths::GenericConfigLocation);
}

FileItem documentsFolder()
{
    const FileItem folder = standard(QStandardPaths::DocumentsLocation);
    return folder.exists() ? folder : homeFolder();
}

FileItem applicationsFolder()
{
    return FileItem("/usr/bin");
}

FileItem programFolder()
{
    if (programFolderReplacement)
        return programFolderReplacement;
    return FileItem(QCoreApplication::applicationDirPath()).parent();
}

void setProgramFolder(const FileItem& folder)
{
    programFolderReplacement = folder;
}

} // namespace platform
