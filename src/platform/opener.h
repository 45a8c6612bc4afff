#pragma once

#include "platform/file_item.h"

#include <QUrl>

#include <functional>

namespace platform {

/// Hands things to the other programs of the desktop, never through a shell, and without waiting for them.
class Opener {
public:
    /// Runs later, on the main thread, when nothing on the system could open the thing it was given.
    using OrElse = std::function<void()>;

    virtual ~Opener() = default;

    /// A page, a mail address, a document or a folder, in its default application.
    virtual void open(const QUrl& url, OrElse orElse) = 0;
    /// Shows `item` selected in the file manager, or else opens its folder.
    virtual void reveal(const FileItem& item, OrElse orElse) = 0;
    /// False when `program` cannot be started.
    virtual bool launch(const FileItem& program) = 0;

    void openItem(const FileItem& item, OrElse orElse)
    {
        open(QUrl::fromLocalFile(item.path()), std::move(orElse));
    }
};

Opener& opener();
/// Null brings the real opener back.
void setOpener(Opener* opener);

} // namespace platform
