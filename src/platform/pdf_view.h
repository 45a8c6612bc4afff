#pragma once

#include "platform/file_item.h"
#include "platform/plugin.h"

class QWidget;

extern "C" QWidget* pairlume_pdf(const QString& path);

namespace platform {

/// A new view of a PDF file's pages; null when the file is not one. Throws Failure.
inline QWidget* createPdfView(const FileItem& file)
{
    return file.isRegularFile() ? plugin<decltype(pairlume_pdf)>("pairlume_pdf")(file.path()) : nullptr;
}

} // namespace platform
