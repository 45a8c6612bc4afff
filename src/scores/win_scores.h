#pragma once

#include "platform/timer.h"
#include "scores/score_table.h"
#include "support/palette.h"
#include "support/striped_list.h"

/// The palette that shows the best scores of the deal on the board.
class WinScores : public Palette {
public:
    WinScores();

    /// Shows the game's table, which has just been read.
    void AfficherTable();
    /// After a failed load there is no table.
    void AfficherEchec();
    /// Lists `scores`, with the last game's row selected.
    void AfficherScores(const Scores& scores);
    /// Shows a name that is being typed.
    void Nommer(int rang, const QString& nom);
    /// Draws the list in `famille` at its own size, or in the system font when there is none.
    void PoliceDeLaListe(const QString& famille);

    /// For a palette that was only shown for the time of a score entry.
    void CacherBientot();
    void CacherSiProvisoire();

    Liste* const ListBoxScores;
    QPushButton* const BoutonFermer;
    QPushButton* const BoutonReset;

private:
    void Event_Resized() override;
    void AffTitreScores();
    void BoutonFermer_Pressed();
    void BoutonReset_Pressed();

    /// A label that says whether the deal has one kind of card.
    struct Temoin {
        Etiquette* etiquette;
        QString legende;
        bool Donne::*present;
    };
    void AjouterTemoin(const QString& nom, QPoint coin, const QString& legende, bool Donne::*present);

    Etiquette* const StaticTextNbCartes;
    Etiquette* const StaticTextPlus;
    std::vector<Temoin> temoins_;
    platform::Timer TimerClose;
};

WinScores& winScores();
