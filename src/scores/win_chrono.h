#pragma once

#include "game/game_clock.h"
#include "game/placement.h"
#include "platform/timer.h"
#include "support/controls.h"
#include "support/palette.h"

#include <optional>

/// The chronometer, which stays beside the main window.
class WinChrono : public Palette {
public:
    WinChrono();

    /// Goes back to a stored place, or else to its usual place: without one, or when the board has been moved
    /// from `plateauMemorise` to under it.
    void Retrouver(std::optional<QPoint> coin, QPoint plateauMemorise);
    /// The main window has moved.
    void Suivre();

    void FaireTourner(bool tourne);
    void RemettreAZero();

private:
    void CheckBoxTicTac_ValueChanged(bool cochee);
    void TimerChrono_Action();
    void Congedier() override;
    void moveEvent(QMoveEvent* event) override;
    void Event_Moved();
    void RePosFenetr(QPoint coin);
    void AfficherTemps(Secondes temps);

    Etiquette* const StaticTextChrono;
    Ancrage ancrage_;
    /// The last place that the program asked for; any other is the player's or the window manager's doing.
    QPoint demande_;
    /// The last place that had to be corrected.
    std::optional<QPoint> refuse_;
    bool avecOption_ = false;
    platform::Timer TimerChrono;
    platform::Timer TimerPose;
};

WinChrono& winChrono();
