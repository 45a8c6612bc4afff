#pragma once

#include <QWidget>

#include <vector>

class QKeyEvent;
class QLabel;

/// What every window of the program shares: its cover, its activation, its nudges and its close request.
/// Places and sizes are those of the content, so that they mean the same before and after it has a frame.
class Fenetre : public QWidget {
public:
    ~Fenetre() override;

    /// Every window that exists, shown or not, oldest first.
    static const std::vector<Fenetre*>& Ouvertes();
    /// Tells every window that the application is quitting. False when one of them refuses.
    static bool ToutesAcceptentDeQuitter();

    /// Shows the window in front of the others.
    virtual void Show();
    void Placer(QPoint coin) { setGeometry({coin, size()}); }
    /// Spreads or removes the label that takes the clicks while another window shows a sheet.
    void Couvrir(bool couverte);

protected:
    Fenetre(QWidget* parent, Qt::WindowFlags genre, const QString& titre);

    /// True refuses the close.
    virtual bool Event_CancelClosing(bool appQuitting) = 0;
    /// The window's size has changed.
    virtual void Event_Resized() {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void DecPosCtrl();

    QLabel* LabBlockUI;
};

/// What the other windows need of the main window, which is their parent.
class FenetrePrincipale : public Fenetre {
public:
    /// The main window, once it is being made.
    static FenetrePrincipale& Instance();

    /// Plays a key that another window was given.
    virtual void Event_KeyDown(const QKeyEvent& touche) = 0;
    /// Asks to quit, once the present event has been answered.
    virtual void FermerBientot() = 0;
    /// The program has agreed to quit.
    virtual bool QuitteDeja() const = 0;

protected:
    FenetrePrincipale(Qt::WindowFlags genre, const QString& titre);
    ~FenetrePrincipale() override;
};
