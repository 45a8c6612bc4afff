#pragma once

#include "support/dialog.h"

/// Asks whether to start a new game with another deck, and with how many cards.
class WinChargJeuCarte : public Dialogue {
public:
    WinChargJeuCarte(const QString& nomJeu, const QString& conseil);

    int NbCartes() const;

private:
    QComboBox* PopupDistrib;
};
