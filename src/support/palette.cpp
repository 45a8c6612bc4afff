#include "support/palette.h"

#include "platform/desktop.h"
#include "support/placement.h"

Palette::Palette(const QString& nom, const QString& titre)
    : Fenetre(&FenetrePrincipale::Instance(), Qt::Tool, titre)
{
    setObjectName(nom);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void Palette::Show()
{
    // A list or a button that had the focus would keep Space and the letters from the game.
    for (QWidget* controle : findChildren<QWidget*>())
        controle->setFocusPolicy(Qt::NoFocus);
    // Said again, or the window manager would choose a place for a window that comes back.
    Placer(geometry().topLeft());
    show();
    raise();
}

void Palette::Afficher(bool visible)
{
    Cochee = visible;
    if (visible)
        Show();
    else
        hide();
}

void Palette::Retrouver(const QRect& memorise, const QRect& parDefaut)
{
    const QRect borne(memorise.topLeft(), (memorise.size() + enPlus_).boundedTo(maximumSize()));
    setGeometry(EstUtilisable(borne, minimumSize(), platform::mainScreen()) ? borne : parDefaut);
}

QRect Palette::PlaceAMemoriser() const
{
    return {geometry().topLeft(), size() - enPlus_};
}

void Palette::Agrandir(QSize enPlus)
{
    const QSize ecart = enPlus - enPlus_;
    const QSize taille = size() + ecart;
    enPlus_ = enPlus;
    setMinimumSize(minimumSize() + ecart);
    setMaximumSize(maximumSize() + ecart);
    resize(taille);
}

bool Palette::Event_CancelClosing(bool appQuitting)
{
    FenetrePrincipale& principale = FenetrePrincipale::Instance();
    if (principale.QuitteDeja())
        return false;
    if (appQuitting)
        principale.FermerBientot();
    else
        Congedier();
    return true;
}

void Palette::Congedier()
{
    Afficher(false);
}

void Palette::keyPressEvent(QKeyEvent* event)
{
    FenetrePrincipale::Instance().Event_KeyDown(*event);
}
