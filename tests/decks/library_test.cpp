#include "decks/library.h"
#include "decks/supplement.h"
#include "harness/program.h"
#include "support/files.h"

#include <QComboBox>
#include <QTreeWidget>

using namespace Localisation;
using testing::ElementsAre;
using Library = Program;

TEST(Identifiers, GiveMenuNamesAndCollections)
{
    const std::array<QString, 3> cases[] = {
        {":JeuxRsc:Classic", ":#Classic", ":#"},
        {":jeuxsup:Birds#Owls", "Birds#Owls", "Birds#"},
        {":JeuxSup:A#B#C", "A#B#C", ""},
        {":JeuxSup:#Extra", "#Extra", ""},
        {"file:///a/b\tName", "Name", ""},
        {"file:///a/b\tOne\tTwo", "", ""},
        {":JeuxRsc:a:b", "", ""},
        {":Other:a", "", ""},
    };
    for (const auto& [identifier, name, collection] : cases) {
        EXPECT_EQ(RetNomJeuCartes(identifier), name);
        EXPECT_EQ(RetNomGrp(name), collection);
    }
}

TEST(DeckMenu, ListsTheChosenCollectionsAndIsNeverEmpty)
{
    const Sandbox box;
    for (const QString folder :
         {"in/Classic", "in/animals", "in/Set#One", "own/Birds#Owls", "own/birds#Ducks", "own/.hidden"})
        box.folder(folder);
    box.link("own/Trip", box.folder("Voyage").path());
    box.link("own/Broken", "nowhere");
    box.file("own/file");
    const auto all = Bibliotheque::Explorer(box.at("in"), box.at("own"));
    const auto builtIn = Bibliotheque::Explorer(box.at("in"), {});
    EXPECT_THAT(all.malNommes, ElementsAre("Set#One"));
    EXPECT_THAT(all.Collections(false), ElementsAre(":#", "birds#"));

    struct Row {
        const Bibliotheque& decks;
        QStringList table;
        bool withoutBuiltIn;
        QString lines;
        QString tableAfter;
    };
    for (Row row : std::initializer_list<Row>{
             {all, {"#"}, false, "Trip,,:#animals,:#Classic,,birds#Ducks,Birds#Owls", "#"},
             {all, {"#"}, true, "Trip,,birds#Ducks,Birds#Owls", "#"},
             {all, {":#"}, true, "Trip,,:#animals,:#Classic", ":#"},
             {all, {""}, false, "Trip", ""},
             {builtIn, {"Gone#"}, false, ":#animals,:#Classic", "Gone#,:#"},
             {builtIn, {"#"}, true, ":#animals,:#Classic", "#"},
         }) {
        EXPECT_EQ(MenuJeux(row.decks, row.table, row.withoutBuiltIn).Lignes().join(','), row.lines);
        EXPECT_EQ(row.table.join(','), row.tableAfter);
    }
}

TEST(Supplement, IsTheFolderThatThePlayerMeant)
{
    const Sandbox box;
    const std::pair<QString, QString> cases[] = {{"pairlumesupp", "pairlumesupp"},
                                                 {"a/PairlumeSupp/Sons", "a/PairlumeSupp"},
                                                 {"b/Sons", "b/Sons/PairlumeSupp"}};
    for (const auto& [picked, meant] : cases)
        EXPECT_EQ(SupplementDe(box.folder(picked)), box.at(meant));
}

TEST(Supplement, DecksOpenedAsFoldersAreKnownByTheirLibraryName)
{
    const Sandbox box;
    const FileItem supplement = box.folder("PairlumeSupp");
    const FileItem owls = box.folder("PairlumeSupp/" + kDossierDesJeux + "/Birds#Owls");
    const FileItem twin = box.folder("elsewhere/Birds#Owls");
    const QString library = ":JeuxSup:Birds#Owls";
    struct Row {
        QString identifier;
        FileItem folder;
        FileItem supplement;
        QString recognised;
    };
    for (const Row& row : std::initializer_list<Row>{
             {IdentifiantExterne(owls), owls, supplement, library},
             {IdentifiantExterne(twin), twin, supplement, IdentifiantExterne(twin)},
             {IdentifiantExterne(owls), owls, {}, IdentifiantExterne(owls)},
             {library, owls, supplement, library},
         })
        EXPECT_EQ(IdentifiantReconnu(row.identifier, row.folder, row.supplement), row.recognised)
            << row.identifier.toStdString();
}

