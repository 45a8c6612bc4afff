#include "platform/pdf_view.h"

#include <QPdfDocument>
#include <QPdfView>

namespace {

class Pages : public QPdfView {
public:
    Pages() : QPdfView(nullptr), document_(nullptr)
    {
        setPageMode(PageMode::MultiPage);
        setZoomMode(ZoomMode::FitToWidth);
        setDocument(&document_);
    }

    // A document that closes calls its view, which must not be half destroyed by then.
    ~Pages() override { setDocument(nullptr); }

    bool load(const QString& path) { return document_.load(path) == QPdfDocument::Error::None; }

private:
    QPdfDocument document_;
};

} // namespace

QWidget* pairlume_pdf(const QString& path)
{
    auto view = std::make_unique<Pages>();
    return view->load(path) ? view.release() : nullptr;
}
