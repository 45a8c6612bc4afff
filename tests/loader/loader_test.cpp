#include "cards/deck_format.h"
#include "companions/win_controle.h"
#include "harness/program.h"
#include "loader/card_files.h"
#include "loader/text_card.h"
#include "scores/win_scores.h"
#include "support/files.h"
#include "support/media.h"
#include "support/text.h"

#include <QLabel>

#include <fstream>

using namespace Localisation;
using Fncts::Remplir;
using testing::ElementsAre;
using Loader = Program;

namespace {

/// For a card named like "P07-2".
QColor colourOfPair(const QString& card)
{
    return QColor(card.mid(1, 2).toInt() * 15, 0, 0);
}

/// A deck of pictures, one colour for each pair.
FileItem photoDeck(const Sandbox& home)
{
    return home.deck("Photos", "12", [&](const QString& card) {
        home.picture(card + ".png", {200, 284}, colourOfPair(card.section('/', -1)));
    });
}

} // namespace

TEST(CardFiles, AreJudgedByNameAndKind)
{
    const Sandbox box;
    const FileItem gone = box.file("Gone-1.png");
    gone.remove();
    const std::pair<FileItem, Verdict> cases[] = {
        {box.file("Cat-a.PNG"), Verdict::Carte},
        {box.file("-1.txt"), Verdict::Carte},
        {box.link("Dog-2", box.file("bark.wav").path()), Verdict::Carte},
        {box.file(".junk"), Verdict::Invisible},
        {box.link("Cow-1.png", "nowhere"), Verdict::AliasPerdu},
        {box.file("Cat-1.doc"), Verdict::MauvaisType},
        {box.folder("Cat-1.jpg"), Verdict::MauvaisType},
        {box.file("Cat-12.png"), Verdict::MauvaisNom},
        {box.file("1.png"), Verdict::MauvaisNom},
        {gone, Verdict::Disparue},
    };
    for (const auto& [file, verdict] : cases)
        EXPECT_EQ(Examiner(file), verdict) << file.name().toStdString();
}

TEST(CardFiles, ArePairedInRandomOrderOrBlamed)
{
    platform::Random random(1);
    const auto pairUp = [&](const QString& names) {
        std::vector<FileItem> files;
        for (const QString& name : names.split(' '))
            files.emplace_back("/deck/" + name + ".png");
        return Apparier(files, random);
    };
    std::set<QString> firsts;
    for (int draw = 0; draw < 60; ++draw) {
        const auto files = std::get<0>(pairUp("Cat-1 -1 é-a cat-2 e\u0301-B -2"));
        for (int rank = 0; rank < 6; rank += 2)
            EXPECT_TRUE(
                Fncts::MemeTexte(Racine(NomDeCarte(files[rank])), Racine(NomDeCarte(files[rank + 1]))));
        firsts.insert(files[0].name());
    }
    EXPECT_EQ(firsts.size(), 6U);
    EXPECT_EQ(std::get<Celibataire>(pairUp("Cat-1 Dog-2")).rivale, "");
    EXPECT_NE(std::get<Celibataire>(pairUp("Cat-1 Cat-B")).rivale, "");
}

TEST(CardFiles, FillACentredBlock)
{
    for (const auto& [count, block] :
         {std::pair{12, QRect(1, 1, 6, 2)}, {16, {2, 0, 4, 4}}, {24, {1, 0, 6, 4}}, {32, {0, 0, 8, 4}}}) {
        std::set<int> cells;
        for (const Case cell : CasesDeLaDonne(count))
            if (block.contains(cell.colonne, cell.rangee))
                cells.insert(cell.Numero());
        EXPECT_EQ(std::ssize(cells), count);
    }
}

TEST(CardFiles, BacksHaveTheirPrecedence)
{
    const Sandbox box;
    box.link("Dos.pct", "nowhere");
    box.file("Dos.png");
    const FileItem jpeg = box.file("Dos.jpg");
    EXPECT_EQ(ImageDuJeu(box.root(), "Dos"), jpeg);
}

