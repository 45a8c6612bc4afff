#include "prefs_window/win_prefs.h"

#include "game/durations.h"
#include "game/win_main.h"
#include "keys_window/win_clavier.h"
#include "platform/appearance.h"
#include "settings/app.h"
#include "settings/sound_choices.h"
#include "support/alerts.h"
#include "support/media.h"
#include "texts/localisation.h"

#include <QGroupBox>
#include <QPainter>
#include <QSlider>

using namespace Localisation;

namespace {

constexpr int kMoinsDePas = 3;
constexpr int kPlusDePas = 40;
constexpr int kPauseCourte = 10;
constexpr int kPauseLongue = 189;
constexpr int kPasDePage = 20;

/// Stands for the board among the dealer's positions.
class PetitPlateau : public QWidget {
    struct Couleurs {
        QRgb fond;
        QRgb bord;
    };
    static constexpr Couleurs kSombre{0x2b2d2e, 0x3f4041};
    static constexpr Couleurs kClair{0xe7e7e7, 0xd7d7d7};
    static constexpr int kRayon = 8;

    void paintEvent(QPaintEvent*) override
    {
        const Couleurs& couleurs = platform::isDarkAppearance() ? kSombre : kClair;
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QColor(couleurs.bord));
        peintre.setBrush(QColor(couleurs.fond));
        peintre.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRayon, kRayon);
    }
};

/// The name of a member of a set of like controls.
QString Membre(const QString& ensemble, int index)
{
    return ensemble + QString::number(index);
}

} // namespace

WinPrefs::WinPrefs()
    : Dialogue("WinPrefs", WinPrefs_Title(), {658, 604}), options_(winMain().options), reglages_(app())
{
    // In the order in which Tab visits them.
    CreerPositions();
    CreerDistributions();
    CreerAnimations();
    CreerSons();
    CreerPauses();
    CreerChoix();
    CreerOptions();
    CreerBoutons();
    setFocus();
}

void WinPrefs::CreerPositions()
{
    Groupe("GroupBox1", {20, 180, 400, 194}, Pref_GrpBox1_Caption());
    new Etiquette({this, "StaticText04", {251, 210, 153, 119}}, Pref_StTxt04_Text(), {11},
                  Etiquette::kParagraphe);
    Creer<PetitPlateau>({this, "Rectangle1", {54, 229, 134, 111}});
    int position = 0;
    for (const int y : {207, 275, 342}) {
        for (const int x : {33, 112, 191}) {
            CaseDeChoix({this, Membre("CheckBoxTas", position), {x, y, 20, 20}}, {}, options_.PosTasCartes,
                        position, Verrou::Positions);
            ++position;
        }
    }
}

void WinPrefs::CreerDistributions()
{
    Groupe("GroupBox2", {20, 14, 400, 155}, Pref_GrpBox2_Caption());
    new Etiquette({this, "StaticText01", {251, 41, 153, 116}}, Pref_StTxt01_Text(), {11},
                  Etiquette::kParagraphe);
    const std::array legendes{Pref_ChBoxDistrib_0_Caption(), Pref_ChBoxDistrib_1_Caption(),
                              Pref_ChBoxDistrib_2_Caption(), Pref_ChBoxDistrib_3_Caption(),
                              Pref_ChBoxDistrib_4_Caption()};
    for (int mode = 0; mode < kNbDistributions; ++mode)
        CaseDeChoix({this, Membre("CheckBoxDistrib", mode), {33, 41 + 24 * mode, 177, 20}}, legendes.at(mode),
                    options_.ModeDistrib, static_cast<Distribution>(mode), Verrou::Distributions);
}

void WinPrefs::CreerAnimations()
{
    Groupe("GroupBox3", {432, 14, 206, 155}, Pref_GrpBox3_Caption());
    CreerReglette(41, {"AnimDistrib", Pref_StTxt03_Text(), kMoinsDePas, kPlusDePas, {"03", "10", "02"}},
                  options_.NbPasAnimDistrib, Verrou::Animations);
    CreerReglette(106, {"AnimCartes", Pref_StTxt09_Text(), kMoinsDePas, kPlusDePas, {"09", "11", "08"}},
                  options_.NbPasAnimCartes, Verrou::Animations);
}

void WinPrefs::CreerSons()
{
    Groupe("GroupBox4", {432, 180, 206, 194}, Pref_GrpBox4_Caption());
    const ParEvenement<QString> titres{{Pref_StTxt05_Text(), Pref_StTxt06_Text(), Pref_StTxt07_Text()}};
    for (const Evenement evenement : kEvenements) {
        const int index = static_cast<int>(evenement);
        new Etiquette({this, Membre("StaticText0", 5 + index), {445, 211 + 44 * index, 180, 14}},
                      titres[evenement], {11});
        QComboBox* popup =
            Popup({this, Membre("PopupSon", index), {445, 228 + 44 * index, 180, 19}}, {}, {12});
        ListSonsDoss(*popup, evenement);
        Verrouiller(popup, Verrou::Sons);
        connect(popup, &QComboBox::activated,
                [this, popup, evenement] { PopupSon_SelectionChanged(*popup, evenement); });
    }

    new Etiquette({this, "StaticTextVol", {445, 342, 70, 20}}, Pref_StTxtVol());
    QSlider* SliderVol =
        Curseur({this, "SliderVol", {519, 342, 106, 23}}, 0, kVolumeMax, reglages_.VolSon, Verrou::Volume);
    const auto afficher = [SliderVol](int volume) { SliderVol->setToolTip(QString::number(volume)); };
    afficher(SliderVol->value());
    connect(SliderVol, &QSlider::valueChanged, afficher);
}

