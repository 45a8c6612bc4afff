#pragma once

#include "support/window.h"

#include <memory>

/// A small window that floats above the board and is hidden, never closed. Its keys go to the game.
class Palette : public Fenetre {
public:
    /// The check mark of its menu item: it is shown, or will be once the program has started.
    bool Cochee = false;

    /// Without taking the keyboard.
    void Show() override;
    /// Shows or hides it, and the check mark with it.
    void Afficher(bool visible);
    /// Goes back to a stored place, or to `parDefaut` when that cannot be used. A place is stored as laid
    /// out, without what `Agrandir` adds, so that it serves whatever the content needs.
    void Retrouver(const QRect& memorise, const QRect& parDefaut);
    /// The place to store, as `Retrouver` takes it back.
    QRect PlaceAMemoriser() const;

protected:
    Palette(const QString& nom, const QString& titre);

    /// Makes it, and its least and greatest sizes, larger than laid out by `enPlus`. The top-left stays.
    void Agrandir(QSize enPlus);

private:
    /// Many window managers give it a close button although it asks for none.
    virtual void Congedier();
    bool Event_CancelClosing(bool appQuitting) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

    QSize enPlus_{0, 0};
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
