#include "app/update_check.h"

#include "settings/app.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/system.h"
#include "support/text.h"

using namespace Fncts;
using namespace Localisation;
using namespace std::chrono_literals;

namespace {

const QString kFichierDeVersion = "/Kiln/NtVers/Pairlume_V.txt";
constexpr auto kDelaiDeReponse = 10s;
constexpr auto kProchainEssai = 1s;

/// A message box does not scroll: a longer text would push its buttons off the screen.
QString Abreger(const QString& texte)
{
    constexpr int kLignes = 20;
    constexpr int kCaracteres = 1200;
    const QString debut = texte.left(kCaracteres).section(u'\n', 0, kLignes - 1);
    return debut.size() < texte.size() ? debut + "…" : texte;
}

void AnnoncerEchec(const QString& explication)
{
    Signaler({.texte = Txt_Ver_MaJ_impo(), .explication = explication, .icone = Icone::Attention});
}

} // namespace

VerifMaJ::VerifMaJ()
    : adresse(AdresseDuSite(kFichierDeVersion)),
      URLCnctVerMaJ(
          {[this](const QByteArray& corps) { Retenir(NettoiBadEncod(corps), false); },
           [this](int numero, const QString& message) {
               Retenir(PurgeTexte(QString::number(numero) + u' ' + message, {.sansFinsDeLigne = true}), true);
           }}),
      TimerVerMaJ([this] { TimerVerMaJ_Action(); })
{
}

void VerifMaJ::Verifier()
{
    Demander(true);
}

void VerifMaJ::VerifierEnSilence()
{
    Demander(false);
}

void VerifMaJ::Demander(bool toutDire)
{
    AlertVerAjour = toutDire;
    TimerVerMaJ.stop();
    URLCnctVerMaJ.get(adresse, kDelaiDeReponse);
}

void VerifMaJ::Retenir(QString texte, bool estUneErreur)
{
    TexteVerMaJ = std::move(texte);
    estUneErreur_ = estUneErreur;
    TimerVerMaJ.startOnce({});
}

void VerifMaJ::TimerVerMaJ_Action()
{
    if (DrapMenu)
        VrfVerMaJ(std::exchange(TexteVerMaJ, {}));
    else
        TimerVerMaJ.startOnce(kProchainEssai);
}

void VerifMaJ::VrfVerMaJ(const QString& texte) const
{
    const std::optional<Parution> parution = estUneErreur_ ? std::nullopt : Parution::Lire(texte);
    if (parution && parution->EstNouvelle(App::Version))
        AnnoncerNouvelle(*parution);
    else if (AlertVerAjour && parution)
        AnnoncerAJour(*parution);
    else if (AlertVerAjour)
        AnnoncerEchec(estUneErreur_ ? "Server Error " + texte : QString());
}

void VerifMaJ::AnnoncerNouvelle(const Parution& parution) const
{
    if (!AlertVerAjour)
        BeepNbT();
    const Reponse reponse = MyDialogBox({.texte = Txt_Ver_Nouv(),
                                         .explication = Abreger(parution.version + u'\n' + parution.notes),
                                         .action = Btn_SiteWeb(),
                                         .annuler = Btn_Fermer(),
                                         .autre = Btn_Historic()});
    if (reponse == Reponse::Action)
        Ouvrir(QUrl(parution.page));
    else if (reponse == Reponse::Autre)
        OuvrirHistorique();
}

void VerifMaJ::AnnoncerAJour(const Parution& parution) const
{
    if (MyDialogBox({.texte = Txt_Ver_a_jour(),
                     .explication = parution.version,
                     .annuler = Btn_Historic(),
                     .echappe = Reponse::Action}) == Reponse::Annuler)
        OuvrirHistorique();
}

void VerifMaJ::OuvrirHistorique() const
{
    Ouvrir(QUrl(PageDeLHistorique(adresse.toString())));
}