TEST(Import, ReplacesADeckWithACopyWhoseLinksStillWork)
{
    const Sandbox box;
    box.file("new/Cartes/a", "a");
    box.link("new/Cartes/inside", "a");
    box.link("new/Cartes/outside", "../../common-picture");
    box.file("common-picture", "picture");
    box.file("games/Deck/old");
    ASSERT_EQ(ImporterJeu(box.at("new"), box.at("games/Deck")), Import::Reussi);
    Fncts::RemoveFileOrFolder(box.at("new"));
    EXPECT_THAT(namesIn(box.at("games")), ElementsAre("Deck"));
    EXPECT_THAT(namesIn(box.at("games/Deck")), ElementsAre("Cartes"));
    EXPECT_EQ(contentOf(box.at("games/Deck/Cartes/inside")), "a");
    EXPECT_EQ(contentOf(box.at("games/Deck/Cartes/outside")), "picture");
}

TEST(Import, InstallsAndReplacesADeckOnADiskWithoutRenameNoReplace)
{
    const Sandbox box;
    box.folder("games");
    const DiskWithoutNoReplace disk;
    for (const QByteArray version : {"first", "second"}) {
        SCOPED_TRACE(version.toStdString());
        box.file(version + "/Cartes/a", version);
        ASSERT_EQ(ImporterJeu(box.at(version), box.at("games/Deck")), Import::Reussi);
        EXPECT_THAT(namesIn(box.at("games")), ElementsAre("Deck"));
        EXPECT_EQ(contentOf(box.at("games/Deck/Cartes/a")), version);
    }
}

TEST(Import, ThatWasKilledLeavesTheOldDeckWholeAndItsCopyIsClearedAwayAtTheNextStart)
{
    const Sandbox box;
    box.file("new/Cartes/a", QByteArray(500, 'n'));
    const FileItem old = box.file("games/Deck/Cartes/a", "old");
    const FileItem games = box.at("games");
    const std::pair<const char*, std::function<bool(const QString&, const QString&)>> kills[] = {
        {"while it is copied", {}},
        {"as the copy is about to take its place",
         [&](const QString&, const QString& to) { return to == games.child("Deck").path(); }}};
    for (const auto& [when, at] : kills) {
        SCOPED_TRACE(when);
        ASSERT_NE(killedIn([&] { ImporterJeu(box.at("new"), games.child("Deck")); }, at), 0);
        ASSERT_EQ(namesIn(games).size(), 2);
        EXPECT_TRUE(namesIn(games).front().startsWith(".Pairlume-import-"));
        Fncts::RetirerLesRestes(games);
        EXPECT_THAT(namesIn(games), ElementsAre("Deck"));
        EXPECT_EQ(contentOf(old), "old");
    }
}

TEST(Import, ThatFailsOrWouldEatItselfChangesNothing)
{
    const Sandbox box;
    const FileItem old = box.file("games/Deck/inner/old", "old");
    box.file("large/small", "fits");
    box.file("large/too-large", QByteArray(5000, 'x'));
    box.link("borrower/card", old.path());
    box.link("alias", box.at("games/Deck").path());
    for (const QString source : {"large", "games/Deck", "alias", "games/Deck/inner", "games", "borrower"}) {
        std::optional<FullDisk> full;
        if (source == "large")
            full.emplace();
        const Import outcome = ImporterJeu(box.at(source), box.at("games/Deck"));
        full.reset();
        EXPECT_EQ(outcome, Import::Echoue) << source.toStdString();
        EXPECT_THAT(namesIn(box.at("games")), ElementsAre("Deck"));
        EXPECT_EQ(contentOf(old), "old");
    }
}

TEST(Import, ADeckThatCannotBeReplacedStaysInTheMenuUnderItsOwnName)
{
    const Sandbox box;
    box.file("new/Cartes/a", "new");
    const FileItem old = box.file("games/Deck/Cartes/a", "old");
    // The old deck cannot be moved aside, or the copy cannot take its place once it has been.
    for (const auto& [refused, outcome] :
         {std::pair{"Deck", Import::RemplacementImpossible}, {".Pairlume-import-", Import::Echoue}}) {
        SCOPED_TRACE(refused);
        {
            const RefusedMoves refusal(refused);
            EXPECT_EQ(ImporterJeu(box.at("new"), box.at("games/Deck")), outcome);
        }
        EXPECT_THAT(namesIn(box.at("games")), ElementsAre("Deck"));
        EXPECT_EQ(contentOf(old), "old");
        QStringList collections = {"#"};
        EXPECT_THAT(
            MenuJeux(Bibliotheque::Explorer(box.at("in"), box.at("games")), collections, true).Lignes(),
            ElementsAre("Deck"));
    }
}

