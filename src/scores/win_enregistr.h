#pragma once

#include "support/dialog.h"

#include <optional>

class QLineEdit;

/// Asks whether to deal, with which deck and how many cards; after a game, also for the player's name.
/// Both buttons apply the deck and the count, and `ShowModal` is true when the cards are to be dealt.
class WinEnregistr : public Dialogue {
public:
    /// Only the choice of a deck.
    WinEnregistr();
    /// After a game, which reached the row `rang` of the best scores, or none.
    WinEnregistr(const QString& titre, const QString& texte, std::optional<int> rang);

    QString Nom() const;

private:
    void AjouterChoixDuJeu();
    void RemplirJeux();
    void Txt_F_Nom_TextChanged();
    void ClicButt(bool distribuer);
    bool NomRenseigneOuAbandonne();
    bool AppliquerChoix();

    std::optional<int> rang_;
    QLineEdit* Txt_F_Nom = nullptr;
    QComboBox* PopupJeux = nullptr;
    QComboBox* PopupDistrib = nullptr;
};
