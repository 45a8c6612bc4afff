#pragma once

#include "game/board.h"
#include "support/dialog.h"

/// One of the program's own guides.
struct Guide {
    FileItem document;
};

/// Shows the note of a pair that has just been found, a deck's notice, or a guide that nothing else on the
/// system can show.
class WinCopyRgPaire : public Dialogue {
public:
    /// The notice of the deck in `jeu`.
    explicit WinCopyRgPaire(const FileItem& jeu);
    WinCopyRgPaire(const FileItem& note, const Donne& donne);
    explicit WinCopyRgPaire(const Guide& guide);

    /// The player asked for no more notes during this game.
    bool NePlusAfficher() const { return ChBoxNePluAff->isChecked(); }

private:
    WinCopyRgPaire(const QString& titre, const FileItem& fichier, const FileItem& jeu, int tailleDuTexte);

    void Event_Resized() override;
    void BoutonFermer_Pressed();

    QWidget* const vue_;
    QCheckBox* const ChBoxNePluAff;
    QPushButton* const BoutonFermer;
    bool garderLaPlace_ = true;
};
