#include "game/hand_off.h"

#include "game/durations.h"
#include "game/win_main.h"
#include "platform/failure.h"
#include "support/alerts.h"
#include "support/dialogs.h"

using platform::Thread;

Relais::Relais(WinMain& fenetre)
    : fenetre_(fenetre), TimerThr([this] { TimerThr_Action(); }), TimerImage([this] { ResumThread(); })
{
}

void Relais::SetThrParam(Requete requete, Thread* attend)
{
    requete_ = std::move(requete);
    attend_ = attend;
    TimerThr.startOnce(Durees::kRelais);
}

void Relais::TimerThr_Action()
{
    if (DoitAttendre()) {
        TimerThr.startOnce(Durees::kRelaisRetenu);
        return;
    }
    // An end notice can start the next worker, whose requests then replace this one.
    const Requete requete = requete_;
    const bool estUneFin = attend_ == nullptr;
    const bool reussi = platform::guarded([&] { Executer(requete); });
    if (estUneFin) {
        if (!reussi)
            fenetre_.Retablir();
    } else if (requete.ThrNo == Operation::Image) {
        TimerImage.startOnce(ResteDeLImage());
    } else {
        ResumThread();
    }
}

bool Relais::DoitAttendre() const
{
    return Fncts::DrapDiagBox || fenetre_.activite.ClicEnCours;
}

void Relais::Executer(const Requete& requete)
{
    switch (requete.ThrNo) {
    case Operation::Alerte:
        Fncts::BeepNbT(requete.ThrPn1);
        return Fncts::Alerte(requete.ThrPt1);
    case Operation::Message:
        requete_.ThrPn1 = static_cast<int>(Fncts::Signaler({.texte = requete.ThrPt1,
                                                            .action = requete.ThrPt2,
                                                            .annuler = requete.ThrPt3,
                                                            .parent = &fenetre_}));
        return;
    case Operation::Rafraichir:
    case Operation::Image:
        return fenetre_.Rafraichir();
    case Operation::Logo:
        return fenetre_.MontrerLeTapis();
    case Operation::Deselectionner:
        return fenetre_.DeselectionnerLignes(requete.ThrPn1, requete.ThrPn2);
    case Operation::RetirerLignes:
        return fenetre_.RetirerLignes(requete.ThrPn1, requete.ThrPn2);
    case Operation::Titre:
        return fenetre_.Titrer(requete.ThrPt1);
    case Operation::MenuAPropos:
        fenetre_.TexteAPropJeu = requete.ThrPt1;
        return;
    case Operation::Montrer:
        return fenetre_.Show();
    case Operation::ArreterLaPartie:
        return fenetre_.FinPartie(false);
    case Operation::Infos:
        return fenetre_.InformerLeControle(requete.ThrPt1);
    case Operation::AjouterLigne:
        return fenetre_.ListerCarte(Case::DeNumero(requete.ThrPn1), requete.ThrPt1);
    case Operation::FinRetournement:
        return fenetre_.FinRetournement(FileItem(requete.ThrPt1));
    case Operation::FinChargement:
        return fenetre_.FinChgtPlateau(static_cast<IssueDuChargement>(requete.ThrPn1), requete.ThrPt1,
                                       requete.ThrPt2);
    case Operation::FinDistribution:
        return fenetre_.FinAffPlateau();
    }
}

void Relais::ResumThread()
{
    std::exchange(attend_, nullptr)->resume();
}

/// Frames follow each other on a fixed beat, so that the time spent drawing does not slow an animation.
platform::Duration Relais::ResteDeLImage()
{
    const platform::Duration maintenant = platform::eventLoop().now();
    finDeLImage_ += Durees::kImage;
    if (finDeLImage_ <= maintenant + Durees::kImage / 2)
        finDeLImage_ = maintenant + Durees::kImage - Durees::kRelais;
    return finDeLImage_ - maintenant;
}
