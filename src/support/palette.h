#pragma once

#include "support/window.h"

#include <memory>
#include <optional>

/// A small window that floats above the board and is hidden, never closed. Its keys go to the game.
class Palette : public Fenetre {
public:
    /// The check mark of its menu item: it is shown, or will be once the program has started.
    bool Cochee = false;

    /// Without taking the keyboard.
    void Show() override;
    /// Shows or hides it, and the check mark with it.
    void Afficher(bool visible);
    /// Goes back to a stored place, or to `parDefaut` when there is none or it cannot be used. A place is
    /// stored and judged as laid out, without what `Agrandir` adds, so that one kept in one font serves in
    /// another: the window grown from it moves no further than it must to lie whole on the screen.
    void Retrouver(const std::optional<QRect>& memorise, const QRect& parDefaut);
    /// The place to store, as `Retrouver` takes it back: the stored one, but for what the player changed.
    QRect PlaceAMemoriser() const;

protected:
    Palette(const QString& nom, const QString& titre);

    /// Makes it, and its least and greatest sizes, larger than laid out by `enPlus`. The top-left stays, but
    /// for a window still at its stored place, which goes back there in its new size.
    void Agrandir(QSize enPlus);

private:
    /// At the stored place, grown by what the content needs.
    void Poser();
    /// Many window managers give it a close button although it asks for none.
    virtual void Congedier();
    bool Event_CancelClosing(bool appQuitting) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

    QSize enPlus_{0, 0};
    /// The stored place that the window went back to, and where that put it.
    std::optional<QRect> memorise_;
    QRect posee_;
};

/// The palette that `place` holds, made on its first use and then given to `preparer`.
template <class Genre, class Preparer = void (*)(Genre&)>
Genre& AuPremierUsage(
    std::unique_ptr<Palette>& place, Preparer preparer = [](Genre&) {})
{
    if (!place) {
        auto palette = std::make_unique<Genre>();
        preparer(*palette);
        place = std::move(palette);
    }
    return static_cast<Genre&>(*place);
}
