#include "app/menu_bar.h"

#include "companions/win_controle.h"
#include "game/win_main.h"
#include "platform/failure.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/text.h"
#include "texts/localisation.h"

#include <QKeyEvent>

using namespace Localisation;
using Fncts::DrapMenu;

namespace {

bool PreferencesOuvertes()
{
    return DrapMenu && !app().VerrouPref[Verrou::Tout];
}

/// Text is only edited in modal dialogs, whose fields take these keys by themselves. The item just names
/// them, which leaves Ctrl+A to the animation on the board.
void Rappeler(QMenu* menu, const QString& nom, const QString& texte, const QString& touches)
{
    QAction* article =
        menu->addAction(texte + u'\t' + QKeySequence(touches).toString(QKeySequence::NativeText));
    article->setObjectName(nom);
    article->setEnabled(false);
}

/// Escape closes a menu as a click beside it does. Qt would leave the bar waiting for arrow keys and holding
/// the keyboard, so that the game's next Escape or Space would go to the bar.
class FermerParEchap : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* menu, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        static_cast<QMenu*>(menu)->hide();
        return true;
    }
};

} // namespace

MenuBar1::MenuBar1()
{
    CreerFichier();
    CreerEdition();
    CreerOptions();
    CreerAide();
}

void MenuBar1::Actualiser()
{
    for (const auto& regle : regles_)
        regle();
}

void MenuBar1::CreerFichier()
{
    QMenu* menu = Menu("FichMenu", Menu_Fichier());
    Ajouter(menu, {"FichierNouvellePartie",
                   Menu_FichierNouvellePartie(),
                   &App::FichierNouvellePartie_Action,
                   {"Ctrl+N"}});
    QMenu* jeux = SousMenu(menu, "FichierChargerJeu", Menu_FichierChargerJeu());
    connect(jeux, &QMenu::aboutToShow, [this, jeux] { RemplirJeux(jeux); });
    Ajouter(menu, {"FichierChargerAutreJeu",
                   Menu_FichierChargerAutreJeu(),
                   &App::FichierChargerAutreJeu_Action,
                   {"Ctrl+O"}});
    Ajouter(menu, {"FichierChoixGrp", Menu_FichierChoixGrp(), &App::FichierChoixGrp_Action, {"Ctrl+J"}});
    menu->addSeparator();
    Ajouter(menu, {"FichierChoiPlxSupp", Menu_FichierChoiPlxSupp(), &App::FichierChoiPlxSupp_Action});
    Ajouter(menu,
            {"FichierTeleChargerJeu", Menu_FichierTeleChargerJeu(), &App::FichierTeleChargerJeu_Action});
    Ajouter(menu, {.nom = "FichierImportJeuCour",
                   .texte = Menu_FichierImportJeuCour(),
                   .action = &App::FichierImportJeuCour_Action,
                   .active = [] { return DrapMenu && winMain().donne.DpJeuOkAimp; }});
    Ajouter(menu, {"FichierLancePlxCrt", Menu_FichLaPlxCrt(), &App::FichierLancePlxCrt_Action});
    menu->addSeparator();
    Ajouter(menu, {"FichierQuitter", "Quit", &App::Quitter, {"Ctrl+Q"}, [] { return true; }});
}

void MenuBar1::CreerEdition()
{
    QMenu* menu = Menu("EditMenu", Menu_Edit());
    Rappeler(menu, "EditUndo", "&Undo", "Ctrl+Z");
    menu->addSeparator();
    Rappeler(menu, "EditCut", Menu_EditCut(), "Ctrl+X");
    Rappeler(menu, "EditCopy", Menu_EditCopy(), "Ctrl+C");
    Rappeler(menu, "EditPaste", Menu_EditPaste(), "Ctrl+V");
    Rappeler(menu, "EditClear", Menu_EditClear(), {});
    Rappeler(menu, "EditSelectAll", Menu_EditSelectAll(), "Ctrl+A");
    menu->addSeparator();
    Ajouter(menu,
            {"ApplePrefs", Menu_Preferences(), &App::ApplePrefs_Action, {"Ctrl+,"}, PreferencesOuvertes});
}

