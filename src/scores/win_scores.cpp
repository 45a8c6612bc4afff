#include "scores/win_scores.h"

#include "game/durations.h"
#include "game/win_main.h"
#include "platform/desktop.h"
#include "platform/places.h"
#include "scores/scores_file.h"
#include "settings/app.h"
#include "support/colon_paths.h"
#include "support/dialog.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/system.h"

using namespace Fncts;
using namespace Localisation;

namespace {

constexpr QSize kPlusGrande{300, 416};
constexpr QSize kPlusPetite{300, 236};
constexpr int kSousLaListe = 52;
constexpr int kDesBoutonsAuBas = 40;
constexpr int kTailleDeLaListe = 10;
constexpr int kHauteurDeLigne = 12;

enum Colonne { Rang, Nom, Temps };

const QString kSansTable = " ⊟ ";
const QString kPresent = " ⊠ ";
const QString kAbsent = " ⊡ ";

QString Emplacement(const FileItem& fichier)
{
    const QString chemin = AbsPath_f(fichier);
    const QString maison = AbsPath_f(platform::homeFolder());
    return chemin.startsWith(maison + u':') ? u'~' + chemin.sliced(maison.size())
                                            : chemin + "\n(Preferences folder)";
}

} // namespace

WinScores& winScores()
{
    return AuPremierUsage<WinScores>(
        winMain().scores_, [](WinScores& scores) { Dialogue::DesactiverPendant(*scores.BoutonReset); });
}

WinScores::WinScores()
    : Palette("WinScores", Scores_Title()),
      ListBoxScores(new Liste({this, "ListBoxScores", {20, 122, 260, 242}}, {kTailleDeLaListe},
                              {30, Liste::kLeReste, 90}, kHauteurDeLigne)),
      BoutonFermer(Bouton({this, "BoutonFermer", {185, 376, 95, 20}}, Btn_Fermer(),
                          [this] { BoutonFermer_Pressed(); })),
      BoutonReset(
          Bouton({this, "BoutonReset", {20, 376, 80, 20}}, Btn_Reset(), [this] { BoutonReset_Pressed(); })),
      StaticTextNbCartes(new Etiquette({this, "StaticTextNbCartes", {20, 12, 72, 20}}, Txt_Attente(), {14})),
      StaticTextPlus(
          new Etiquette({this, "StaticTextPlus", {95, 12, 185, 20}}, Txt_Attente(), {14}, Qt::AlignRight)),
      TimerClose([this] { Afficher(false); })
{
    setMinimumSize(kPlusPetite);
    setMaximumSize(kPlusGrande);
    Bulle(*BoutonFermer, Btn_FermWscor_HT());
    new Etiquette({this, "StaticText1", {26, 104, 24, 16}}, Scores_StaticText1_Text(), {11},
                  Qt::AlignHCenter);
    new Etiquette({this, "StaticText2", {58, 104, 115, 16}}, Scores_StaticText2_Text(), {11});
    new Etiquette({this, "StaticText4", {201, 104, 54, 16}}, Scores_StaticText4_Text(), {11});
    AjouterTemoin("LabImg", {20, 37}, Scores_LabelImg(), &Donne::AvecImage);
    AjouterTemoin("LabSon", {145, 37}, Scores_LabelSon(), &Donne::AvecSon);
    AjouterTemoin("LabText", {20, 58}, Scores_LabelText(), &Donne::AvecTexte);
    AjouterTemoin("LabDsOrdre", {145, 58}, Scores_LabelDsOrdre(), &Donne::DansOrdre);
    AjouterTemoin("LabRecto", {20, 79}, Scores_LabelRecto(), &Donne::VoirRectoCartes);

    PoliceDeLaListe(app().FontScores);
}

void WinScores::PoliceDeLaListe(const QString& famille)
{
    QFont police = platform::systemFont(kTailleDeLaListe);
    if (!famille.isEmpty())
        police.setFamily(famille);
    ListBoxScores->setFont(police);
    // All the ranks in view, however tall the font's rows are.
    Agrandir({0, ListBoxScores->EnPlus(kNbScores)});
}

void WinScores::AjouterTemoin(const QString& nom, QPoint coin, const QString& legende, bool Donne::*present)
{
    auto* etiquette = new Etiquette({this, nom, {coin, QSize(120, 20)}}, kSansTable + legende, {11});
    temoins_.push_back({etiquette, legende, present});
}

void WinScores::Event_Resized()
{
    ListBoxScores->resize(ListBoxScores->width(), height() - ListBoxScores->y() - kSousLaListe);
    for (QPushButton* bouton : {BoutonFermer, BoutonReset})
        bouton->move(bouton->x(), height() - kDesBoutonsAuBas);
}

void WinScores::AfficherTable()
{
    const TableScores& table = winMain().scores;
    Bulle(*StaticTextPlus, Emplacement(FichierDeLaTable(table)));
    AffTitreScores();
    AfficherScores(table.entrees);
}

void WinScores::AfficherEchec()
{
    AffTitreScores();
    StaticTextPlus->Ecrire(Txt_Attente());
    Bulle(*StaticTextPlus, Txt_ErrorOnLoad());
    AfficherScores({});
}

void WinScores::AffTitreScores()
{
    const Donne& donne = winMain().donne;
    const bool commune = PartageSesScores(donne.NomJeu);
    StaticTextNbCartes->Ecrire(TextesDesNombres().value(RangDuNombre(donne.NbCartes), Txt_Attente()));
    StaticTextPlus->Ecrire(commune ? "+" : donne.NomJeu);
    for (const auto& [etiquette, legende, present] : temoins_) {
        etiquette->Ecrire((donne.*present ? kPresent : kAbsent) + legende);
        // Dimmed when it plays no part in the choice of the table.
        etiquette->setEnabled(commune || present == &Donne::VoirRectoCartes);
    }
}

void WinScores::AfficherScores(const Scores& scores)
{
    ListBoxScores->clear();
    for (const Score& score : scores) {
        const QString place = QString::number(ListBoxScores->NbLignes() + 1);
        QTreeWidgetItem& ligne = ListBoxScores->Ajouter({place, score.MNom, score.MChrono + u' '});
        for (const Colonne colonne : {Rang, Temps})
            ligne.setTextAlignment(colonne, Qt::AlignRight | Qt::AlignVCenter);
    }
    const int rang = winMain().scores.Rang.value_or(-1);
    ListBoxScores->Selectionner(rang, true);
    // A table shown anew starts at its first rank, and the list cannot be scrolled while a name is typed.
    ListBoxScores->MontrerLigne(rang);
}

void WinScores::Nommer(int rang, const QString& nom)
{
    ListBoxScores->topLevelItem(rang)->setText(Nom, nom);
}

void WinScores::CacherBientot()
{
    TimerClose.startOnce(Durees::kScoresApresSaisie);
}

void WinScores::CacherSiProvisoire()
{
    if (TimerClose.isActive())
        Afficher(false);
    TimerClose.stop();
}

void WinScores::BoutonFermer_Pressed()
{
    if (ToucheOption())
        RevealEltFinder(FichierDeLaTable(winMain().scores).resolved());
    else
        Afficher(false);
}

void WinScores::BoutonReset_Pressed()
{
    if (EstVierge(winMain().scores.entrees)) {
        Signaler({.texte = Txt_ScoresVierges()});
        return;
    }
    if (Signaler({.texte = Txt_ResetScores(), .action = Btn_Reset(), .annuler = Btn_Annuler()}) !=
        Reponse::Action)
        return;
    winMain().EffacerScores();
    AfficherScores(winMain().scores.entrees);
    Afficher(false);
}
