#pragma once

#include "platform/file_item.h"
#include "platform/plugin.h"

class QWidget;

extern "C" QWidget* pairlume_pdf(const QString& path, int textSize);

namespace platform {

/// A new view of a PDF file's pages, whose body text shows about `textSize` points high and which the keys
/// and the wheel of zooming enlarge; null when the file is not one. Throws Failure.
inline QWidget* createPdfView(const FileItem& file, int textSize)
{
    return file.isRegularFile() ? plugin<decltype(pairlume_pdf)>("pairlume_pdf")(file.path(), textSize)
                                : nullptr;
}

} // namespace platform
