#include "companions/win_controle.h"

#include "game/placement.h"
#include "game/win_main.h"
#include "platform/failure.h"
#include "settings/app.h"
#include "support/dialog.h"
#include "support/files.h"
#include "support/system.h"
#include "support/text.h"
#include "texts/localisation.h"

#include <QHeaderView>

using namespace Localisation;

namespace {

constexpr QSize kPlusPetite{200, 240};
constexpr int kMarge = 12;
constexpr int kHauteurDesInfos = 48;
constexpr QSize kBouton{95, 20};

constexpr QSize kVignette{20, 28};
constexpr int kHauteurDeLigne = 30;
constexpr int kPlusLongTexte = 200;
constexpr int kPlusPetiteColonne = 10;
const QString WctrlLBdefColW = "60%,*,0,0,0";

enum Colonne { Nom, Texte, ColonneDeLaCase, RangeeDeLaCase };

Case CaseDe(const QTreeWidgetItem& ligne)
{
    return {ligne.text(ColonneDeLaCase).toInt(), ligne.text(RangeeDeLaCase).toInt()};
}

QIcon Vignette(const QImage& face)
{
    const QSize pixels = kVignette * face.devicePixelRatio();
    return QPixmap::fromImage(face.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

WinControle& winControle()
{
    return AuPremierUsage<WinControle>(winMain().controle_, [](WinControle& controle) {
        Dialogue::DesactiverPendant(*controle.ListBoxCartes);
    });
}

WinControle::WinControle()
    : Palette("WinControle", Controle_Title()),
      StaticTextInfos(
          new Etiquette({this, "StaticTextInfos", {}}, Txt_Attente(), {11}, Etiquette::kParagraphe)),
      ListBoxCartes(new Liste({this, "ListBoxCartes", {}}, {11},
                              {kPlusPetiteColonne, Liste::kLeReste, 0, 0, 0}, kHauteurDeLigne)),
      BoutonFermer(
          Bouton({this, "BoutonFermer", {{}, kBouton}}, Btn_Fermer(), [this] { BoutonFermer_Pressed(); })),
      largeurs_(WctrlLBdefColW)
{
    setMinimumSize(kPlusPetite);
    Bulle(*BoutonFermer, Btn_FermWctrl_HT());
    ListBoxCartes->setHeaderLabels(Controle_Liste_TitreColonne().split(u'\t'));
    ListBoxCartes->setHeaderHidden(false);
    ListBoxCartes->setIconSize(kVignette);
    ListBoxCartes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ListBoxCartes, &QTreeWidget::itemDoubleClicked, [this](const QTreeWidgetItem* ligne) {
        platform::guarded([&] { ListBoxCartes_DoublePressed(*ligne); });
    });
    connect(ListBoxCartes->header(), &QHeaderView::sectionResized, this,
            [this](int colonne, int, int largeur) {
                if (colonne == Nom && !enReglage_)
                    largeurs_ = QString::number(largeur) + ",*,0,0,0";
            });
}

void WinControle::Event_Resized()
{
    const QRect dedans = rect().adjusted(kMarge, kMarge, -kMarge, -kMarge);
    StaticTextInfos->setGeometry({dedans.topLeft(), QSize(dedans.width(), kHauteurDesInfos)});
    ListBoxCartes->setGeometry(dedans.adjusted(0, kHauteurDesInfos, 0, -kBouton.height() - kMarge));
    BoutonFermer->move(width() - kMarge - kBouton.width(), height() - kMarge - kBouton.height());
    AppliquerLargeurs();
}

void WinControle::ReglerColonnes(const QString& largeurs)
{
    largeurs_ = Fncts::Entier(largeurs) > 0 ? largeurs : WctrlLBdefColW;
    AppliquerLargeurs();
}

void WinControle::AppliquerLargeurs()
{
    const QScopedValueRollback reglage(enReglage_, true);
    const int place = ListBoxCartes->width();
    const double largeur = PremiereLargeur(largeurs_, place);
    // The divider must stay within the player's reach.
    ListBoxCartes->setColumnWidth(Nom, qRound(std::min<double>(largeur, place - 3 * kPlusPetiteColonne)));
}

void WinControle::Ajouter(Case c, const QString& texte)
{
    const Carte& carte = winMain().plateau[c];
    const QString surUneLigne = texte.left(kPlusLongTexte).simplified();
    ListBoxCartes
        ->Ajouter({carte.NomCarte, surUneLigne, QString::number(c.colonne), QString::number(c.rangee)})
        .setIcon(Nom, Vignette(carte.CarteRecto));
}

void WinControle::Trier()
{
    QList<QTreeWidgetItem*> lignes = ListBoxCartes->invisibleRootItem()->takeChildren();
    std::ranges::stable_sort(lignes, Fncts::VientAvant,
                             [](const QTreeWidgetItem* ligne) { return ligne->text(Nom); });
    ListBoxCartes->addTopLevelItems(lignes);
}

int WinControle::LigneDe(Case c) const
{
    for (int ligne = 0; ligne < ListBoxCartes->NbLignes(); ++ligne)
        if (CaseDe(*ListBoxCartes->topLevelItem(ligne)) == c)
            return ligne;
    return -1;
}

void WinControle::Designer(int premiere, int seconde)
{
    ListBoxCartes->clearSelection();
    ListBoxCartes->Selectionner(premiere, true);
    ListBoxCartes->Selectionner(seconde, true);
    ListBoxCartes->scrollToItem(ListBoxCartes->topLevelItem(seconde));
}

void WinControle::Retirer(int ligne)
{
    // A new deal empties the list before a stopped flip has posted its last rows.
    delete ListBoxCartes->topLevelItem(ligne);
}

void WinControle::ListBoxCartes_DoublePressed(const QTreeWidgetItem& ligne)
{
    winMain().Tricher(CaseDe(ligne));
}

void WinControle::BoutonFermer_Pressed()
{
    if (!Fncts::ToucheOption())
        Afficher(false);
    else if (Fncts::KbAsyncShCutKey())
        ReglerColonnes(WctrlLBdefColW);
    else
        Fncts::RevealEltFinder(app().DossJeuCourant);
}

void WinMain::DeselectionnerLignes(int premiere, int seconde)
{
    winControle().ListBoxCartes->Selectionner(premiere, false);
    winControle().ListBoxCartes->Selectionner(seconde, false);
}

void WinMain::RetirerLignes(int haute, int basse)
{
    winControle().Retirer(haute);
    winControle().Retirer(basse);
}

void WinMain::InformerLeControle(const QString& texte)
{
    winControle().StaticTextInfos->Ecrire(texte);
}

void WinMain::ListerCarte(Case c, const QString& texte)
{
    winControle().Ajouter(c, texte);
}

int WinMain::LigneDeLaCarte(Case c) const
{
    return winControle().LigneDe(c);
}

void WinMain::DesignerLesLignes(int premiere, int seconde)
{
    winControle().Designer(premiere, seconde);
}
