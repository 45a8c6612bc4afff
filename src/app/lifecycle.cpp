#include "app/menu_bar.h"
#include "app/quit.h"
#include "app/update_check.h"
#include "build_config.h"
#include "game/win_main.h"
#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/session_end.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/interlocutor.h"
#include "support/media.h"
#include "support/state.h"
#include "texts/localisation.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

App* instance = nullptr;

const QStringList kPolicesDesScores{
    "Menlo",   "Consolas",    "Monaco",    "Lucida Console", "Lucida Sans Typewriter",
    "Courier", "Andale Mono", "Noto Mono", "Liberation Mono"};

} // namespace

const QString App::Version = build::kVersion;
const QString App::Copyright = "© 2026 Pairlume";

App& app()
{
    return *instance;
}

App::App() : miseAJour_(std::make_unique<VerifMaJ>())
{
    instance = this;
    // An application that came before, in the same process, leaves no trace in the next one.
    Fncts::RepartirDeZero();
    EcrFdpi = std::clamp(qRound(qApp->devicePixelRatio()), 1, platform::Picture::kLargestScale);
    Fncts::PlxFondDef().prepare(EcrFdpi);
    qApp->installEventFilter(this);
    platform::setFailureReporter([](const QString& quoi) { Fncts::Alerte(Fncts::TexteAlerte(quoi)); });
    Fncts::ParlerA(Fncts::Joueur());
    finDeSession_ = std::make_unique<platform::SessionEnd>([this] { FinDeSession(); });
}

App::~App()
{
    finDeSession_.reset();
    qApp->removeEventFilter(this);
    sortie_.reset();
    fenetre_.reset();
    instance = nullptr;
}

void App::Event_Opening()
{
    const bool ouverte = platform::guarded([this] {
        FontScores = platform::firstInstalledFont(kPolicesDesScores);
        menus_ = new MenuBar1;
        fenetre_ = std::make_unique<WinMain>(menus_);
        sortie_ = std::make_unique<Sortie>(*fenetre_);
        fenetre_->Event_Opening();
        if (!DrapOkQuit && AutoCheckUpdt && EstUnAutreJour(DateDuJour, DateDerLaunch))
            miseAJour_->VerifierEnSilence();
    });
    if (!ouverte)
        platform::eventLoop().quit();
}

void App::Event_MenuBarSelected()
{
    if (menus_)
        menus_->Actualiser();
}

void App::Quitter()
{
    sortie_->Quitter();
}

void App::QuitterBientot()
{
    sortie_->Demander();
}

void App::QuitterMaintenant()
{
    sortie_->DemanderMaintenant();
}

void App::FinDeSession()
{
    // Before the main window is made there is nothing to save.
    if (sortie_)
        sortie_->FinDeSession();
    else
        platform::eventLoop().quit();
}

bool App::eventFilter(QObject*, QEvent* event)
{
    // This comes just before a key is matched against the shortcuts, which only enabled items have.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ControlModifier))
        Event_MenuBarSelected();
    return false;
}
