#include "support/message_text.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTextEdit>
#include <QtMath>

#include <memory>

namespace Fncts {
namespace {

/// Takes the place of a message box's label, which cannot break a word. It asks for the label's sizes, so
/// that the box is as wide as the label would make it, and grows only in height.
class TexteEntier final : public QTextEdit {
public:
    explicit TexteEntier(const QLabel& etiquette) : QTextEdit(etiquette.parentWidget()), etiquette_(etiquette)
    {
        setObjectName("TexteEntier");
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        setContentsMargins(etiquette.contentsMargins());
        setFont(etiquette.font());
        setReadOnly(true);
        setAcceptRichText(false);
        // Reached with Tab too, so that a player without a mouse can select and copy a name.
        setTextInteractionFlags(etiquette.textInteractionFlags() | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::StrongFocus);
        setTabChangesFocus(true);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDocumentMargin(0);
        setPlainText(etiquette.text());
        QSizePolicy politique = etiquette.sizePolicy();
        politique.setHeightForWidth(true);
        setSizePolicy(politique);
    }

    QSize sizeHint() const override { return etiquette_.sizeHint(); }
    QSize minimumSizeHint() const override { return etiquette_.minimumSizeHint(); }
    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int largeur) const override
    {
        const QMargins marges = contentsMargins();
        const std::unique_ptr<QTextDocument> essai(document()->clone());
        essai->setTextWidth(largeur - marges.left() - marges.right());
        return qCeil(essai->size().height()) + marges.top() + marges.bottom();
    }

private:
    const QLabel& etiquette_;
};

} // namespace

QTextEdit* VueDuTexteEntier(QLabel& etiquette)
{
    auto* vue = new TexteEntier(etiquette);
    // Still there for its sizes, and for its window's own text.
    etiquette.hide();
    return vue;
}

void AfficherTexteEntier(QMessageBox& boite)
{
    auto* etiquette = boite.findChild<QLabel*>("qt_msgbox_label");
    if (!etiquette || !boite.layout())
        return;
    delete boite.layout()->replaceWidget(etiquette, VueDuTexteEntier(*etiquette));
}

} // namespace Fncts
