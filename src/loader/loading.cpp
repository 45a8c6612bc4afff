#include "loader/loading.h"

#include "cards/deck_format.h"
#include "game/durations.h"
#include "game/partie.h"
#include "loader/faces.h"
#include "loader/text_card.h"
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/media.h"
#include "support/system.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;

namespace {

constexpr int kPlein = 100;
/// Far more than a card can show.
constexpr qint64 kPlusGrandTexteDeCarte = qint64{64} * 1024;

QString Reproche(Verdict verdict)
{
    if (verdict == Verdict::AliasPerdu)
        return Txt_ErreurAlias();
    return verdict == Verdict::MauvaisType ? Txt_ErreurTypeCarte() : Txt_ErreurNomCarte();
}

QString Reproche(const Celibataire& seule)
{
    if (seule.rivale.isEmpty())
        return seule.carte + u'\n' + Txt_CarteDoiventPaire();
    return seule.carte + " … " + seule.rivale + u'\n' + Txt_CartesFormantPaire();
}

/// A sound card that would play nothing fails the load, as a picture that cannot be decoded does.
platform::SoundPtr OuvrirSon(const FileItem& fichier)
{
    platform::SoundPtr son = platform::Sound::open(fichier.path());
    if (!son)
        throw platform::Failure(fichier.path(), "not a sound that can be played");
    son->setVolume(app().VolSon);
    return son;
}

} // namespace

QString TexteDeLEchec(const QString& nomJeu, const QString& illisible)
{
    const QString erreur = Remplir(Txt_ErrChargement(), {nomJeu});
    return illisible.isEmpty() ? erreur : illisible + u'\n' + erreur;
}

Chargement::Chargement(Partie& partie, platform::Thread& thread)
    : Travail(partie, thread), donne_(partie.donne), dossier_(app().DossJeuCourant.resolved()),
      nomJeu_(app().NomJeuCourant()), echelle_(app().EcrFdpi)
{
}

void Chargement::ThreadChgPlateau_Run()
{
    auto issue = IssueDuChargement::Bogue;
    Tenter([&] { issue = Issue(); });
    images_.stop(thread_); // A load that failed leaves no picture decoding, and keeps none.
    const bool charge = issue == IssueDuChargement::Reussite;
    if (!charge)
        Tenter([this] { Echouer(); });
    PosterLaFin({.ThrNo = Operation::FinChargement,
                 .ThrPn1 = static_cast<int>(issue),
                 .ThrPt1 = nomJeu_,
                 .ThrPt2 = illisible_});
}

/// What the system refuses, such as a file that cannot be read or decoded, fails the load like any other
/// fault of the deck. Anything else is a bug, and escapes.
IssueDuChargement Chargement::Issue()
{
    try {
        return Charger() ? IssueDuChargement::Reussite : IssueDuChargement::Echec;
    } catch (const platform::Failure& echec) {
        // Rather than search the deck's files, the player is told which one to look at.
        if (!echec.path().isEmpty())
            illisible_ = FileItem(echec.path()).name();
        return IssueDuChargement::Echec;
    }
}

bool Chargement::Charger()
{
    if (AinitProg) // At start there is no window yet that would have to settle.
        Dormir(Durees::kDebutDeTravail);
    GuetterMajuscule();
    while (partie_.activite.InvEnCours)
        Dormir(Durees::kAttenteDuRetournement);
    if (!dossier_.exists())
        return false;

    ViderLePlateau();
    PreparerLeDecor();
    if (!ValiderLesFichiers() || !FormerLesPaires())
        return false;
    PreparerLesCartes();
    Conclure();
    return true;
}

void Chargement::Echouer()
{
    Poster({.ThrNo = Operation::Infos, .ThrPt1 = nomJeu_ + u'\n' + Txt_ErrorOnLoad()});
    Progresser(kPlein, Txt_ErrorOnLoad());
    Dormir(Durees::kBarreEnEchec);
}

void Chargement::ViderLePlateau()
{
    Poster({.ThrNo = Operation::ArreterLaPartie});
    partie_.plateau = {};
    partie_.tapis.Debarrasser();
    donne_ = {.Dossier = dossier_,
              .NomJeu = nomJeu_,
              .NbCartes = partie_.options.NbCartes,
              .TaillTextPaire = TailleDesNotes(dossier_)};
}

