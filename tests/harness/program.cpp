#include "harness/program.h"

#include "cards/deck_format.h"
#include "platform/places.h"
#include "support/colon_paths.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

std::vector<std::pair<Case, Case>> pairsLeft()
{
    const Plateau& board = winMain().plateau;
    std::vector<std::pair<Case, Case>> pairs;
    for (const Case first : kCases)
        for (const Case second : kCases)
            if (!board[first].CaseVide && !board[second].CaseVide &&
                Racine(board[first].NomCarte).compare(Racine(board[second].NomCarte), Qt::CaseInsensitive) ==
                    0 &&
                board[first].NomCarte.back().toUpper() < board[second].NomCarte.back().toUpper())
                pairs.emplace_back(first, second);
    return pairs;
}

bool isIdle()
{
    return Fncts::DrapMenu && !winMain().activite.InvEnCours && !winMain().activite.AClasser;
}

void Program::TearDown()
{
    dismissDialogs();
    app_.reset();
}

void Program::dismissDialogs()
{
    for (int attempt = 0; app_ && loop.modal() && attempt < 100; ++attempt) {
        QWidget* window = loop.modal();
        if (auto* name = window->findChild<QLineEdit*>("Txt_F_Nom"))
            name->setText("Somebody");
        loop.act([window] { QTest::keyClick(window, Qt::Key_Escape); });
        if (loop.modal() == window)
            loop.act([window] { QTest::keyClick(window, Qt::Key_Return); });
        settle();
    }
}

void Program::writePrefs(const QStringList& settings) const
{
    QString text = "VersionPrefs :@: Prefs v.1.8\n";
    for (const QString& setting : settings)
        text += setting.section('=', 0, 0) + " :@: " + setting.section('=', 1) + '\n';
    prefsFile().write(text.toUtf8());
}

QString Program::storedPref(const QString& key) const
{
    return QString(contentOf(prefsFile())).section('\n' + key + " :@: ", 1).section('\n', 0, 0);
}

QString Program::withSupplement() const
{
    home.folder("PairlumeSupp/CardsGames");
    return "Dossier Plx=" + Fncts::AbsPath_f(home.at("PairlumeSupp"));
}

void Program::useOwnResources() const
{
    home.textDeck("app/ImpRsc/CardsGames/Classic");
    home.folder("app/ImpRsc/Sons");
    home.folder("app/ImpRsc/ReadMe");
    platform::setProgramFolder(home.at("app"));
}

void Program::start()
{
    startWith([] {});
}

void Program::start(const QStringList& settings)
{
    writePrefs(settings);
    start();
}

void Program::startWith(const std::function<void()>& meanwhile)
{
    app_.reset();
    loop.hasQuit = false;
    app_ = std::make_unique<App>();
    loop.act([this] { app_->Event_Opening(); });
    meanwhile();
    settle();
}

void Program::settle()
{
    ASSERT_TRUE(loop.runUntil([this] { return isIdle() || loop.modal() || loop.hasQuit; }, 30min));
}

void Program::quit()
{
    choose("FichierQuitter");
    ASSERT_TRUE(loop.runUntil([this] { return loop.hasQuit; }, 5s));
}

void Program::restart()
{
    quit();
    start();
}

void Program::click(Case cell)
{
    click(cell.Cadre().center());
}

void Program::click(QPoint point)
{
    // Through the window, so that a modal dialog keeps the click from the board.
    const QPoint inWindow = point + control("CanvPlat", &winMain()).pos();
    loop.act([=] { QTest::mouseClick(winMain().windowHandle(), Qt::LeftButton, {}, inWindow); });
}

void Program::type(Qt::Key key, const QString& text, QWidget* window)
{
    if (!window)
        window = loop.modal() ? loop.modal() : &winMain();
    loop.act([=] {
        QKeyEvent press(QEvent::KeyPress, key, {}, text);
        QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &press);
    });
}

QAction& Program::item(const QString& name) const
{
    app().Event_MenuBarSelected();
    return control<QAction>(name, &winMain());
}

void Program::choose(const QString& name)
{
    loop.act([=, this] { item(name).trigger(); });
}

void Program::chooseDeck(const QString& name)
{
    auto& menu = control<QMenu>("FichierChargerJeu", &winMain());
    Q_EMIT menu.aboutToShow();
    for (QAction* deck : menu.actions())
        if (deck->text() == name)
            return loop.act([deck] { deck->trigger(); });
    ADD_FAILURE() << "No deck " << name.toStdString();
}

bool Program::drop(const QList<FileItem>& items)
{
    QList<QUrl> urls;
    for (const FileItem& item : items)
        urls.append(QUrl(item.url()));
    QMimeData data;
    data.setUrls(urls);
    QWidget& canvas = control("CanvPlat", &winMain());
    QDragEnterEvent enter({400, 300}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::ShiftModifier);
    QApplication::sendEvent(&canvas, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent release({400, 300}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&canvas, &release);
    EXPECT_EQ(release.dropAction(), Qt::CopyAction);
    loop.runFor(1ms);
    return true;
}

void Program::command(const QString& name)
{
    choose(name);
    settle();
}

void Program::turn(Case cell)
{
    click(cell);
    settle();
}

void Program::findPair()
{
    const auto [first, second] = pairsLeft().at(0);
    turn(first);
    turn(second);
}

void Program::findAllPairs()
{
    for (auto left = pairsLeft().size(); left > 0; --left) {
        ASSERT_EQ(dialog(), "");
        findPair();
    }
}

void Program::load(const FileItem& deck)
{
    ASSERT_TRUE(drop({deck}));
    press("BoutonOui");
}

void Program::press(const QString& button, QWidget* window)
{
    loop.act([found = &control<QAbstractButton>(button, window)] { found->click(); });
    settle();
}

void Program::answer(const QString& caption)
{
    const auto* box = qobject_cast<QMessageBox*>(loop.modal());
    ASSERT_TRUE(box) << "No message to answer with " << caption.toStdString();
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == caption) {
            loop.act([button] { button->click(); });
            return settle();
        }
    }
    ADD_FAILURE() << "No button " << caption.toStdString() << " under " << box->text().toStdString();
}

void Program::pick(const FileItem& item)
{
    auto* chooser = qobject_cast<QFileDialog*>(loop.modal());
    ASSERT_TRUE(chooser);
    auto& field = control<QLineEdit>("fileNameEdit");
    // Unless the field has the focus, the chooser would cut the path down to its last name.
    field.blockSignals(true);
    field.setText(item.path());
    loop.act([=] { item ? static_cast<QDialog*>(chooser)->accept() : chooser->reject(); });
    settle();
}

void Program::enterName(const QString& name, const QString& button)
{
    control<QLineEdit>("Txt_F_Nom").setText(name);
    press(button);
}

QString Program::dialog() const
{
    if (!loop.modal())
        return {};
    return message().isEmpty() ? loop.modal()->objectName() : "message: " + message();
}

QString Program::message() const
{
    const auto* box = qobject_cast<QMessageBox*>(loop.modal());
    return box ? box->text() : QString();
}

QImage Program::board() const
{
    return control("CanvPlat", &winMain()).grab().toImage();
}

int Program::cardsOnBoard() const
{
    return static_cast<int>(
        std::ranges::count_if(kCases, [](Case cell) { return !winMain().plateau[cell].CaseVide; }));
}
