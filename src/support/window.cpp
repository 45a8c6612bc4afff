#include "support/window.h"

#include "platform/failure.h"
#include "support/blocker.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

constexpr QPoint kDecalageChamp{0, -1};
constexpr QPoint kDecalageCurseur{0, 2};

std::vector<Fenetre*> fenetres;
FenetrePrincipale* principale = nullptr;

template <class Controle>
void Decaler(const QWidget& fenetre, QPoint decalage)
{
    for (Controle* controle : fenetre.findChildren<Controle*>(Qt::FindDirectChildrenOnly))
        controle->move(controle->pos() + decalage);
}

} // namespace

Fenetre::Fenetre(QWidget* parent, Qt::WindowFlags genre, const QString& titre)
    : QWidget(parent, genre | Qt::CustomizeWindowHint | Qt::WindowTitleHint), LabBlockUI(new QLabel(this))
{
    setWindowTitle(titre);
    LabBlockUI->setObjectName("LabBlockUI1");
    LabBlockUI->setAttribute(Qt::WA_NoMousePropagation);
    LabBlockUI->hide();
    fenetres.push_back(this);
}

Fenetre::~Fenetre()
{
    std::erase(fenetres, this);
}

const std::vector<Fenetre*>& Fenetre::Ouvertes()
{
    return fenetres;
}

bool Fenetre::ToutesAcceptentDeQuitter()
{
    // From the front, so that an open dialog is the one that refuses.
    for (auto rang = fenetres.size(); rang-- > 0;)
        if (fenetres[rang]->Event_CancelClosing(true))
            return false;
    return true;
}

void Fenetre::Show()
{
    show();
    raise();
    activateWindow();
}

void Fenetre::Couvrir(bool couverte)
{
    LabBlockUI->setGeometry(rect());
    LabBlockUI->raise();
    LabBlockUI->setVisible(couverte);
}

bool Fenetre::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        DecPosCtrl();
    } else if (event->type() == QEvent::WindowActivate) {
        Fncts::CmLabBlockUI(*this);
    } else if (event->type() == QEvent::Resize) {
        LabBlockUI->setGeometry(rect());
        Event_Resized();
    }
    return QWidget::event(event);
}

void Fenetre::closeEvent(QCloseEvent* event)
{
    event->ignore();
    platform::guarded([&] { event->setAccepted(!Event_CancelClosing(false)); });
}

void Fenetre::DecPosCtrl()
{
    Decaler<QLineEdit>(*this, kDecalageChamp);
    Decaler<QSlider>(*this, kDecalageCurseur);
}

FenetrePrincipale::FenetrePrincipale(Qt::WindowFlags genre, const QString& titre)
    : Fenetre(nullptr, genre, titre)
{
    principale = this;
}

FenetrePrincipale::~FenetrePrincipale()
{
    principale = nullptr;
}

FenetrePrincipale& FenetrePrincipale::Instance()
{
    return *principale;
}