void WinPrefs::CreerPauses()
{
    Groupe("GroupBox5", {432, 385, 206, 137}, Pref_GrpBox5_Caption(), {});
    CreerReglette(412,
                  {"PausePairTrouv", Pref_StTxt06_Text(), kPauseCourte, kPauseLongue, {"16", "13", "14"}},
                  options_.PausePairTrouv, Verrou::Pauses);
    CreerReglette(462,
                  {"PausePairNonTv", Pref_StTxt07_Text(), kPauseCourte, kPauseLongue, {"17", "18", "19"}},
                  options_.PausePairNonTv, Verrou::Pauses);
}

void WinPrefs::CreerChoix()
{
    new Etiquette({this, "LabelAffWinPaire", {20, 385, 306, 20}}, Pref_LabelAffWinPaire(), {11},
                  Qt::AlignRight);
    QComboBox* notes =
        Popup({this, "PopupAffWinPaire", {330, 385, 90, 20}}, PopupMenuAffWinPaire().split(u'\n'), {12});
    notes->setCurrentIndex(static_cast<int>(reglages_.AffWinPaire));
    Verrouiller(notes, Verrou::Notes);
    connect(notes, &QComboBox::currentIndexChanged,
            [this](int ligne) { reglages_.AffWinPaire = static_cast<AffichageNotes>(ligne); });

    QStringList tailles;
    for (int taille = kPlusPetitTexte; taille <= kPlusGrandTexte; ++taille)
        tailles.append(QString::number(taille));
    new Etiquette({this, "StaticText15", {20, 409, 306, 20}}, Pref_StTextTtextCarte(), {11}, Qt::AlignRight);
    QComboBox* texte = Popup({this, "PopupTailleTextCartes", {330, 408, 60, 20}}, tailles, {12});
    texte->setCurrentIndex(options_.DefTailleTextCartes - kPlusPetitTexte);
    Verrouiller(texte, Verrou::TailleTexte);
    connect(texte, &QComboBox::currentIndexChanged,
            [this](int ligne) { options_.DefTailleTextCartes = kPlusPetitTexte + ligne; });
}

void WinPrefs::CreerOptions()
{
    QCheckBox* jeu = Option({this, "CheckBoxChJeuDem", {20, 433, 400, 20}}, Pref_ChBoxChJeuDem(),
                            options_.ChJeuDemar, Verrou::Demarrage);
    Bulle(*jeu, Pref_ChBoxChJeuDemHT());
    QCheckBox* collections = Option({this, "CheckBoxGroupDem", {33, 457, 387, 20}}, Pref_ChBoxGroupDem(),
                                    options_.GroupDemar, Verrou::Demarrage);
    collections->setEnabled(jeu->isEnabled() && jeu->isChecked());
    connect(jeu, &QCheckBox::toggled, collections, &QWidget::setEnabled);

    Bulle(*Option({this, "CheckBoxDistribAuto", {20, 481, 400, 20}}, Pref_ChBoxDistribAuto(),
                  options_.DistribAuto, Verrou::Demarrage),
          Pref_ChBoxDistribAutoHT());
    Bulle(*Option({this, "CheckBoxDistribRecto", {20, 505, 400, 20}}, Pref_ChBoxDistribRecto(),
                  options_.DistribRecto, Verrou::Demarrage),
          Pref_ChBoxDistribRectoHT());
    Option({this, "CheckBoxIgnrGrpDef", {20, 529, 400, 20}}, Pref_ChBoxIgnrGrpDef(), reglages_.IgnrGrpDef,
           Verrou::CollectionIntegree);
    Option({this, "CheckBoxAutoUpdt", {20, 553, 400, 20}}, Pref_ChBoxAutoUpdt(), reglages_.AutoCheckUpdt,
           Verrou::MiseAJour);
}

void WinPrefs::CreerBoutons()
{
    const auto clavier = [this] { WinClavier(*this, reglages_.CharTouches).ShowModal(); };
    Verrouiller(Bouton({this, "PushButtClavier", {432, 529, 206, 20}}, Btn_Clavier(), clavier, {11}),
                Verrou::Clavier);
    auto* annuler =
        Bouton({this, "PushButtAnnuler", {462, 564, 95, 20}}, Btn_Annuler(), [this] { Terminer(false); });
    auto* ok = Bouton({this, "PushButtOk", {569, 565, 69, 20}}, Btn_Ok(), [this] { PushButtOk_Pressed(); });
    DefinirBoutons(ok, annuler);
}