void MenuBar1::CreerOptions()
{
    QMenu* menu = Menu("OptionsMenu", Menu_Options());
    const auto bascule = [&](const QString& nom, const QString& texte, const QString& touches, Action action,
                             Question cochee) {
        Ajouter(menu, {nom, texte, std::move(action), touches, {}, std::move(cochee)});
    };
    bascule("OptionsPause", Menu_OptionsPause(), "Ctrl+P", &App::OptionsPause_Action,
            [] { return winMain().activite.DrapPaused; });
    bascule("OptionsVoirTouches", Menu_OptionsVoirTouches(), "Ctrl+K", &App::OptionsVoirTouches_Action,
            [] { return winMain().options.VoirTouches; });
    bascule("OptionsAnimations", Menu_OptionsAnimations(), "Ctrl+A", &App::OptionsAnimations_Action,
            [] { return winMain().options.Animations; });
    bascule("OptionsSon", Menu_OptionsSon(), "Ctrl+S", &App::OptionsSon_Action,
            [] { return winMain().options.SonOn; });
    menu->addSeparator();

    QMenu* nombres = SousMenu(menu, "OptionsNbCartes", Menu_OptionsDistribuer());
    for (int index = 0; index < std::ssize(kNombresDeCartes); ++index)
        Ajouter(nombres, {.nom = "OptSmNbC" + QString::number(index),
                          .texte = TextesDesNombres().at(index),
                          .action = [index](App& application) { application.OptSmNbC_Action(index); },
                          .cochee = [index] { return RangDuNombre(winMain().options.NbCartes) == index; }});
    menu->addSeparator();

    // The palettes can be shown and hidden during a board change too.
    const auto palette = [&](const QString& nom, const QString& texte, const QString& touches,
                             const Action& action, auto fenetre) {
        Ajouter(menu, {nom, texte, action, touches,
                       [fenetre] { return fenetre().BoutonFermer->isEnabled() && !Fncts::DrapDiagBox; },
                       [fenetre] { return fenetre().Cochee; }});
    };
    palette("FenetreControle", Menu_OptionsControle(), "Ctrl+1", &App::FenetreControle_Action, winControle);
    palette("FenetreScores", Menu_OptionsScores(), "Ctrl+2", &App::FenetreScores_Action, winScores);
}

void MenuBar1::CreerAide()
{
    QMenu* menu = Menu("AideMenu", Menu_Aide());
    Ajouter(menu, {"AideAide", Menu_AideAide(), &App::AideAide_Action, {"Ctrl+?"}});
    Ajouter(menu, {"AidePerso", Menu_AidePerso(), &App::AidePerso_Action});
    Ajouter(menu, {"AideVerrPref", Menu_AideVerrPref(), &App::AideVerrPref_Action, {}, PreferencesOuvertes});
    menu->addSeparator();
    Ajouter(menu, {"AppleAPropos", Menu_AppleApropos1(), &App::AppleAPropos_Action});
    QAction* jeu = Ajouter(menu, {"AppleAPropJeu", {}, &App::AppleAPropJeu_Action, {"Ctrl+I"}});
    regles_.emplace_back([jeu] { jeu->setText(Fncts::MenuLabEt(winMain().TexteAPropJeu)); });
    menu->addSeparator();
    Ajouter(menu, {"AppleVMaJ", Menu_AppleVMaJ(), &App::AppleVMaJ_Action});
}

QMenu* MenuBar1::Menu(const QString& nom, const QString& titre)
{
    QMenu* menu = addMenu(titre);
    menu->setObjectName(nom);
    menu->installEventFilter(new FermerParEchap(menu));
    connect(menu, &QMenu::aboutToShow, [] { app().Event_MenuBarSelected(); });
    return menu;
}

QMenu* MenuBar1::SousMenu(QMenu* menu, const QString& nom, const QString& titre)
{
    QMenu* sousMenu = menu->addMenu(titre);
    sousMenu->setObjectName(nom);
    regles_.emplace_back([sousMenu] { sousMenu->setEnabled(DrapMenu); });
    return sousMenu;
}

QAction* MenuBar1::Ajouter(QMenu* menu, Commande commande)
{
    if (!commande.active)
        commande.active = [] { return DrapMenu; };
    QAction* article = menu->addAction(commande.texte);
    article->setObjectName(commande.nom);
    article->setShortcut(commande.raccourci);
    article->setShortcutContext(Qt::ApplicationShortcut);
    article->setAutoRepeat(false);
    article->setCheckable(bool(commande.cochee));
    regles_.emplace_back([article, commande] {
        article->setEnabled(commande.active());
        article->setChecked(commande.cochee && commande.cochee());
    });
    // Asked again, since the game goes on while a menu is open.
    connect(article, &QAction::triggered, [commande] {
        if (commande.active())
            platform::guarded([&] { commande.action(app()); });
    });
    return article;
}

void MenuBar1::RemplirJeux(QMenu* menu)
{
    const MenuJeux& jeux = app().FichSmJeu;
    menu->clear();
    for (int index = 0; index < jeux.Lignes().size(); ++index) {
        const QString& nom = jeux.Lignes()[index];
        QAction* article = menu->addAction(Fncts::MenuLabEt(nom));
        article->setSeparator(nom.isEmpty());
        // The others would each show an empty box, as if several could be ticked.
        article->setCheckable(index == jeux.Cochee());
        article->setChecked(true);
        connect(article, &QAction::triggered, this, [index] {
            if (DrapMenu)
                platform::guarded([index] { app().FichSmJeu_Action(index); });
        });
    }
}

void App::EnableMenuBoutons()
{
    const bool peutFermer = DrapMenu || winMain().activite.PlatEnCours;
    winScores().BoutonReset->setEnabled(DrapMenu);
    winScores().BoutonFermer->setEnabled(peutFermer);
    winControle().BoutonFermer->setEnabled(peutFermer);
    Event_MenuBarSelected(); // For a menu that is open just now.
}
