#include "keys_window/win_clavier.h"

#include "cards/cells.h"
#include "settings/key_layouts.h"
#include "support/alerts.h"
#include "texts/localisation.h"

#include <QLineEdit>

using namespace Localisation;

namespace {

constexpr QRect kPremierChamp{20, 21, 42, 48};
constexpr QSize kPas{48, 54};

/// The character that has just been typed, beside the old one or over it.
QString DernierTape(const QLineEdit& champ)
{
    const QList<uint> avantLeCurseur = champ.text().left(champ.cursorPosition()).toUcs4();
    return avantLeCurseur.isEmpty() ? QString()
                                    : QStringView(QChar::fromUcs4(avantLeCurseur.back())).toString();
}

} // namespace

WinClavier::WinClavier(QWidget& preferences, QStringList& touches)
    : Dialogue("WinClavier", Btn_Clavier(), {418, 286}, &preferences), resultat_(touches)
{
    for (const Case c : kCases) {
        const QRect cadre = kPremierChamp.translated(c.colonne * kPas.width(), c.rangee * kPas.height());
        auto* champ = Creer<QLineEdit>({this, "EditFieldClavier" + QString::number(c.Numero()), cadre}, {20});
        champ->setAlignment(Qt::AlignCenter);
        connect(champ, &QLineEdit::textEdited, [this, c] { EditFieldClavier_TextEdited(c.Numero()); });
        EditFieldClavier.push_back(champ);
    }
    Bouton({this, "PushButtDefaut", {20, 248, 150, 20}}, Btn_TouchDef(),
           [this] { Remplir(InitCharTouches()); });
    auto* annuler =
        Bouton({this, "PushButtAnnuler", {222, 248, 95, 20}}, Btn_Annuler(), [this] { Terminer(false); });
    auto* ok = Bouton({this, "PushButtOk", {329, 248, 69, 20}}, Btn_Ok(), [this] { PushButtOk_Pressed(); });
    DefinirBoutons(ok, annuler);
    Remplir(resultat_);
}

void WinClavier::Remplir(const QStringList& touches)
{
    touches_ = touches;
    for (int numero = 0; numero < kNbCases; ++numero)
        EditFieldClavier[numero]->setText(touches_[numero]);
}

void WinClavier::EditFieldClavier_TextEdited(int numero)
{
    QStringList touches = touches_;
    touches[numero] = DernierTape(*EditFieldClavier[numero]);
    const bool valable = VerifCharTouche(touches.join(u' '));
    if (!valable)
        Fncts::BeepNbT();
    Remplir(valable ? touches : touches_);
    EditFieldClavier[numero]->selectAll();
}

void WinClavier::PushButtOk_Pressed()
{
    resultat_ = touches_;
    Terminer(true);
}
