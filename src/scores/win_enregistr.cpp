#include "scores/win_enregistr.h"

#include "game/win_main.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/text.h"

#include <QLineEdit>

using namespace Fncts;
using namespace Localisation;

namespace {

constexpr QSize kApresUnePartie{553, 308};
constexpr QSize kChoixSeul{553, 150};
constexpr int kPlusLongNom = 40;

} // namespace

WinEnregistr::WinEnregistr() : Dialogue("WinEnregistr", WinChargJeuCarte_Title(), kChoixSeul)
{
    AjouterChoixDuJeu();
}

WinEnregistr::WinEnregistr(const QString& titre, const QString& texte, std::optional<int> rang)
    : Dialogue("WinEnregistr", WinEnregistr_Title(), kApresUnePartie), rang_(rang),
      Txt_F_Nom(Creer<QLineEdit>({this, "Txt_F_Nom", {88, 162, 290, 22}}, {12}))
{
    new Etiquette({this, "TexteTitre", {88, 14, 445, 20}}, titre, {12, true});
    new Etiquette({this, "Texte", {88, 39, 445, 92}}, texte, {12}, Etiquette::kParagraphe);
    new Etiquette({this, "LabelNom", {88, 143, 445, 16}}, WinEnregistr_LabelNom_Text(), {12});
    AjouterChoixDuJeu();

    SurPapier(*Txt_F_Nom);
    connect(Txt_F_Nom, &QLineEdit::textChanged, [this] { Txt_F_Nom_TextChanged(); });
    Txt_F_Nom->setText(app().NomRecord);
    Txt_F_Nom->setEnabled(rang.has_value());
    if (rang) {
        Txt_F_Nom->selectAll();
        Txt_F_Nom->setFocus();
    }
}

void WinEnregistr::AjouterChoixDuJeu()
{
    // Laid out for the tall form, and kept at the same distance from the bottom in the short one.
    const auto place = [this](const QString& nom, const QRect& cadre) {
        return Place{this, nom, cadre.translated(0, height() - kApresUnePartie.height())};
    };
    new Etiquette(place("RedistrCartes", {20, 200, 513, 20}), WinEnregistr_RedistrCartes_Text(),
                  {.gras = true}, Qt::AlignHCenter);
    new Etiquette(place("TexteLabelJeu", {20, 232, 62, 16}), WinEnregistr_TexteLabelJeu_Text(), {},
                  Qt::AlignRight);
    PopupJeux = Popup(place("PopupJeux", {88, 230, 290, 20}), {});
    new Etiquette(place("TexteLabelAvec", {380, 232, 52, 16}), WinEnregistr_TexteLabelAvec_Text(), {},
                  Qt::AlignHCenter);
    PopupDistrib = Popup(place("PopupDistrib", {433, 230, 100, 20}), TextesDesNombres());
    auto* BoutonNon =
        Bouton(place("BoutonNon", {353, 268, 74, 20}), Btn_Arreter(), [this] { ClicButt(false); });
    auto* BoutonOui =
        Bouton(place("BoutonOui", {439, 268, 94, 20}), Btn_Distribuer(), [this] { ClicButt(true); });
    DefinirBoutons(BoutonOui, BoutonNon);
    AjouterIcone();

    RemplirJeux();
    PopupDistrib->setCurrentIndex(RangDuNombre(winMain().options.NbCartes));
}

/// The lines of the deck menu, then the current deck if it is not among them.
void WinEnregistr::RemplirJeux()
{
    const MenuJeux& menu = app().FichSmJeu;
    for (const QString& nom : menu.Lignes()) {
        if (nom.isEmpty())
            PopupJeux->insertSeparator(PopupJeux->count());
        else
            PopupJeux->addItem(nom);
    }
    if (menu.Cochee() < 0) {
        PopupJeux->insertSeparator(PopupJeux->count());
        PopupJeux->addItem(app().NomJeuCourant());
    }
    PopupJeux->setCurrentIndex(menu.Cochee() < 0 ? PopupJeux->count() - 1 : menu.Cochee());
}

QString WinEnregistr::Nom() const
{
    return Txt_F_Nom->text();
}

void WinEnregistr::Txt_F_Nom_TextChanged()
{
    const QString propre =
        PurgeTexte(Nom(), {.longueurMax = kPlusLongNom, .aRetirer = "\t", .sansFinsDeLigne = true});
    if (propre != Nom()) {
        BeepNbT();
        Txt_F_Nom->setText(propre);
    }
    if (rang_)
        winScores().Nommer(*rang_, propre);
}

void WinEnregistr::ClicButt(bool distribuer)
{
    if (NomRenseigneOuAbandonne())
        Terminer(AppliquerChoix() && distribuer);
}

bool WinEnregistr::NomRenseigneOuAbandonne()
{
    if (!rang_ || !Nom().isEmpty())
        return true;
    if (Signaler({.texte = Txt_EntrezVotreNom(), .action = Btn_Continuer(), .annuler = Btn_EntrerNom()}) ==
        Reponse::Action)
        return true;
    Txt_F_Nom->setFocus();
    return false;
}

/// False, with nothing changed, when the deck is not there.
bool WinEnregistr::AppliquerChoix()
{
    const QString nom = app().FichSmJeu.Lignes().value(PopupJeux->currentIndex());
    if (!(nom.isEmpty() ? app().VerifierJeuCourant() : app().ChoisirJeu(nom)))
        return false;
    winMain().options.NbCartes = kNombresDeCartes.at(PopupDistrib->currentIndex());
    return true;
}
