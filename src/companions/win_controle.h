#pragma once

#include "cards/cells.h"
#include "support/palette.h"
#include "support/striped_list.h"

/// The palette that lists the cards on the board. Turning one from here disqualifies the player.
class WinControle : public Palette {
public:
    WinControle();

    /// Lists the card that has been prepared for `c`.
    void Ajouter(Case c, const QString& texte);
    void Trier();
    /// -1 when the card is not listed.
    int LigneDe(Case c) const;
    /// Selects the rows of an attempt's two cards, and brings the second into view. -1 stands for none.
    void Designer(int premiere, int seconde);
    /// A row that does not exist is passed over.
    void Retirer(int ligne);

    /// Such as "60%,*,0,0,0". The second column takes what the first leaves, and the others are hidden.
    const QString& LargeursDesColonnes() const { return largeurs_; }
    void ReglerColonnes(const QString& largeurs);

    Etiquette* const StaticTextInfos;
    Liste* const ListBoxCartes;
    QPushButton* const BoutonFermer;

private:
    void Event_Resized() override;
    void AppliquerLargeurs();
    void ListBoxCartes_DoublePressed(const QTreeWidgetItem& ligne);
    void BoutonFermer_Pressed();

    QString largeurs_;
    /// The columns are being resized by the program, not by the player.
    bool enReglage_ = false;
};

WinControle& winControle();