TEST_F(Library, OddlyNamedDecksAreListedLoadedRankedAndFoundAgain)
{
    const std::pair<QString, QString> decks[] = {{"Tom & Ann", "Tom & Ann"},
                                                 {"A:B", "A/B"},
                                                 {"100% #1#", "100% #1#"},
                                                 {"e\u0301te\u0301#<b>x", "été#<b>x"}};
    for (const auto& [folder, name] : decks)
        home.textDeck("PairlumeSupp/CardsGames/" + folder);
    start({withSupplement()});
    for (const auto& [folder, name] : decks) {
        chooseDeck(QString(name).replace("&", "&&"));
        press("BoutonOui");
        restart();
        EXPECT_EQ(winMain().donne.NomJeu, name);
        findAllPairs();
        EXPECT_EQ(control<QComboBox>("PopupJeux").currentText(), name);
        enterName("Ann", "BoutonOui");
        EXPECT_EQ(winMain().donne.Dossier.name(), folder);
        EXPECT_EQ(winMain().scores.entrees[0].MNom, "Ann");
    }
    load(home.textDeck("elsewhere/50% & e\u0301#?"));
    restart();
    EXPECT_EQ(winMain().donne.NomJeu, "50% & é#?");
    EXPECT_EQ(app().FichSmJeu.Cochee(), -1);
}

TEST_F(Library, TheCollectionsChooserRebuildsTheMenuAndOffersADeck)
{
    home.textDeck("PairlumeSupp/CardsGames/Birds#Owls");
    start({withSupplement()});
    home.textDeck("PairlumeSupp/CardsGames/Cats#Lions");
    command("FichierChoixGrp");
    press("PushButtTtDeCheck");
    control<QTreeWidget>("ListBoxGrp").topLevelItem(2)->setCheckState(0, Qt::Checked);
    held = {Key::Option};
    press("BoutonOk");
    EXPECT_THAT(opened, ElementsAre("reveal " + home.at("PairlumeSupp/CardsGames").path()));
    held = {};
    press("BoutonOk");

    EXPECT_THAT(app().TabGrpJeux, ElementsAre("Cats#"));
    auto& decks = control<QComboBox>("PopupJeux");
    EXPECT_EQ(decks.currentText(), ":#Classic");
    decks.setCurrentIndex(0);
    press("BoutonOui");
    EXPECT_EQ(app().PathJeuCourant, ":JeuxSup:Cats#Lions");
    EXPECT_EQ(winMain().donne.NomJeu, "Cats#Lions");
}

TEST_F(Library, ChoosingTheSupplementaryFolderMakesItOrSaysWhyNot)
{
    start({});
    home.file("blocked/PairlumeSupp");
    command("FichierChoiPlxSupp");
    answer(Btn_ChoisirDoss());
    pick(home.at("blocked"));
    EXPECT_EQ(message(), Txt_PbDossPlxSupp());
    answer(Btn_Ok());
    EXPECT_FALSE(app().DossierPlxSupp);

    command("FichierChoiPlxSupp");
    answer(Btn_ChoisirDoss());
    pick(home.folder("games"));
    EXPECT_EQ(dialog(), "WinGroup");
    EXPECT_THAT(namesIn(app().DossierPlxSupp), ElementsAre("CardsGames", "Sons"));
    EXPECT_THAT(opened, ElementsAre(home.at("games/PairlumeSupp").url()));
}

TEST_F(Library, ASubfolderOfTheSupplementThatCannotBeMadeIsToldOf)
{
    start({});
    for (const QString& blocked : {kDossierDesSons, kDossierDesJeux}) {
        SCOPED_TRACE(blocked.toStdString());
        const QString chosen = "with a file named " + blocked;
        const FileItem supplement = home.folder(chosen + "/PairlumeSupp");
        home.file(chosen + "/PairlumeSupp/" + blocked);
        beeps = 0;
        command("FichierChoiPlxSupp");
        answer(Btn_ChoisirDoss());
        pick(home.at(chosen));
        EXPECT_EQ(message(), Txt_PbDossPlxSupp());
        EXPECT_EQ(beeps, 1);
        answer(Btn_Ok());
        EXPECT_EQ(app().DossierPlxSupp, supplement);
        EXPECT_EQ(namesIn(supplement).size(), 2);
        EXPECT_TRUE(supplement.child(blocked).isRegularFile());
        // Only a supplement with its decks folder asks for the collections again.
        EXPECT_EQ(dialog(), blocked == kDossierDesSons ? "WinGroup" : "");
        dismissDialogs();
    }
}