TEST(TextCards, OptionsTitleAndBody)
{
    const std::pair<QString, QString> cases[] = {
        {"Title\nOne\nTwo\n\n", "0 #000000 top|Title|One\nTwo"},
        {"#CH12\nTitle", "12 #000000 centre|Title|"},
        {"#&c800000 §n 12\nOne\nTwo", "12 #800000 top||One\nTwo"},
        {"#&c0000FF00 144\nT", "144 #0000ff top|T|"},
        {"#&c0000FF80\nT", "80 #0000ff top|T|"},
        {"#&cGG0000 200\nT", "0 #000000 top|T|"},
        {"#xyz 14\n\nBody", "0 #000000 top||\nBody"},
        {"#&c", "0 #000000 top||"},
    };
    for (const auto& [text, expected] : cases) {
        const auto card = CarteTexte::Lire(text);
        EXPECT_EQ(QString("%1 %2 %3|%4|%5")
                      .arg(QString::number(card.taille.value_or(0)), card.couleur.name(),
                           card.centree ? "centre" : "top", card.titre, card.corps),
                  expected);
    }
}

TEST(TextCards, AreWrappedWithinTheMarginsAndCentredOnRequest)
{
    const auto ink = [](const QString& text) {
        const QImage face = FaireCtext(CarteTexte::Lire(text), 10, 2);
        QRect inked;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, y) != Fncts::CarteBlanche().form(2).pixel(x, y))
                    inked |= QRect(x / 2, y / 2, 1, 1);
        return inked;
    };
    EXPECT_NEAR(ink("HE").top(), 10, 2);
    EXPECT_NEAR(ink("#ch 20\nHE").center().y(), 69, 2);
    const QRect flood = ink("#ch\n" + QString(5000, 'H'));
    EXPECT_NEAR(flood.top(), 10, 2);
    EXPECT_GE(flood.left(), 10);
    EXPECT_LE(flood.right(), 92);
}

TEST_F(Loader, EveryShippedDeckLoadsWithoutAMessage)
{
    start({"Nb de Cartes=32", "Animation=False"});
    for (const QString name : {":#Multiplication", ":#Sounds", ":#Classic"}) {
        chooseDeck(name);
        press("BoutonOui");
        ASSERT_EQ(dialog(), "");
        EXPECT_EQ(pairsLeft().size(), 16U);
        for (const Case cell : kCases)
            EXPECT_NE(winMain().plateau[cell].SonCarte, Fncts::Silence());
    }
    load(FileItem(PAIRLUME_SOURCE_DIR "/art/help/example/Roma#Numeri"));
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(pairsLeft().size(), 16U);
    EXPECT_EQ(beeps, 0);
}

