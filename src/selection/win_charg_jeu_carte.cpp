#include "selection/win_charg_jeu_carte.h"

#include "game/win_main.h"
#include "support/text.h"
#include "texts/localisation.h"

using namespace Localisation;

WinChargJeuCarte::WinChargJeuCarte(const QString& nomJeu, const QString& conseil)
    : Dialogue("WinChargJeuCarte", WinChargJeuCarte_Title(), {402, 178})
{
    auto* BoutonOui =
        Bouton({this, "BoutonOui", {288, 138, 94, 20}}, Btn_Distribuer(), [this] { Terminer(true); });
    auto* BoutonNon =
        Bouton({this, "BoutonNon", {202, 138, 74, 20}}, Btn_Arreter(), [this] { Terminer(false); });
    DefinirBoutons(BoutonOui, BoutonNon);
    AjouterIcone();
    auto* TexteAff1 =
        new Etiquette({this, "TexteAff1", {88, 14, 294, 52}},
                      Fncts::Remplir(Txt_VoulezVousNouvPartie(), {nomJeu}), {12}, Etiquette::kParagraphe);
    new Etiquette({this, "TexteAff2", {88, 68, 294, 60}}, conseil, {10}, Etiquette::kParagraphe);
    new Etiquette({this, "TexteLabelAvec", {20, 138, 62, 21}}, WinEnregistr_TexteLabelAvec_Text(), {},
                  Qt::AlignRight);
    PopupDistrib = Popup({this, "PopupDistrib", {88, 138, 100, 20}}, TextesDesNombres());
    PopupDistrib->setCurrentIndex(RangDuNombre(winMain().options.NbCartes));
    // The player must be able to read which deck they are about to play, whatever its folder is called.
    AfficherEnEntier(*TexteAff1);
}

int WinChargJeuCarte::NbCartes() const
{
    return kNombresDeCartes.at(PopupDistrib->currentIndex());
}
