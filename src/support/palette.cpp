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

void Palette::Retrouver(const std::optional<QRect>& memorise, const QRect& parDefaut)
{
    memorise_.reset();
    if (memorise) {
        const QRect commeDispose(memorise->topLeft(), memorise->size().boundedTo(maximumSize() - enPlus_));
        if (EstUtilisable(commeDispose, minimumSize() - enPlus_, platform::mainScreen()))
            memorise_ = memorise;
    }
    if (memorise_)
        Poser();
    else
        setGeometry(parDefaut);
}

void Palette::Poser()
{
    const QSize taille = (memorise_->size() + enPlus_).boundedTo(maximumSize());
    setGeometry(AuPlusPresDansLEcran({memorise_->topLeft(), taille}, platform::mainScreen()));
    posee_ = geometry();
}

QRect Palette::PlaceAMemoriser() const
{
    // Where the screen made it show the stored place otherwise, that place is still the player's.
    const QRect place = geometry();
    const bool coinGarde = memorise_ && place.topLeft() == posee_.topLeft();
    const bool tailleGardee = memorise_ && place.size() == posee_.size();
    return {coinGarde ? memorise_->topLeft() : place.topLeft(),
            tailleGardee ? memorise_->size() : place.size() - enPlus_};
}

void Palette::Agrandir(QSize enPlus)
{
    const bool posee = memorise_ && geometry() == posee_;
    const QSize ecart = enPlus - enPlus_;
    const QSize taille = size() + ecart;
    enPlus_ = enPlus;
    setMinimumSize(minimumSize() + ecart);
    setMaximumSize(maximumSize() + ecart);
    if (posee)
        Poser();
    else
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