TEST_F(Loader, BadDecksGetTheirMessagesAndTheNextDeckPlays)
{
    struct Row {
        std::function<void(const QString& cards)> damage;
        QStringList messages;
        bool loads;
        /// The file that the failure's message names.
        QString unreadable{};
    };
    const auto remove = [&](const QString& path) { Fncts::RemoveFileOrFolder(home.at(path)); };
    const auto replace = [&](const QString& cards, const QString& name) {
        remove(cards + "P00-1.txt");
        return cards + name;
    };
    const auto count = [](const QString& number) { return Remplir(Txt_ErreurNbCartes(), {number}); };
    QByteArray gigantic = contentOf(home.picture("small.bmp", {4, 4}));
    gigantic.replace(18, 8, QByteArray::fromHex("ff7f0000ff7f0000"));
    const QByteArray cutShort = contentOf(home.picture("whole.png", {200, 284})).chopped(100);
    const Row rows[] = {
        {[&](auto cards) { remove(cards); }, {count("0")}, false},
        {[&](auto cards) { remove(cards + "P00-1.txt"); }, {count("31")}, false},
        {[&](auto cards) { home.file(cards + "Z-1.txt"); }, {count("33")}, false},
        {[&](auto cards) { home.file(replace(cards, "Z-1.txt")); }, {Txt_CarteDoiventPaire()}, false},
        {[&](auto cards) { home.file(replace(cards, "P00-A.txt")); }, {Txt_CartesFormantPaire()}, false},
        {[&](auto cards) { home.file(replace(cards, "P00-1.png"), "junk"); }, {}, false, "P00-1.png"},
        {[&](auto cards) { home.file(replace(cards, "P00-1.png"), cutShort); }, {}, false, "P00-1.png"},
        {[&](auto cards) { home.file(replace(cards, "P00-1.bmp"), gigantic); }, {}, false, "P00-1.bmp"},
        {[&](auto cards) { home.pipe(replace(cards, "P00-1.txt")); }, {}, false, "P00-1.txt"},
        {[&](auto cards) { home.pipe(cards + "../Fond.png"); }, {}, false, "Fond.png"},
        {[&](auto cards) { home.link(cards + "Z-1.png", "nowhere"); },
         {"Z-1.png\n" + Txt_ErreurAlias()},
         true},
        {[&](auto cards) { home.file(cards + "<b>.doc"); }, {"<b>.doc\n" + Txt_ErreurTypeCarte()}, true},
        {[&](auto cards) { home.file(cards + "Z.txt"); }, {Txt_ErreurNomCarte()}, true},
        {[&](auto cards) { std::ofstream(home.at(cards).path().toStdString() + "/Latin\xe9-1.txt"); },
         {Txt_ErreurNomCarte()},
         true},
        {[&](auto cards) { home.pipe(replace(cards, "P00-1.wav")); }, {}, false, "P00-1.wav"},
        {[&](auto cards) { home.file(replace(cards, "P00-1.mp3"), "junk"); }, {}, false, "P00-1.mp3"},
        {[&](auto cards) { home.file(cards + "P00-1.txt", QByteArray("\xffword ").repeated(200000)); },
         {},
         true},
        {[&](auto cards) {
             home.picture(replace(cards, "P00-1.jpg"), {142, 100});
             home.picture(cards + "../Dos.png", {150, 213});
             home.picture(cards + "../Fond.tif", {80, 60});
         },
         {Txt_TailleImgCarteDos(), Txt_TailleImgFond(), Txt_TailleImgCartes()},
         true},
    };
    start({"Nb de Cartes=32", "Animation=False"});
    for (const Row& row : rows) {
        const QString name = "Deck" + QString::number(&row - rows);
        SCOPED_TRACE(name.toStdString());
        home.textDeck(name);
        row.damage(name + "/Cartes/");
        load(home.at(name));
        for (const QString& expected : row.messages) {
            ASSERT_THAT(message(), Says(expected));
            answer(Btn_Ok());
        }
        if (!row.loads) {
            const QString failed = Remplir(Txt_ErrChargement(), {name});
            ASSERT_EQ(message(), row.unreadable.isEmpty() ? failed : row.unreadable + '\n' + failed);
            answer(Btn_Ok());
        }
        ASSERT_EQ(dialog(), "");
        EXPECT_EQ(cardsOnBoard(), row.loads ? 32 : 0);
        if (!row.loads) {
            EXPECT_EQ(winMain().windowTitle(),
                      "Pairlume  - " + Txt_JeuDeCarte() + name + " - " + Txt_ErrorOnLoad());
        }
    }
    findAllPairs();
    EXPECT_EQ(dialog(), "WinEnregistr");
}

TEST_F(Loader, ABackgroundThatCannotBeDecodedLeavesNoCardOfTheLastDeal)
{
    start({});
    const QRect cell = pairsLeft().at(0).first.Cadre();
    const QImage dealt = board().copy(cell);
    home.file("Deck/Fond.png", "junk");
    load(home.textDeck("Deck"));
    answer(Btn_Ok());
    EXPECT_NE(board().copy(cell), dealt);
}

TEST_F(Loader, APictureDeckIsDecodedOnEveryCoreAndEachCardShowsItsOwnPicture)
{
    start({"Nb de Cartes=32", "Animation=False"});
    loop.backgroundLength = 30ms;
    loop.mostInBackground = 0;
    load(photoDeck(home));
    ASSERT_EQ(dialog(), "");
    EXPECT_EQ(loop.mostInBackground, std::min(QThread::idealThreadCount(), kNbCases));
    for (const Case cell : kCases) {
        const QImage& face = winMain().plateau[cell].CarteRecto;
        EXPECT_EQ(face.pixelColor(face.rect().center()), colourOfPair(winMain().plateau[cell].NomCarte));
    }
}

TEST_F(Loader, OnePictureOfTheWrongSizeIsToldOfWhereverItFallsInTheDeal)
{
    start({"Nb de Cartes=32", "Animation=False"});
    const FileItem deck = photoDeck(home);
    // The same seed deals the same cards in the same order.
    const auto deal = [&] {
        platform::setRandomSeed(7);
        load(deck);
        QStringList prepared;
        for (const Case cell : CasesDeLaDonne(kNbCases))
            prepared.append(winMain().plateau[cell].NomCarte);
        return prepared;
    };
    const QStringList order = deal();
    ASSERT_EQ(dialog(), "");
    for (const int rank : {0, 13, kNbCases - 1}) {
        SCOPED_TRACE(rank);
        const QString card = "Photos/Cartes/" + order[rank] + ".png";
        home.picture(card, {142, 100});
        ASSERT_EQ(deal(), order);
        EXPECT_EQ(message(), Txt_TailleImgCartes());
        answer(Btn_Ok());
        EXPECT_EQ(dialog(), "");
        home.picture(card, {200, 284}, colourOfPair(order[rank]));
    }
}