void Chargement::PreparerLeDecor()
{
    // Both decode while the titles are posted, the background even if held keys are to keep it white.
    const FileItem dos = Commander("Dos", kTailleCarte);
    const FileItem fond = Commander("Fond", kTaillePlateau);
    Poster({.ThrNo = Operation::Titre, .ThrPt1 = Txt_JeuDeCarte() + nomJeu_ + u' ' + Txt_Attente()});
    Poster({.ThrNo = Operation::MenuAPropos, .ThrPt1 = Remplir(Menu_AppleApropos2(), {nomJeu_})});

    Tapis& tapis = partie_.tapis;
    tapis.CarteVerso =
        Encadrer(ImageDuDecor(dos, kTailleCarte, CarteDos(), Txt_TailleImgCarteDos()), echelle_);
    const bool fondBlanc = KbAsyncShCutKey() && ToucheOption();
    const QImage image =
        fondBlanc ? QImage() : ImageDuDecor(fond, kTaillePlateau, PlxFondDef(), Txt_TailleImgFond());
    tapis.Etendre(EnFond(image, echelle_));
    Poster({.ThrNo = Operation::Logo});
}

/// The deck's own picture `nom`, if it has one, which starts decoding.
FileItem Chargement::Commander(const QString& nom, QSize taille)
{
    FileItem fichier = ImageDuJeu(dossier_, nom);
    if (fichier)
        Decoder(fichier, taille);
    return fichier;
}

/// The deck's own picture, or else the built-in one. `avis` is for a picture of the wrong size.
QImage Chargement::ImageDuDecor(const FileItem& fichier, QSize taille, const platform::Picture& integree,
                                const QString& avis)
{
    if (!fichier)
        return GetPctDeSetImg(integree, echelle_);
    const platform::LoadedImage lue = images_.take(fichier, thread_);
    if (!EstALaTaille(lue.originalSize, taille))
        Avertir(avis);
    return lue.image;
}

bool Chargement::ValiderLesFichiers()
{
    const std::vector<FileItem> entrees = dossier_.child("Cartes").children();
    NbFichiers = static_cast<int>(entrees.size());
    Progresser(0, Txt_ValidationFichiers());
    bool jusquAuBout = true;
    for (int rang = 0; jusquAuBout && rang < NbFichiers; ++rang) {
        ProgresserParfois(rang, NbFichiers - 1, Txt_ValidationFichiers());
        jusquAuBout = Admettre(entrees[rang]);
        thread_.yield();
    }
    FinirLaBarre(Txt_ValidationFichiers());

    NbReconnus = static_cast<int>(TabNomCartes.size());
    const bool complet = NbReconnus == kNbCases;
    if (!complet && jusquAuBout)
        Avertir(Remplir(Txt_ErreurNbCartes(), {QString::number(NbReconnus)}));
    return complet;
}

/// False when the player does not want to hear of the other entries.
bool Chargement::Admettre(const FileItem& entree)
{
    const Verdict verdict = Examiner(entree);
    if (verdict == Verdict::Carte)
        TabNomCartes.push_back(entree);
    else if (verdict != Verdict::Invisible && verdict != Verdict::Disparue)
        return JoueurContinue(entree.name() + u'\n' + Reproche(verdict));
    return true;
}

bool Chargement::FormerLesPaires()
{
    GuetterMajuscule();
    const auto paires = Apparier(TabNomCartes, hasard_);
    if (const auto* seule = std::get_if<Celibataire>(&paires)) {
        Avertir(Reproche(*seule));
        return false;
    }
    TabPaires = std::get<std::vector<FileItem>>(paires);
    const QString comptes =
        Remplir(Txt_FichReconnus(),
                {QString::number(NbFichiers), QString::number(NbReconnus), QString::number(donne_.NbCartes)});
    Poster({.ThrNo = Operation::Infos, .ThrPt1 = Txt_JeuDeCarte() + nomJeu_ + u'\n' + comptes});
    return true;
}

void Chargement::PreparerLesCartes()
{
    const std::vector<FileItem> cartes = TirerLesCartes();
    CommanderLesImages(cartes);
    Progresser(0, Txt_PreparationCartes());
    int rang = 0;
    for (const Case c : CasesDeLaDonne(donne_.NbCartes)) {
        const FileItem& fichier = cartes[rang++];
        ProgresserParfois(rang, donne_.NbCartes, Txt_PreparationCartes());
        const QString texte = Preparer(partie_.plateau[c], fichier);
        Poster({.ThrNo = Operation::AjouterLigne, .ThrPn1 = c.Numero(), .ThrPt1 = texte});
    }
    FinirLaBarre(Txt_PreparationCartes());
}