void WinPrefs::Groupe(const QString& nom, const QRect& cadre, const QString& titre, Police police)
{
    auto* groupe = Creer<QGroupBox>({this, nom, cadre});
    groupe->setTitle(titre);
    AjusterPolice(*groupe, titre, cadre.width(), police);
}

void WinPrefs::CreerReglette(int haut, const Reglette& reglette, int& valeur, Verrou verrou)
{
    new Etiquette({this, "StaticText" + reglette.etiquettes[0], {445, haut, 180, 14}}, reglette.titre, {11});
    new Etiquette({this, "StaticText" + reglette.etiquettes[1], {445, haut + 16, 70, 14}}, Pref_StTxtRapid(),
                  {10});
    new Etiquette({this, "StaticText" + reglette.etiquettes[2], {555, haut + 16, 70, 14}}, Pref_StTxtLent(),
                  {10}, Qt::AlignRight);
    auto* nombre = new Etiquette({this, "StaticText" + reglette.nom, {521, haut + 12, 30, 20}}, {}, {},
                                 Qt::AlignHCenter);
    QSlider* curseur = Curseur({this, "Slider" + reglette.nom, {445, haut + 28, 180, 23}}, reglette.min,
                               reglette.max, valeur, verrou);

    const auto afficher = [nombre](int position) {
        nombre->Ecrire(QString::number(position).rightJustified(3, u'0'));
    };
    afficher(curseur->value());
    connect(curseur, &QSlider::valueChanged, afficher);
}

QSlider* WinPrefs::Curseur(const Place& place, int min, int max, int& valeur, Verrou verrou)
{
    auto* curseur = Creer<QSlider>(place);
    curseur->setOrientation(Qt::Horizontal);
    curseur->setRange(min, max);
    curseur->setPageStep(kPasDePage);
    curseur->setValue(valeur);
    Verrouiller(curseur, verrou);
    if (curseur->isEnabled())
        valeur = curseur->value();
    connect(curseur, &QSlider::valueChanged, [&valeur](int position) { valeur = position; });
    return curseur;
}

QCheckBox* WinPrefs::Option(const Place& place, const QString& legende, bool& valeur, Verrou verrou)
{
    QCheckBox* coche = CaseACocher(place, legende, {11});
    coche->setChecked(valeur);
    Verrouiller(coche, verrou);
    connect(coche, &QCheckBox::toggled, [&valeur](bool cochee) { valeur = cochee; });
    return coche;
}

template <class T>
void WinPrefs::CaseDeChoix(const Place& place, const QString& legende, QList<T>& choix, T valeur,
                           Verrou verrou)
{
    QCheckBox* coche = CaseACocher(place, legende, {11});
    coche->setChecked(choix.contains(valeur));
    Verrouiller(coche, verrou);
    connect(coche, &QCheckBox::clicked, [coche, &choix, valeur](bool cochee) {
        if (cochee) {
            choix.append(valeur);
        } else if (choix.size() > 1) {
            choix.removeAll(valeur);
        } else {
            Fncts::BeepNbT();
            coche->setChecked(true);
        }
    });
}

void WinPrefs::Verrouiller(QWidget* controle, Verrou verrou) const
{
    controle->setEnabled(!app().VerrouPref[verrou]);
}

/// Each row carries the sound choice that it stands for.
void WinPrefs::ListSonsDoss(QComboBox& popup, Evenement evenement) const
{
    popup.addItem(Txt_ParDefaut(), QString());
    for (const QString& nom : NomsDesSons(app().RetDossPlx(DossPlx::SonsRsc)))
        popup.addItem(u':' + nom, kSonsRsc + nom);
    for (const QString& nom : NomsDesSons(app().RetDossPlx(DossPlx::SonsSup)))
        popup.addItem(nom, kSonsSup + nom);
    popup.setCurrentIndex(
        std::max(0, popup.findData(options_.SonPath[evenement], Qt::UserRole, Qt::MatchFixedString)));
}

void WinPrefs::PopupSon_SelectionChanged(QComboBox& popup, Evenement evenement)
{
    ArreterApercu();
    apercu_ = app().OuvrirSon(popup.currentData().toString());
    if (!apercu_ && popup.currentIndex() > 0) {
        Fncts::BeepNbT();
        popup.setCurrentIndex(0);
        Fncts::Pause(Durees::kAvantSonDeSecours);
    }
    options_.SonPath[evenement] = popup.currentData().toString();
    if (!apercu_)
        apercu_ = SonParDefaut(evenement)->clone();
    apercu_->setVolume(reglages_.VolSon);
    Fncts::PlayT(apercu_);
}

void WinPrefs::ArreterApercu()
{
    if (apercu_)
        apercu_->stop();
}

void WinPrefs::PushButtOk_Pressed()
{
    // Whole: what other windows change while this one is open is in Souvenirs, out of its reach.
    static_cast<Reglages&>(app()) = reglages_;
    winMain().options = options_;
    winMain().AfficherTouches();
    for (const Evenement evenement : kEvenements)
        app().PrefSon(evenement);
    app().DefVolSon();
    Terminer(true);
}
