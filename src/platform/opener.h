#pragma once

#include "platform/file_item.h"

#include <QUrl>

namespace platform {

/// Hands things to the other programs of the desktop, never through a shell, and without waiting for them.
class Opener {
public:
    virtual ~Opener() = default;

    /// A page, a mail address, a document or a folder, in its default application.
    virtual void open(const QUrl& url) = 0;
    /// Shows `item` selected in the file manager.
    virtual void reveal(const FileItem& item) = 0;
    /// False when `program` cannot be started.
    virtual bool launch(const FileItem& program) = 0;

    void openItem(const FileItem& item) { open(QUrl::fromLocalFile(item.path())); }
};

Opener& opener();
/// Null brings the real opener back.
void setOpener(Opener* opener);

} // namespace platform
