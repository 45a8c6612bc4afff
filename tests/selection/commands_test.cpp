#include "harness/program.h"
#include "platform/desktop.h"
#include "support/files.h"
#include "support/text.h"

#include <QComboBox>
#include <QFileDialog>

using namespace Localisation;
using testing::ElementsAre;
using Selection = Program;

TEST_F(Selection, NewGameTakesTheDeckThatTheToolHandsOver)
{
    const QString marker = "Game:PlxCreator->Pairlume\t";
    home.textDeck("PairlumeSupp/CardsGames/Made");
    start({withSupplement()});
    platform::setClipboardText(' ' + marker + ":JeuxSup:Made");
    command("FichierNouvellePartie");
    EXPECT_EQ(winMain().donne.NomJeu, ":#Classic");

    platform::setClipboardText(marker + "::JeuxSup::Made:");
    command("FichierNouvellePartie");
    EXPECT_EQ(winMain().donne.NomJeu, "Made");
    EXPECT_EQ(app().FichSmJeu.Cochee(), 0);
    EXPECT_EQ(platform::clipboardText(), "");

    for (const QString nonsense : {":JeuxSup:..", "", "two\nlines"}) {
        platform::setClipboardText(marker + nonsense);
        command("FichierNouvellePartie");
        EXPECT_THAT(message(), Says(Fncts::FracTexte(Txt_DossNotFound(), 2)));
        answer(Btn_Ok());
    }
}

TEST_F(Selection, ADeckThatIsDeclinedOrGoneChangesNothing)
{
    const FileItem deck = home.textDeck("PairlumeSupp/CardsGames/Owls");
    start({withSupplement()});
    for (const QString button : {"BoutonNon", "BoutonOui"}) {
        chooseDeck("Owls");
        control<QComboBox>("PopupDistrib").setCurrentIndex(3);
        Fncts::RemoveFileOrFolder(deck);
        press(button);
    }
    EXPECT_EQ(message(), Fncts::Remplir(Txt_DossNotFound(), {"Owls"}));
    answer(Btn_Ok());
    EXPECT_TRUE(item("OptSmNbC0").isChecked());
    EXPECT_EQ(app().FichSmJeu.Lignes().at(app().FichSmJeu.Cochee()), ":#Classic");
}

TEST_F(Selection, ADeckFromAnywhereCanBeImportedOverAnOlderOne)
{
    const FileItem old = home.file("PairlumeSupp/CardsGames/Owls/old");
    start({withSupplement()});
    EXPECT_FALSE(item("FichierImportJeuCour").isEnabled());
    command("FichierChargerAutreJeu");
    pick(home.textDeck("elsewhere/Owls"));
    press("BoutonOui");

    command("FichierImportJeuCour");
    answer(Btn_NePasRempl());
    EXPECT_TRUE(old.exists());
    command("FichierImportJeuCour");
    answer(Btn_Remplacer());
    press("BoutonOk");
    press("BoutonOui");
    EXPECT_FALSE(old.exists());
    EXPECT_EQ(winMain().donne.Dossier, old.parent());
    EXPECT_EQ(app().PathJeuCourant, ":JeuxSup:Owls");
}

TEST_F(Selection, ADeckOfAHiddenCollectionIsNotImportedOverItself)
{
    const FileItem deck = home.textDeck("PairlumeSupp/CardsGames/Birds#Owls");
    start({withSupplement(), "Groupe Jeux=:#"});
    load(deck);
    command("FichierImportJeuCour");
    EXPECT_EQ(message(), Txt_ErrImportJeu());
    EXPECT_EQ(namesIn(deck.child("Cartes")).size(), 32);
}

TEST_F(Selection, DownloadingMakesTheDecksFolderAndOpensItWithThePage)
{
    start({withSupplement()});
    const FileItem decks = home.at("PairlumeSupp/CardsGames");
    decks.remove();
    command("FichierTeleChargerJeu");
    answer(Btn_SiteWeb());
    EXPECT_TRUE(decks.isFolder());
    EXPECT_THAT(opened, ElementsAre(Says("/Kiln/Jeux_Cartes_Plx/"), decks.url()));
}

TEST_F(Selection, DownloadingFirstAsksForTheSupplementAndOpensIt)
{
    start({});
    command("FichierTeleChargerJeu");
    answer(Btn_ChoisirDoss());
    pick(home.folder("mine"));
    EXPECT_EQ(dialog(), "WinGroup");
    press("BoutonOk");
    press("BoutonNon");
    answer(Btn_SiteWeb());
    const FileItem supplement = home.at("mine/PairlumeSupp");
    EXPECT_THAT(opened, ElementsAre(supplement.url(), Says("/Kiln/Jeux_Cartes_Plx/"), supplement.url()));
}

TEST_F(Selection, TheToolIsAskedForOnceOrItsPageIsOffered)
{
    start({});
    command("FichierLancePlxCrt");
    pick({});
    type(Qt::Key_Escape);
    EXPECT_THAT(opened, ElementsAre());
    command("FichierLancePlxCrt");
    pick({});
    answer(Btn_SiteWeb());

    const FileItem tool = home.file("tool");
    QFile::setPermissions(tool.path(), QFile::ReadOwner | QFile::ExeOwner);
    command("FichierLancePlxCrt");
    pick(tool);
    restart();
    command("FichierLancePlxCrt");
    EXPECT_THAT(opened, ElementsAre(Says("/site/PlxCreator_Pg.html"), "launch " + tool.path(),
                                    "launch " + tool.path()));
}