TEST_F(Loader, ABrokenPictureAmongManyFailsTheLoadWithItsMessageAndLeavesNothingDecoding)
{
    start({"Nb de Cartes=32", "Animation=False"});
    loop.backgroundLength = 2s; // Longer than the failure's own pause.
    // Every card broken makes sure that the others are still decoding when the first fails.
    for (const QString damaged : {"P07-2", "*"}) {
        SCOPED_TRACE(damaged.toStdString());
        const FileItem deck = photoDeck(home);
        for (const FileItem& card : deck.child("Cartes").children())
            if (QDir::match(damaged + ".png", card.name()))
                home.file("Photos/Cartes/" + card.name(), "junk");
        load(deck);
        // The card named is the first that the deal came to.
        const QString named = message().section('\n', 0, 0);
        EXPECT_TRUE(QDir::match(damaged + ".png", named)) << named.toStdString();
        EXPECT_EQ(message(), named + '\n' + Remplir(Txt_ErrChargement(), {"Photos"}));
        EXPECT_EQ(loop.inBackground, 0);
        EXPECT_THAT(winControle().StaticTextInfos->text(), Says(Txt_ErrorOnLoad()));
        answer(Btn_Ok());
        EXPECT_EQ(cardsOnBoard(), 0);
    }
}

TEST_F(Loader, CancellingFailsTheLoadUnlessAllTheCardsWereSeen)
{
    start({"Aff F Scores=True"});
    home.file("Deck/Cartes/zz.doc");
    load(home.textDeck("Deck"));
    EXPECT_TRUE(control("LabBlockUI1", &winScores()).isVisible()) << "The sheet blocks the palettes";
    answer(Btn_Annuler());
    EXPECT_FALSE(control("LabBlockUI1", &winScores()).isVisible());
    EXPECT_THAT(winControle().StaticTextInfos->text(), Says("33"));
    EXPECT_EQ(cardsOnBoard(), 12);

    home.file("Deck/Cartes/AA.doc");
    command("FichierNouvellePartie");
    answer(Btn_Annuler());
    EXPECT_EQ(message(), Remplir(Txt_ErrChargement(), {"Deck"}));
}

TEST_F(Loader, ACardFileThatGoesDuringTheCheckIsPassedOver)
{
    start({});
    const FileItem deck = home.textDeck("Deck");
    home.file("Deck/Cartes/m.doc");
    const FileItem lone = home.file("Deck/Cartes/zz-1.txt");
    load(deck);
    EXPECT_EQ(message(), "m.doc\n" + Txt_ErreurTypeCarte());
    lone.remove();
    answer(Btn_Ok());
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(cardsOnBoard(), 12);
}

TEST_F(Loader, ABugIsNoFaultOfTheDeck)
{
    const auto expectTheAlertAlone = [this] {
        buggy = false;
        EXPECT_THAT(alerts(), ElementsAre(Says("bug")));
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(cardsOnBoard(), 0);
        command("FichierNouvellePartie");
        EXPECT_EQ(cardsOnBoard(), 12);
    };
    writePrefs({});
    startWith([this] { buggy = true; });
    EXPECT_TRUE(winMain().isVisible());
    expectTheAlertAlone();

    choose("FichierNouvellePartie");
    loop.runFor(100ms);
    buggy = true;
    settle();
    expectTheAlertAlone();
}

TEST_F(Loader, HeldKeysTurnTheDealFaceUpAndTheBackgroundWhite)
{
    start({});
    const QImage faceDown = board();
    held = {Key::Shift, Key::Command, Key::Option};
    choose("FichierNouvellePartie");
    loop.runFor(100ms);
    held = {};
    settle();
    EXPECT_EQ(board().pixelColor(5, 5), Qt::white);
    EXPECT_EQ(winMain().scores.NomFichScores, "Scores 12C Classic r.txt");

    const auto [first, second] = pairsLeft().at(0);
    const QRect face = second.Cadre().adjusted(10, 10, -10, -10);
    EXPECT_NE(board().copy(face), faceDown.copy(face));
    turn(first);
    EXPECT_EQ(board().copy(face), faceDown.copy(face));
}

