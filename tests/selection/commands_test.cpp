#include "harness/pixels.h"
#include "harness/program.h"
#include "platform/appearance.h"
#include "platform/desktop.h"
#include "platform/style.h"
#include "support/files.h"
#include "support/text.h"

#include <QComboBox>
#include <QFileDialog>

using namespace Localisation;
using testing::ElementsAre;
using Selection = Program;

TEST_F(Selection, ALongDeckNameShowsWholeInTheNewGameQuestion)
{
    QApplication::setStyle(new platform::Style);
    // What the question shows at scales 1 and 2, its controls apart and within it.
    const auto look = [this](const QString& name) {
        EXPECT_TRUE(drop({home.folder("decks/" + name)}));
        QWidget& question = *loop.modal();
        EXPECT_EQ(question.width(), 402);
        std::vector<QRect> places;
        for (const QWidget* control : question.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible())
                continue;
            const QRect place = control->geometry();
            EXPECT_TRUE(question.rect().contains(place)) << control->objectName().toStdString();
            for (const QRect& other : places)
                EXPECT_FALSE(other.intersects(place)) << control->objectName().toStdString();
            places.push_back(place);
        }
        std::vector<QImage> pictures;
        for (const qreal scale : {1, 2})
            pictures.push_back(picture(question, question.rect(), scale));
        press("BoutonNon");
        return pictures;
    };
    // Digits are all as wide, so that one in place of another changes only its own ink.
    const QString digits = QString("0123456789").repeated(23);
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(0x464646), QColor(0x323232));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, 0xececec);
    for (const QString language : {"fr", "en", "de"}) {
        ChoisirLangue(language);
        start({});
        for (const QPalette& palette : {light, dark}) {
            QApplication::setPalette(palette);
            SCOPED_TRACE(language.toStdString() + (platform::isDarkAppearance() ? ", dark" : ", light"));
            drop({home.folder("decks/Owls")});
            EXPECT_EQ(loop.modal()->size(), QSize(402, 178));
            press("BoutonNon");
            const std::vector<QImage> whole = look(digits);
            for (qsizetype at = 9; at < digits.size(); at += 10) {
                QString changed = digits;
                changed[at] = QChar(u'0' + (digits[at].digitValue() + 5) % 10);
                const std::vector<QImage> other = look(changed);
                for (const std::size_t scale : {0U, 1U})
                    EXPECT_NE(other.at(scale), whole.at(scale)) << "Digit " << at << ", scale " << scale + 1;
            }
        }
        QApplication::setPalette(light);
        quit();
    }
}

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
