#pragma once

#include "support/dialog.h"
#include "support/striped_list.h"

/// Lets the player tick the collections that the deck menu shows.
class WinGroup : public Dialogue {
public:
    explicit WinGroup(QStringList collections);

private:
    void InitFenetr();
    void ToutCocher(Qt::CheckState etat);
    void BoutonOk_Pressed();

    const QStringList TampTabGrp;
    Liste* const ListBoxGrp;
};
