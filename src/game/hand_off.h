#pragma once

#include "platform/thread.h"
#include "platform/timer.h"

#include <QString>

class WinMain;

/// What a worker can ask of the main thread, with the fields of `Requete` that go with it.
enum class Operation {
    Alerte,          ///< ThrPn1 beeps, then ThrPt1 as a developer alert.
    Message,         ///< ThrPt1 on a sheet, with the buttons ThrPt2 and ThrPt3. The answer replaces ThrPn1.
    Rafraichir,      ///< Shows what has been drawn.
    Image,           ///< The same, as one frame of an animation.
    Logo,            ///< Shows the bare board; at start-up, the windows too.
    Deselectionner,  ///< The rows ThrPn1 and ThrPn2 of the control palette.
    RetirerLignes,   ///< The same rows; ThrPn1 is the higher.
    Titre,           ///< ThrPt1.
    MenuAPropos,     ///< ThrPt1 names the item that shows the deck's notice.
    Montrer,         ///< The main window.
    ArreterLaPartie, ///< Ends the game under way, unranked.
    Infos,           ///< ThrPt1 goes to the top of the control palette.
    AjouterLigne,    ///< For the card in cell number ThrPn1, whose text is ThrPt1.
    FinRetournement, ///< The flip has ended; ThrPt1 is the path of the found pair's note, if it has one.
    FinChargement,   ///< The load has ended as ThrPn1, an `IssueDuChargement`, says; ThrPt1 names the deck,
                     ///< and ThrPt2 the file that could not be read, if that was why.
    FinDistribution, ///< The deal has ended.
};

/// After a bug the developer has been alerted, and the player is not told that the deck is broken.
enum class IssueDuChargement { Echec, Reussite, Bogue };

struct Requete {
    Operation ThrNo = Operation::Rafraichir;
    int ThrPn1 = -1;
    int ThrPn2 = -1;
    QString ThrPt1{};
    QString ThrPt2{};
    QString ThrPt3{};
};

/// The way from the workers to the windows, which they never touch: one request at a time.
class Relais {
public:
    explicit Relais(WinMain& fenetre);

    /// From a worker. `attend` is its thread if it will pause for the answer, and null if it is about to end.
    void SetThrParam(Requete requete, platform::Thread* attend);
    int Reponse() const { return requete_.ThrPn1; }

private:
    void TimerThr_Action();
    bool DoitAttendre() const;
    void Executer(const Requete& requete);
    void ResumThread();
    platform::Duration ResteDeLImage();

    WinMain& fenetre_;
    Requete requete_;
    platform::Thread* attend_ = nullptr;
    platform::Duration finDeLImage_{};
    platform::Timer TimerThr;
    platform::Timer TimerImage;
};
