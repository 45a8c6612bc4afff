#pragma once

#include <QMenuBar>

#include <functional>

class App;

/// The menus. They hold no state: what is enabled and ticked is read from the program when it is needed.
class MenuBar1 : public QMenuBar {
public:
    MenuBar1();

    void Actualiser();

private:
    using Action = std::function<void(App&)>;
    using Question = std::function<bool()>;

    struct Commande {
        QString nom;
        QString texte;
        Action action;
        QKeySequence raccourci{};
        /// Without one, the item is enabled while the program is idle.
        Question active{};
        /// Without one, the item has no check mark.
        Question cochee{};
    };

    void CreerFichier();
    void CreerEdition();
    void CreerOptions();
    void CreerAide();

    QMenu* Menu(const QString& nom, const QString& titre);
    QMenu* SousMenu(QMenu* menu, const QString& nom, const QString& titre);
    QAction* Ajouter(QMenu* menu, Commande commande);
    void RemplirJeux(QMenu* menu);

    /// Each brings one item up to date.
    std::vector<std::function<void()>> regles_;
};
