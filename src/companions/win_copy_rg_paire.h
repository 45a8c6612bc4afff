#pragma once

#include "game/board.h"
#include "support/dialog.h"

/// Shows the note of a pair that has just been found, or a deck's notice.
class WinCopyRgPaire : public Dialogue {
public:
    /// The notice of the deck in `jeu`.
    explicit WinCopyRgPaire(const FileItem& jeu);
    WinCopyRgPaire(const FileItem& note, const Donne& donne);

    /// The player asked for no more notes during this game.
    bool NePlusAfficher() const { return ChBoxNePluAff->isChecked(); }

private:
    WinCopyRgPaire(const QString& titre, const FileItem& fichier, const FileItem& jeu, int tailleDuTexte);

    void Event_Resized() override;
    void BoutonFermer_Pressed();

    QWidget* const vue_;
    QCheckBox* const ChBoxNePluAff;
    QPushButton* const BoutonFermer;
};
