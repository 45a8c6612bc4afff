#pragma once

#include "game/board.h"
#include "game/worker.h"
#include "play/attempt.h"
#include "settings/settings.h"

struct Activite;

/// One run of the flip thread: it turns a card, and settles the pair if that card is the second.
class Retournement : Travail {
public:
    Retournement(Partie& partie, platform::Thread& thread, Retournee carte);

    void ThreadAffInvCarte_Run();

private:
    void Jouer();
    void CompterLesPas();
    void FaireEntendre(const platform::SoundPtr& son);
    void PaireTrouvee(const Retournee& premiere);
    void PaireManquee(const Retournee& premiere);
    FileItem ChercherLaNote(Case premiere);
    void Retirer(Case c);
    void Patienter(int ticks);

    // These are false when the flip has been told to stop.
    bool Montrer(Case c);
    bool Cacher(Case c);
    bool Aplatir(Case c, const QImage& image, int nbPas);
    bool Deplier(Case c, const QImage& image, int nbPas);
    bool Animer(Case c, const QImage& image, const QList<int>& hauteurs);

    bool EstAnime() const;
    void GuetterLesTouches();

    const Options& options_;
    Activite& activite_;
    Plateau& plateau_;
    const Retournee carte_;
    int pasPourMontrer_ = 0;
    int pasPourCacher_ = 0;
    /// The note of the pair found, if it has one, for the end notice.
    FileItem note_;
};
