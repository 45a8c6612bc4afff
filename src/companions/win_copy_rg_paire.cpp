#include "companions/win_copy_rg_paire.h"

#include "companions/note_view.h"
#include "game/canvas.h"
#include "game/win_main.h"
#include "platform/desktop.h"
#include "platform/pdf_view.h"
#include "settings/app.h"
#include "support/colon_paths.h"
#include "support/placement.h"
#include "support/text.h"
#include "texts/localisation.h"

using namespace Localisation;

namespace {

constexpr QSize kTailleHabituelle{480, 380};
/// A page of a guide, A4 or Letter, whole in its width at the notes' usual text size.
constexpr QSize kTailleDuGuide{840, 600};
constexpr QSize kPlusPetite{400, 200};
constexpr int kMarge = 14;
constexpr QSize kBouton{95, 20};
constexpr QSize kCase{265, 20};

QWidget* CreerVue(const Place& place, const FileItem& fichier, const FileItem& jeu, Police police)
{
    const QString extension = fichier.name().section(u'.', -1).toLower();
    if (QWidget* pdf = extension == "pdf" ? platform::createPdfView(fichier, police.taille) : nullptr) {
        Installer(*pdf, place);
        return pdf;
    }
    auto* vue = Creer<VueDeNote>(place, police);
    if (extension.startsWith("htm")) {
        vue->AfficherPage(fichier, jeu);
    } else {
        const QString texte = extension == "txt" ? TexteDeLaNote(fichier, jeu) : QString();
        vue->AfficherTexte(texte.isEmpty() ? Txt_PasInfoCopyright() : texte);
    }
    return vue;
}

} // namespace

WinCopyRgPaire::WinCopyRgPaire(const FileItem& jeu)
    : WinCopyRgPaire(Apropos2_Title(), jeu.child("Copyright.txt"), jeu, 0)
{
    ChBoxNePluAff->hide();
}

WinCopyRgPaire::WinCopyRgPaire(const FileItem& note, const Donne& donne)
    : WinCopyRgPaire(Fncts::NomAffiche(note).section(u'.', 0, -2), note, donne.Dossier,
                     donne.TaillTextPaire.value_or(0))
{
    ChBoxNePluAff->setVisible(app().AffWinPaire == AffichageNotes::Normal);
}

WinCopyRgPaire::WinCopyRgPaire(const Guide& guide)
    : WinCopyRgPaire(Fncts::NomAffiche(guide.document).section(u'.', 0, -2), guide.document,
                     guide.document.parent(), 0)
{
    ChBoxNePluAff->hide();
    // The place that the player gives the notes stays theirs.
    garderLaPlace_ = false;
    setGeometry(PlaceDansLEcran(kTailleDuGuide, winMain().geometry(), platform::mainScreen()));
}

WinCopyRgPaire::WinCopyRgPaire(const QString& titre, const FileItem& fichier, const FileItem& jeu,
                               int tailleDuTexte)
    : Dialogue("WinCopyRgPaire", titre, kTailleHabituelle),
      vue_(CreerVue({this, "CopyRgPaireHTMLView", {}}, fichier, jeu,
                    tailleDuTexte > 0 ? Police{tailleDuTexte} : Police{})),
      ChBoxNePluAff(CaseACocher({this, "ChBoxNePluAff", {{}, kCase}}, WinCtrl_ChBoxNePluAff(), {12})),
      BoutonFermer(
          Bouton({this, "BoutonFermer", {{}, kBouton}}, Btn_Fermer(), [this] { BoutonFermer_Pressed(); }))
{
    DefinirBoutons(BoutonFermer, BoutonFermer);
    BoutonFermer->setFocus();
    setMinimumSize(kPlusPetite);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (EstUtilisable(app().WcopRgPair, kPlusPetite, platform::mainScreen()))
        setGeometry(app().WcopRgPair);
}

void WinCopyRgPaire::Event_Resized()
{
    const int bas = height() - kMarge - kBouton.height();
    vue_->setGeometry(kMarge, kMarge, width() - 2 * kMarge, bas - 2 * kMarge);
    ChBoxNePluAff->move(kMarge, bas);
    BoutonFermer->move(width() - kMarge - kBouton.width(), bas);
}

void WinCopyRgPaire::BoutonFermer_Pressed()
{
    if (garderLaPlace_)
        app().WcopRgPair = geometry();
    Terminer(true);
}

void WinMain::AffWRgPr(const FileItem& note)
{
    const auto reprendre = qScopeGuard([this] { AccorderChrono(); });
    const Horloge::Attente attente(horloge);
    const QScopedValueRollback ouvertes(activite.NotesOuvertes, true);
    AccorderChrono();
    CanvPlat->SelMouseCurs(Qt::ArrowCursor);

    WinCopyRgPaire fenetre(note, donne);
    fenetre.ShowModal();
    if (fenetre.NePlusAfficher())
        donne.TaillTextPaire.reset();
}