/// The cards of the deal, in the order of their cells.
std::vector<FileItem> Chargement::TirerLesCartes()
{
    TabPaires.resize(donne_.NbCartes);
    std::vector<FileItem> cartes;
    while (!TabPaires.empty())
        cartes.push_back(hasard_.takeFrom(TabPaires));
    return cartes;
}

void Chargement::CommanderLesImages(const std::vector<FileItem>& cartes)
{
    for (const FileItem& carte : cartes)
        if (GenreDe(carte) == Genre::Image)
            Decoder(carte, kTailleCarte);
}

/// Gives the card's text, if it has one.
QString Chargement::Preparer(Carte& carte, const FileItem& fichier)
{
    QImage face;
    CarteTexte texte;
    switch (GenreDe(fichier)) {
    case Genre::Image: {
        donne_.AvecImage = true;
        const platform::LoadedImage lue = images_.take(fichier, thread_);
        mauvaiseTaille_ |= !EstALaTaille(lue.originalSize, kTailleCarte);
        face = lue.image;
        break;
    }
    case Genre::Texte:
        donne_.AvecTexte = true;
        texte = CarteTexte::Lire(LireTexte(fichier, kPlusGrandTexteDeCarte));
        face = FaireCtext(texte, partie_.options.DefTailleTextCartes, echelle_);
        break;
    case Genre::Son:
        donne_.AvecSon = true;
        carte.SonCarte = OuvrirSon(fichier);
        face = GetPctDeSetImg(CarteSon(), echelle_);
        break;
    case Genre::Inconnu: // The folder has changed since it was checked.
        Poster({.ThrNo = Operation::Alerte,
                .ThrPn1 = kBipsEchec,
                .ThrPt1 = Paragraphes("Error !\nPlease contact the authors.",
                                      "The file in incriminate is : [" + fichier.name() + "].")});
    }
    carte.CarteRecto = Encadrer(face, echelle_);
    carte.NomCarte = NomDeCarte(fichier);
    donne_.DansOrdre |= EstOrdonnee(carte.NomCarte);
    return texte.titre + texte.corps;
}

void Chargement::Conclure()
{
    if (mauvaiseTaille_)
        Avertir(Txt_TailleImgCartes());
    const QString ordre = donne_.DansOrdre ? Txt_Ordoned() : Txt_NotOrdoned();
    Poster({.ThrNo = Operation::Titre, .ThrPt1 = Txt_JeuDeCarte() + nomJeu_ + ordre});
    GuetterMajuscule();
    donne_.VoirRectoCartes = partie_.options.DistribRecto != majuscule_;
}

/// In the background, on every core: a photo takes long enough to freeze the window.
void Chargement::Decoder(const FileItem& fichier, QSize taille)
{
    images_.add(fichier, taille * echelle_);
}

void Chargement::Progresser(int pourcentage, const QString& legende)
{
    partie_.tapis.AfficherProgressBar(pourcentage, legende);
    Poster({.ThrNo = Operation::Rafraichir});
}

/// Only at some percentages, since each one costs a repaint.
void Chargement::ProgresserParfois(int fait, int total, const QString& legende)
{
    constexpr double kNbEtapes = 8;
    const int pourcentage = total == 0 ? 0 : qRound(double{kPlein} * fait / total);
    const int pas = qRound(total / kNbEtapes);
    if (pas == 0 ? pourcentage == 0 : pourcentage % pas == 0)
        Progresser(pourcentage, legende);
}

void Chargement::FinirLaBarre(const QString& legende)
{
    Progresser(kPlein, legende);
    Dormir(Durees::kBarrePleine);
}

void Chargement::Avertir(const QString& texte)
{
    Poster({.ThrNo = Operation::Message, .ThrPt1 = texte, .ThrPt2 = Btn_Ok()});
}

bool Chargement::JoueurContinue(const QString& texte)
{
    Poster({.ThrNo = Operation::Message, .ThrPt1 = texte, .ThrPt2 = Btn_Ok(), .ThrPt3 = Btn_Annuler()});
    return static_cast<Reponse>(partie_.relais.Reponse()) != Reponse::Annuler;
}

void Chargement::GuetterMajuscule()
{
    majuscule_ |= platform::isDown(platform::Key::Shift);
}