TEST_F(Loader, ADeckOfOrderedAndPlainPairsIsOrderedWhicheverCardIsPreparedLast)
{
    // One ordered pair among fifteen plain ones, all dealt: most deals prepare a plain card last.
    const FileItem mixed = home.deck("Mixed+", "12", [&](const QString& card) {
        const QString name =
            card.contains("/P00-") ? card.chopped(1) + (card.endsWith('1') ? 'A' : 'B') : card;
        home.file(name + ".txt", name.right(5).toUtf8());
    });
    start({"Nb de Cartes=32", "Animation=False", "Aff F Scores=True"});
    const auto expectOrdered = [&](bool ordered) {
        EXPECT_EQ(winMain().windowTitle(), "Pairlume  - " + Txt_JeuDeCarte() + winMain().donne.NomJeu +
                                               (ordered ? Txt_Ordoned() : Txt_NotOrdoned()));
        EXPECT_EQ(control<QLabel>("LabDsOrdre", &winScores()).text().contains("⊠"), ordered);
        EXPECT_EQ(winMain().scores.NomFichScores,
                  QString(ordered ? "Scores 32C T O.txt" : "Scores 32C T.txt"));
    };
    load(mixed);
    for (int deal = 0; deal < 4; ++deal) {
        SCOPED_TRACE(deal);
        ASSERT_EQ(cardsOnBoard(), kNbCases);
        expectOrdered(true);
        command("FichierNouvellePartie");
    }
    load(home.textDeck("Plain+"));
    expectOrdered(false);
}

TEST_F(Loader, SoundCardsPlayAtTheVolumeSetFromTheFirstCardOfADeckLoadedAfterStart)
{
    const FileItem deck = home.deck("Sounds", "12", [&](const QString& card) { home.sound(card + ".wav"); });
    start({"Vol Son=35", "Effets Sonores=False", "Son TicTac=False"});
    load(deck);
    played.clear();
    const Case first = pairsLeft().at(0).first;
    turn(first);
    EXPECT_THAT(played, ElementsAre(winMain().plateau[first].NomCarte));
    EXPECT_EQ(lastVolume, 35);
}

TEST_F(Loader, AtStartABrokenDeckGivesWayToClassicAndABrokenClassicEndsTheProgram)
{
    useOwnResources();
    start({"Dossier Courant=nonsense"});
    EXPECT_THAT(message(), Says(Txt_ApplicRechargJeuBase()));
    answer(Btn_Ok());
    EXPECT_EQ(cardsOnBoard(), 12);
    quit();

    const FileItem damaged = home.textDeck("Broken");
    home.file("Broken/Cartes/P03-2.txt").remove();
    home.file("Broken/Cartes/P03-2.png", "junk");
    start({"Dossier Courant=file://" + damaged.path() + "\tBroken", "Nb de Cartes=32"});
    EXPECT_EQ(message(), Fncts::Paragraphes("P03-2.png\n" + Remplir(Txt_ErrChargement(), {"Broken"}),
                                            Txt_ApplicRechargJeuBase()));
    answer(Btn_Ok());
    EXPECT_EQ(cardsOnBoard(), 32);
    quit();

    const QByteArray saved = contentOf(prefsFile());
    for (const QString lost : {"Classic/Cartes/P00-1.txt", "Classic"}) {
        Fncts::RemoveFileOrFolder(home.at("app/ImpRsc/CardsGames/" + lost));
        start();
        if (lost != "Classic")
            answer(Btn_Ok());
        EXPECT_THAT(message(), Says(Txt_ApplicVaQuitter()));
        answer(Btn_Quit());
        EXPECT_TRUE(loop.hasQuit);
        EXPECT_EQ(contentOf(prefsFile()), saved);
    }
}

TEST_F(Loader, TheStartCanAskForCollectionsAndADeck)
{
    home.textDeck("PairlumeSupp/CardsGames/Birds#Owls");
    start({withSupplement(), "ChoixJeuDemar=True", "GroupDemar=True"});
    ASSERT_EQ(dialog(), "WinGroup");
    press("BoutonOk");
    EXPECT_EQ(loop.modal()->height(), 150);
    press("BoutonNon");
    EXPECT_TRUE(winMain().isVisible());
    EXPECT_EQ(cardsOnBoard(), 0);
    command("FichierNouvellePartie");
    EXPECT_EQ(cardsOnBoard(), 12);

    held = {Key::Command};
    restart();
    EXPECT_EQ(dialog(), "") << "Command reverses the preference";
}
