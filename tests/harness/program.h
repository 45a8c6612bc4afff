#pragma once

#include "game/win_main.h"
#include "harness/desktop.h"
#include "settings/app.h"
#include "texts/localisation.h"

#include <QAbstractButton>

/// The cells of the pairs that are still on the board, each in the order that finds it.
std::vector<std::pair<Case, Case>> pairsLeft();
/// Nothing is loading, dealing, turning or waiting to be ranked, and no dialog is up.
bool isIdle();

/// A test of the whole program, which it drives as a player would.
class Program : public Desktop {
protected:
    void TearDown() override;

    FileItem dataFolder() const { return home.folder("data/org.pairlume.Pairlume Datas"); }
    FileItem prefsFile() const { return dataFolder().child("Pairlume Prefs.txt"); }
    /// Each setting is "key=value".
    void writePrefs(const QStringList& settings) const;
    QString storedPref(const QString& key) const;
    /// The setting that makes "PairlumeSupp" in the home folder the supplementary folder.
    QString withSupplement() const;
    /// Gives the program an "ImpRsc" that the test may damage, in "app".
    void useOwnResources() const;

    /// Each runs until the program is idle or asks something.
    void start();
    void start(const QStringList& settings);
    /// Does `meanwhile` once the main window has opened, before the first deck has loaded.
    void startWith(const std::function<void()>& meanwhile);
    void settle();
    void quit();
    void restart();

    // These return at once.
    void click(Case cell);
    void click(QPoint point);
    void type(Qt::Key key, const QString& text = {}, QWidget* window = nullptr);
    QAction& item(const QString& name) const;
    void choose(const QString& name);
    void chooseDeck(const QString& name);
    /// True when the board took it.
    bool drop(const QList<FileItem>& items);

    // These settle.
    void command(const QString& name);
    void turn(Case cell);
    void findPair();
    void findAllPairs();
    /// Drops a deck on the board and accepts the new game.
    void load(const FileItem& deck);
    void press(const QString& button, QWidget* window = nullptr);
    void answer(const QString& caption);
    /// Answers a file chooser; no item cancels it.
    void pick(const FileItem& item);
    void enterName(const QString& name, const QString& button = "BoutonNon");

    /// The name of the modal window in front; empty when there is none.
    QString dialog() const;
    /// The text of the message box in front; empty when there is none.
    QString message() const;
    /// A control of `window`, or of the modal window in front.
    template <class Control = QWidget>
    Control& control(const QString& name, QWidget* window = nullptr) const
    {
        window = window ? window : loop.modal();
        auto* found = window ? window->findChild<Control*>(name) : nullptr;
        if (!found)
            throw std::runtime_error("No control " + name.toStdString());
        return *found;
    }
    QImage board() const;
    int cardsOnBoard() const;
    void dismissDialogs();

private:
    std::unique_ptr<App> app_;
};
