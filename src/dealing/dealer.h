#pragma once

#include "dealing/flight.h"
#include "game/worker.h"

/// One run of the dealing thread.
class Donneur : Travail {
public:
    Donneur(Partie& partie, platform::Thread& thread);

    void ThreadAffPlateau_Run();

private:
    void Distribuer();
    void Servir(Case c);
    void VolCarteDistrib(Case c);
    void PoserCarteDistrib(Case c);
    /// One frame: the pile while it lasts, and the card in flight above it.
    void Montrer(QList<QPoint> dos);

    const Options& options_;
    platform::Random hasard_;
    const Distribution mode_;
    const Courbures courbures_;
    const QPoint tas_;
    int resteAuTas_;
    bool anime_;
};
