#include "game/win_main.h"

#include "game/canvas.h"
#include "game/placement.h"
#include "platform/desktop.h"
#include "scores/win_chrono.h"
#include "settings/app.h"
#include "settings/key_layouts.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/media.h"
#include "support/system.h"
#include "support/text.h"

#include <QEvent>
#include <QMenuBar>

using namespace Fncts;
using namespace Localisation;

namespace {

bool Refuser(const QString& raison, const QString& suite)
{
    Signaler({.texte = Paragraphes(raison, suite), .action = Btn_Quit(), .icone = Icone::Stop});
    return false;
}

} // namespace

WinMain& winMain()
{
    return static_cast<WinMain&>(FenetrePrincipale::Instance());
}

WinMain::WinMain(QMenuBar* menus)
    : FenetrePrincipale(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint, {}),
      Partie(*this, app().EcrFdpi), TexteAPropJeu(Apropos2_Title()), CanvPlat(new Canevas(*this)),
      TimerClasser([this] { ClasserDesQuePossible(); })
{
    menus->setParent(this);
    menus->setGeometry(0, 0, kTaillePlateau.width(), menus->sizeHint().height());
    CanvPlat->setGeometry({QPoint(0, menus->height()), kTaillePlateau});
    setFixedSize(kTaillePlateau + QSize(0, menus->height()));
    // The keys come here. The menu bar, which takes them while the player goes through the menus by
    // keyboard, gives them back to the widget that had them.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

WinMain::~WinMain() = default;

void WinMain::Event_Opening()
{
    DrapMenu = false;
    app().DateDuJour = QDateTime::currentDateTime();
    app().CharTouches = InitCharTouches();
    if (Preparer())
        FinWMopen(KbAsyncShCutKey() != options.ChJeuDemar);
    else
        Abandonner();
}

/// False when the program cannot run, which the player has then been told.
bool WinMain::Preparer()
{
    if (!EcranSuffit(platform::mainScreen()))
        return Refuser(Txt_ResolMini(), Txt_ApplicVaQuitter());
    if (!DefDossAppDataPref())
        return Refuser("Error ! Please contact the authors.", "Impossible to create the Preferences folder.");
    DrapPrefs = app().PrefsCharger();
    // What an import cut short left beside the decks.
    RetirerLesRestes(app().RetDossPlx(DossPlx::JeuxSup));
    app().AppliquerVerrous();
    options.NbCartes = NombrePermis(options.NbCartes);
    app().DefVolSon();
    return app().ChargerMenuJeu(false);
}

void WinMain::Abandonner()
{
    TypWMopen = Demarrage::Termine;
    DrapMenu = true;
    DossierPref = {};
    Fermer();
}

void WinMain::Retablir()
{
    if (ThreadAffInvCarte.state() == platform::Thread::State::NotRunning)
        activite.InvEnCours = false;
    const bool auTravail = ThreadChgPlateau.state() != platform::Thread::State::NotRunning ||
                           ThreadAffPlateau.state() != platform::Thread::State::NotRunning;
    const bool interrompu = activite.PlatEnCours || TypWMopen != Demarrage::Termine;
    if (interrompu && !auTravail) {
        RendreLaMain();
        Show();
    }
}

void WinMain::Fermer()
{
    Event_CancelClosing(false);
}

void WinMain::FermerBientot()
{
    app().QuitterBientot();
}

bool WinMain::QuitteDeja() const
{
    return app().DrapOkQuit;
}

// The quit sequence lets the window close once the program has saved.
bool WinMain::Event_CancelClosing(bool appQuitting)
{
    if (QuitteDeja())
        return false;
    if (appQuitting)
        FermerBientot();
    else
        app().QuitterMaintenant();
    return true;
}

void WinMain::Immobiliser()
{
    DrapMenu = false;
    activite.InitDistrib = false;
    activite.DrapStart = false;
    ArreterRetournement();
}

void WinMain::moveEvent(QMoveEvent*)
{
    if (AinitProg)
        winChrono().Suivre();
}

void WinMain::changeEvent(QEvent* event)
{
    // The board has one size. Some window managers offer full screen to every normal window whatever
    // its size hints say, so a zoom or a full screen that they grant is taken back at once.
    constexpr Qt::WindowStates kAgrandie = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && windowState() & kAgrandie)
        setWindowState(windowState() & ~kAgrandie);
    Fenetre::changeEvent(event);
}

void WinMain::Titrer(const QString& suite)
{
    // Qt reads "[*]" as the place of a document's "modified" mark, unless it is doubled.
    setWindowTitle("Pairlume  - " + QString(suite).replace("[*]", "[*][*]"));
}

void WinMain::Rafraichir()
{
    CanvPlat->Rafraichir(tapis.PrendreModifie());
}
