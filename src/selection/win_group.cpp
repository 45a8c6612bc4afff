#include "selection/win_group.h"

#include "settings/app.h"
#include "support/files.h"
#include "support/system.h"
#include "texts/localisation.h"

using namespace Localisation;

namespace {

constexpr int kColonneDesCases = 0;
constexpr int kHauteurDeLigne = 20;

} // namespace

WinGroup::WinGroup(QStringList collections)
    : Dialogue("WinGroup", WinGroup_Title(), {250, 400}), TampTabGrp(std::move(collections)),
      ListBoxGrp(
          new Liste({this, "ListBoxGrp", {20, 74, 210, 274}}, {11}, {22, Liste::kLeReste}, kHauteurDeLigne))
{
    AjouterIcone();
    new Etiquette({this, "TexteAff1", {88, 14, 142, 48}}, WinGroup_Text(), {12}, Etiquette::kParagraphe);
    auto* BoutonOk =
        Bouton({this, "BoutonOk", {118, 360, 112, 20}}, Btn_Continuer(), [this] { BoutonOk_Pressed(); });
    Bulle(*BoutonOk, Btn_ContWgrp_HT());
    DefinirBoutons(BoutonOk);
    Bulle(*Bouton({this, "PushButtTtChecker", {20, 360, 30, 20}}, "☑\uFE0E",
                  [this] { ToutCocher(Qt::Checked); }, {18}),
          Btn_TtChecker_HT());
    Bulle(*Bouton({this, "PushButtTtDeCheck", {53, 360, 30, 20}}, "☐", [this] { ToutCocher(Qt::Unchecked); },
                  {18}),
          Btn_TtDeCheck_HT());
    InitFenetr();
}

void WinGroup::InitFenetr()
{
    for (const QString& code : TampTabGrp)
        ListBoxGrp->Ajouter({{}, code})
            .setCheckState(kColonneDesCases,
                           EstChoisie(app().TabGrpJeux, code) ? Qt::Checked : Qt::Unchecked);
}

void WinGroup::ToutCocher(Qt::CheckState etat)
{
    for (int ligne = 0; ligne < ListBoxGrp->NbLignes(); ++ligne)
        ListBoxGrp->topLevelItem(ligne)->setCheckState(kColonneDesCases, etat);
}

void WinGroup::BoutonOk_Pressed()
{
    QStringList choisies;
    for (int ligne = 0; ligne < ListBoxGrp->NbLignes(); ++ligne)
        if (ListBoxGrp->topLevelItem(ligne)->checkState(kColonneDesCases) == Qt::Checked)
            choisies.append(TampTabGrp[ligne]);
    app().TabGrpJeux = TableDesCollections(choisies, TampTabGrp.size());

    if (Fncts::ToucheOption())
        Fncts::RevealEltFinder(app().RetDossPlx(DossPlx::JeuxSup));
    else
        Terminer(true);
}
