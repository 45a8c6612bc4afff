#pragma once

#include <QList>

class Fenetre;

namespace Fncts {

/// Covers every visible window but `porteuse`, or uncovers them.
/// True when they are now covered, which takes a visible `porteuse`.
bool CtrlDsFenetrDiag(Fenetre* porteuse, bool bloquer);

/// Told of every activation: while a sheet is up, it brings the sheet's window back to the front and gives
/// the keyboard to the sheet.
void CmLabBlockUI(const Fenetre& activee);

/// Gives the keyboard back to `fenetre` after a sheet.
void WrkArrSegButBugF(Fenetre& fenetre);

/// Alerts about any window that exists although it is not in `permises`.
void CtrlFenetrOuv(const QList<const Fenetre*>& permises);

/// Blocks the other windows for as long as a sheet is shown on `porteuse`, which may be null.
class Feuille {
public:
    explicit Feuille(Fenetre* porteuse) : porteuse_(porteuse), posee_(CtrlDsFenetrDiag(porteuse, true)) {}
    ~Feuille();
    Feuille(const Feuille&) = delete;
    Feuille& operator=(const Feuille&) = delete;

    bool Posee() const { return posee_; }

private:
    Fenetre* porteuse_;
    bool posee_;
};

} // namespace Fncts
