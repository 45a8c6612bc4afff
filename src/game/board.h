#pragma once

#include "cards/cells.h"
#include "platform/sound.h"
#include "support/state.h"

#include <QImage>

#include <array>
#include <optional>

/// What lies in a cell.
struct Carte {
    bool EstCachee() const { return !CaseVide && !Recto; }

    /// Empty when this deal has no card for the cell.
    QString NomCarte;
    /// The card has not landed yet, or has left with its pair.
    bool CaseVide = true;
    /// The player has turned it. The cards of a face-up deal do not count as turned.
    bool Recto = false;
    QImage CarteRecto;
    /// Only a sound card has one.
    platform::SoundPtr SonCarte;
};

class Plateau {
public:
    Carte& operator[](Case c) { return cartes_.at(c.Numero()); }
    const Carte& operator[](Case c) const { return cartes_.at(c.Numero()); }

private:
    std::array<Carte, kNbCases> cartes_;
};

/// What was dealt. A game goes by this to its end, whatever is chosen meanwhile for the next one.
struct Donne {
    bool EstFinie() const { return NbPaires * 2 == NbCartes; }

    FileItem Dossier{};
    /// The deck's menu name.
    QString NomJeu{};
    int NbCartes = 0;
    bool AvecImage = false;
    bool AvecTexte = false;
    bool AvecSon = false;
    bool DansOrdre = false;
    bool VoirRectoCartes = false;
    /// The text size that the notes folder's name gives, or 0; nothing when no notes are to be shown.
    std::optional<int> TaillTextPaire{};
    /// Found so far.
    int NbPaires = 0;
    /// The deck can be imported into the supplementary folder.
    bool DpJeuOkAimp = false;
};
