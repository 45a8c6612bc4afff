#include "play/flip.h"

#include "cards/deck_format.h"
#include "game/durations.h"
#include "game/partie.h"
#include "settings/app.h"
#include "support/media.h"

using Durees::kRespiration;

namespace {

/// A card turns back faster than it turned up.
constexpr double kPartDuRetour = 0.7;
/// With fewer, a card would turn back without a single frame.
constexpr int kPasAuMoins = 3;

/// The card's height at each step on its way from nothing to its full size.
QList<int> Hauteurs(int nbPas)
{
    QList<int> hauteurs;
    for (int pas = 1; pas < nbPas; ++pas)
        hauteurs.append(2 * qRound(pas * kTailleCarte.height() / (2.0 * nbPas)));
    return hauteurs;
}

} // namespace

Retournement::Retournement(Partie& partie, platform::Thread& thread, Retournee carte)
    : Travail(partie, thread), options_(partie.options), activite_(partie.activite), plateau_(partie.plateau),
      carte_(carte)
{
}

void Retournement::ThreadAffInvCarte_Run()
{
    Tenter([this] { Jouer(); });
    if (partie_.donne.EstFinie()) {
        partie_.clics.Vider();
        activite_.DrapStart = false;
        activite_.InitDistrib = false;
    }
    PosterLaFin({.ThrNo = Operation::FinRetournement, .ThrPt1 = note_.path()});
}

void Retournement::Jouer()
{
    Dormir(Durees::kDebutDeTravail);
    GuetterLesTouches();
    CompterLesPas();
    if (!Montrer(carte_.place))
        return;
    if (const platform::SoundPtr son = plateau_[carte_.place].SonCarte)
        FaireEntendre(son);

    const std::optional<Retournee> premiere = partie_.essai.premiere;
    if (!premiere) {
        partie_.essai.premiere = carte_;
        return;
    }
    GuetterLesTouches();
    if (FormentUnePaire(plateau_[premiere->place].NomCarte, plateau_[carte_.place].NomCarte))
        PaireTrouvee(*premiere);
    else
        PaireManquee(*premiere);
    partie_.essai = {};
}

void Retournement::CompterLesPas()
{
    pasPourMontrer_ = std::max(NombreDePas(options_.NbPasAnimCartes), kPasAuMoins);
    pasPourCacher_ = static_cast<int>(kPartDuRetour * pasPourMontrer_);
}

/// Heard even when sound effects are off: it is the card's face.
void Retournement::FaireEntendre(const platform::SoundPtr& son)
{
    const Horloge::Attente attente(partie_.horloge);
    Dormir(kRespiration);
    Fncts::PlayT(son);
    while (son->isPlaying()) {
        // A new game does not wait for the end of a song.
        if (JoueurPresse() || activite_.ArretInv)
            son->stop();
        else
            Dormir(Durees::kEcouteDuSon);
    }
    Dormir(kRespiration);
}

void Retournement::PaireTrouvee(const Retournee& premiere)
{
    ++partie_.donne.NbPaires;
    Dormir(kRespiration);
    partie_.JouerEffet(partie_.Son[Evenement::PaireTrouvee]);
    note_ = ChercherLaNote(premiere.place);
    Patienter(options_.PausePairTrouv);
    Retirer(premiere.place);
    Dormir(kRespiration);
    Retirer(carte_.place);
    const auto [basse, haute] = std::minmax(premiere.ligne, carte_.ligne);
    Poster({.ThrNo = Operation::RetirerLignes, .ThrPn1 = haute, .ThrPn2 = basse});
}

void Retournement::PaireManquee(const Retournee& premiere)
{
    Dormir(kRespiration);
    partie_.JouerEffet(partie_.Son[Evenement::PaireManquee]);
    Patienter(options_.PausePairNonTv);
    if (!Cacher(premiere.place))
        return;
    GuetterLesTouches();
    Dormir(kRespiration);
    if (Cacher(carte_.place))
        Poster({.ThrNo = Operation::Deselectionner, .ThrPn1 = premiere.ligne, .ThrPn2 = carte_.ligne});
}

FileItem Retournement::ChercherLaNote(Case premiere)
{
    Donne& donne = partie_.donne;
    if (app().AffWinPaire == AffichageNotes::Jamais || !donne.TaillTextPaire)
        return {};
    const FileItem notes = DossierDesNotes(donne.Dossier, *donne.TaillTextPaire);
    if (!notes)
        donne.TaillTextPaire.reset();
    return NoteDeLaPaire(notes, Racine(plateau_[premiere].NomCarte));
}

void Retournement::Retirer(Case c)
{
    partie_.tapis.Effacer(c);
    plateau_[c].CaseVide = true;
    Poster({.ThrNo = Operation::Image});
}

void Retournement::Patienter(int ticks)
{
    Dormir(std::min(ticks, Durees::kPlusLonguePause) * Durees::kTickDormi);
}

bool Retournement::Montrer(Case c)
{
    Carte& carte = plateau_[c];
    if (!Aplatir(c, partie_.tapis.CarteVerso, pasPourMontrer_))
        return false;
    partie_.JouerEffet(Fncts::SonCarte2());
    carte.Recto = true;
    if (!Deplier(c, carte.CarteRecto, pasPourMontrer_))
        return false;
    partie_.tapis.Poser(c, carte.CarteRecto);
    Poster({.ThrNo = Operation::Image});
    return true;
}

bool Retournement::Cacher(Case c)
{
    Carte& carte = plateau_[c];
    if (!Aplatir(c, carte.CarteRecto, pasPourCacher_))
        return false;
    partie_.JouerEffet(Fncts::SonCarte1());
    carte.Recto = false;
    if (!Deplier(c, partie_.tapis.CarteVerso, pasPourCacher_))
        return false;
    partie_.PoserCachee(c);
    Poster({.ThrNo = Operation::Image});
    return true;
}

bool Retournement::Aplatir(Case c, const QImage& image, int nbPas)
{
    if (!EstAnime())
        return true;
    const Horloge::Attente attente(partie_.horloge);
    QList<int> hauteurs = Hauteurs(nbPas);
    for (int& hauteur : hauteurs)
        hauteur = kTailleCarte.height() - hauteur;
    if (!Animer(c, image, hauteurs))
        return false;
    partie_.tapis.Effacer(c);
    Poster({.ThrNo = Operation::Image});
    return true;
}

bool Retournement::Deplier(Case c, const QImage& image, int nbPas)
{
    GuetterLesTouches();
    const Horloge::Attente attente(partie_.horloge);
    return !EstAnime() || Animer(c, image, Hauteurs(nbPas));
}

bool Retournement::Animer(Case c, const QImage& image, const QList<int>& hauteurs)
{
    for (const int hauteur : hauteurs) {
        partie_.tapis.Poser(c, image, hauteur);
        Poster({.ThrNo = Operation::Image});
        GuetterLesTouches();
        if (activite_.ArAnimInv)
            return !activite_.ArretInv;
    }
    return true;
}

bool Retournement::EstAnime() const
{
    return options_.Animations && !activite_.ArAnimInv;
}

void Retournement::GuetterLesTouches()
{
    activite_.ArAnimInv |= JoueurPresse();
}
