#pragma once

#include "cards/cells.h"
#include "platform/timer.h"
#include "support/state.h"

#include <QWidget>

class WinMain;

/// Shows the board, and turns the mouse and dropped folders into requests to the game.
class Canevas : public QWidget {
public:
    explicit Canevas(WinMain& fenetre);

    /// Repaints at once.
    void Rafraichir(const QRegion& modifie);
    void SelMouseCurs(Qt::CursorShape forme);
    /// Shows the pointing finger if a face-down card lies at `point`.
    void EvMouseMove(QPoint point);

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void Voiler(bool voile);
    void Recevoir();

    WinMain& fenetre_;
    /// The card under the last press.
    std::optional<Case> ClicDownCarte;
    /// False after a press that missed and has had its beep.
    bool attendLeRelachement_ = false;
    /// Something that can be dropped is being dragged over the board.
    bool CanvDrag = false;
    FileItem depose_;
    platform::Timer apresLeDepot_;
};
