#include "support/striped_list.h"

#include "platform/appearance.h"
#include "platform/style.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int kPlusPetiteColonne = 10;

constexpr QRgb kPaireSombre = 0x292626;
constexpr QRgb kImpaireSombre = 0x211e1e;
constexpr QRgb kPaireClaire = 0xf3f6fa;

QColor FondDeLigne(int ligne, const QPalette& palette)
{
    const bool paire = ligne % 2 == 0;
    if (platform::isDarkAppearance())
        return paire ? kPaireSombre : kImpaireSombre;
    return paire ? QColor(kPaireClaire) : palette.color(QPalette::Active, QPalette::Base);
}

} // namespace

Liste::Liste(const Place& place, Police police, const QList<int>& largeurs, int hauteurDeLigne)
    : hauteurPrevue_(hauteurDeLigne), hauteurDeLigne_(hauteurDeLigne)
{
    Installer(*this, place, police);
    AjusterLesLignes();
    setRootIsDecorated(false);
    // The style frames the current row whole.
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setVerticalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    setColumnCount(static_cast<int>(largeurs.size()));
    header()->setMinimumSectionSize(kPlusPetiteColonne);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (int colonne = 0; colonne < columnCount(); ++colonne) {
        const int largeur = largeurs[colonne];
        if (largeur == kLeReste)
            header()->setSectionResizeMode(colonne, QHeaderView::Stretch);
        else if (largeur == 0)
            hideColumn(colonne);
        else
            setColumnWidth(colonne, largeur);
    }
}

QTreeWidgetItem& Liste::Ajouter(const QStringList& cellules)
{
    auto* ligne = new QTreeWidgetItem(cellules);
    for (int colonne = 0; colonne < columnCount(); ++colonne)
        ligne->setSizeHint(colonne, {0, hauteurDeLigne_});
    addTopLevelItem(ligne);
    return *ligne;
}

void Liste::Selectionner(int ligne, bool choisie)
{
    if (QTreeWidgetItem* element = topLevelItem(ligne))
        element->setSelected(choisie);
}

void Liste::MontrerLigne(int ligne)
{
    ligneAMontrer_ = ligne;
    // Until then its rows have no place: Qt lays a hidden list out when it is shown.
    if (isVisible())
        Defiler();
}

void Liste::Defiler()
{
    if (QTreeWidgetItem* element = topLevelItem(ligneAMontrer_.value_or(-1)))
        scrollToItem(element);
    else
        scrollToTop();
    ligneAMontrer_.reset();
}

void Liste::AjusterLesLignes()
{
    hauteurDeLigne_ = std::max(hauteurPrevue_, platform::inkHeight(font()));
    for (int ligne = 0; ligne < topLevelItemCount(); ++ligne)
        for (int colonne = 0; colonne < columnCount(); ++colonne)
            topLevelItem(ligne)->setSizeHint(colonne, {0, hauteurDeLigne_});
}

void Liste::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AjusterLesLignes();
}

void Liste::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    if (ligneAMontrer_)
        Defiler();
}

void Liste::paintEvent(QPaintEvent* event)
{
    // The stripes go on below the last row.
    QPainter peintre(viewport());
    int ligne = verticalScrollBar()->value();
    for (int y = 0; y < viewport()->height(); y += hauteurDeLigne_)
        peintre.fillRect(0, y, viewport()->width(), hauteurDeLigne_, FondDeLigne(ligne++, palette()));
    peintre.end();
    QTreeWidget::paintEvent(event);
}

void Liste::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mouseDoubleClickEvent(event);
}
