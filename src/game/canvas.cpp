#include "game/canvas.h"

#include "game/win_main.h"
#include "platform/failure.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/files.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

using namespace Fncts;

namespace {

/// Rounds down, as the cells do; Qt would round to the nearest.
QPoint PointDe(const QMouseEvent& event)
{
    return {qFloor(event.position().x()), qFloor(event.position().y())};
}

/// No item unless exactly one is being dragged.
FileItem ElementDe(const QDropEvent& event)
{
    const QList<QUrl> adresses = event.mimeData()->urls();
    return adresses.size() == 1 ? FileItem(adresses.front().toLocalFile()) : FileItem();
}

/// Never as a move, after which the file manager would delete the deck.
void AccepterSansDeplacer(QDropEvent& event)
{
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(event.dropAction() == Qt::CopyAction);
}

} // namespace

Canevas::Canevas(WinMain& fenetre)
    : QWidget(&fenetre), fenetre_(fenetre), apresLeDepot_([this] { Recevoir(); })
{
    setObjectName("CanvPlat");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
}

void Canevas::Rafraichir(const QRegion& modifie)
{
    // At a fractional scale an edge bleeds into the next point.
    QRegion elargi;
    for (const QRect& cadre : modifie)
        elargi += cadre.adjusted(-1, -1, 1, 1);
    repaint(elargi);
}

void Canevas::paintEvent(QPaintEvent* event)
{
    QPainter peintre(this);
    fenetre_.tapis.Peindre(peintre, event->rect());
    if (fenetre_.activite.DrapPaused)
        AfficherPause(peintre, Localisation::Txt_Pause());
    if (CanvDrag)
        AffCanvDrag(peintre);
}

void Canevas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    ClicDownCarte = fenetre_.CarteSous(PointDe(*event));
    // During a flip a miss takes its turn in the queue, and beeps later.
    attendLeRelachement_ = ClicDownCarte || fenetre_.activite.InvEnCours;
    if (!attendLeRelachement_)
        BeepNbT();
}

void Canevas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !std::exchange(attendLeRelachement_, false))
        return;
    const QPoint point = PointDe(*event);
    const bool MouseIn = Case::Sous(point) == ClicDownCarte && fenetre_.tapis.EstSurLaCarte(point);
    platform::guarded([&] { fenetre_.InverserCarte(MouseIn ? ClicDownCarte : std::nullopt); });
}

void Canevas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = PointDe(*event);
    if (event->buttons().testFlag(Qt::LeftButton) && Case::Sous(point) != ClicDownCarte)
        SelMouseCurs(Qt::ArrowCursor);
    else
        EvMouseMove(point);
}

void Canevas::EvMouseMove(QPoint point)
{
    const std::optional<Case> c = fenetre_.CarteSous(point);
    SelMouseCurs(c && fenetre_.plateau[*c].EstCachee() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Canevas::SelMouseCurs(Qt::CursorShape forme)
{
    if (cursor().shape() != forme)
        setCursor(forme);
}

void Canevas::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DrapMenu || !RetAcceptFilDrop(ElementDe(*event)))
        return;
    AccepterSansDeplacer(*event);
    Voiler(true);
}

void Canevas::dragLeaveEvent(QDragLeaveEvent*)
{
    Voiler(false);
}

void Canevas::dropEvent(QDropEvent* event)
{
    Voiler(false);
    AccepterSansDeplacer(*event);
    // The file manager waits for the end of this event, so the question comes after it.
    depose_ = GetItemMoT_f(ElementDe(*event));
    apresLeDepot_.startOnce({});
}

void Canevas::Voiler(bool voile)
{
    CanvDrag = voile;
    update();
}

void Canevas::Recevoir()
{
    if (!DrapMenu)
        BeepNbT();
    else if (IsDoss_f(depose_))
        app().ChargerAutreJeu(FileItem(depose_));
    else
        Signaler({.texte = Localisation::Txt_DropQueDoss()});
}
