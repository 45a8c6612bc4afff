#include "dealing/flight.h"
#include "harness/program.h"
#include "loader/card_files.h"

#include <QScreen>

using testing::ElementsAre;
using Dealing = Program;

TEST(Flight, FromTheMiddleToTheFirstCell)
{
    platform::Random random(1);
    const QPoint pile = PointDuDonneur(4);
    const QPoint cell = Case().Coin();
    EXPECT_EQ(PasDuVol(pile, cell, 10), 11);
    EXPECT_EQ(PasDuVol(pile, cell, 50), 55);
    EXPECT_EQ(PasDuVol(pile, cell, 1), 2) << "A hand-edited speed still shows the card on its way";
    EXPECT_EQ(Trajectoire(pile, cell, 11, CourburesDe(Distribution::SpiraleHoraire, random)),
              QList<QPoint>({{265, 220},
                             {206, 205},
                             {159, 188},
                             {121, 168},
                             {91, 148},
                             {66, 126},
                             {47, 104},
                             {33, 82},
                             {23, 60},
                             {18, 38}}));
    EXPECT_EQ(PointDuDonneur(0), QPoint(-104, -146));
    EXPECT_EQ(PointDuDonneur(8), QPoint(836, 604));
}

TEST(Flight, ThePileStandsAtEachOfTheNinePlaces)
{
    // Numbered row by row from the top left: clear of the cells by 20 points, or centred on them.
    const std::array<int, 3> columns = {-104, 366, 836};
    const std::array<int, 3> rows = {-146, 229, 604};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(PointDuDonneur(3 * row + column), QPoint(columns[column], rows[row]))
                << "place " << 3 * row + column;
}

TEST(Flight, SpiralsTurnTheSameWayTowardsEveryCorner)
{
    platform::Random random(1);
    for (const auto& [mode, clockwise] :
         {std::pair{Distribution::SpiraleHoraire, true}, {Distribution::SpiraleAntiHoraire, false}}) {
        for (const QPoint goal : {QPoint(-300, -200), {300, -200}, {300, 200}, {-300, 200}}) {
            const QPoint middle = Trajectoire({}, goal, 4, CourburesDe(mode, random)).front();
            EXPECT_EQ(middle.x() * goal.y() - middle.y() * goal.x() > 0, clockwise);
        }
    }
}

TEST(Flight, EveryOrderServesEachCellOnceAndSpiralsMoveToANeighbour)
{
    platform::Random random(1);
    for (const int count : kNombresDeCartes) {
        for (int mode = 0; mode < kNbDistributions; ++mode)
            EXPECT_THAT(OrdreDeDistribution(Distribution(mode), count, random),
                        testing::UnorderedElementsAreArray(kCases));
        std::vector<Case> spiral = OrdreDeDistribution(Distribution::SpiraleHoraire, count, random);
        std::erase_if(spiral,
                      [&](Case cell) { return std::ranges::count(CasesDeLaDonne(count), cell) == 0; });
        for (int rank = 1; rank < count; ++rank)
            EXPECT_EQ(std::abs(spiral[rank].colonne - spiral[rank - 1].colonne) +
                          std::abs(spiral[rank].rangee - spiral[rank - 1].rangee),
                      1);
    }
    EXPECT_EQ(OrdreDeDistribution(Distribution::Colonnes, 32, random).at(5), (Case{1, 1}));
}

TEST_F(Dealing, NoOrderOrPositionLeavesATraceOnTheScreen)
{
    start({"Animation=False", "Vitesse Donneur=3",
           "Dossier Courant=" + IdentifiantExterne(home.textDeck("Deck"))});
    const auto onScreen = [] { return winMain().screen()->grabWindow(winMain().winId()).toImage(); };
    loop.act([] {});
    const QImage clean = onScreen();
    ASSERT_FALSE(clean.isNull());
    Options& options = winMain().options;
    options.Animations = true;
    for (int deal = 0; deal < kNbDistributions * kNbPositions; ++deal) {
        options.ModeDistrib = {Distribution(deal % kNbDistributions)};
        options.PosTasCartes = {deal % kNbPositions};
        command("FichierNouvellePartie");
        EXPECT_EQ(onScreen(), clean) << deal;
    }
}

TEST_F(Dealing, EachFlightHasItsSoundUntilAKeyCutsTheDealShort)
{
    start({"Pos Tas Cartes=4"});
    EXPECT_EQ(played.filter("SonCarte").size(), 12);
    ASSERT_FALSE(played.isEmpty());
    EXPECT_EQ(played.back(), "Impatient");
    const QImage dealt = board();

    played.clear();
    held = {Key::Tab};
    const auto before = loop.now();
    command("FichierNouvellePartie");
    EXPECT_THAT(played, ElementsAre(Says("SonCarte"), "Impatient"));
    EXPECT_LT(loop.now() - before, 400ms);
    EXPECT_EQ(board(), dealt);
}

TEST_F(Dealing, ThePileGoesWithItsLastCard)
{
    // Row by row, the last card flies away from the pile in the middle of the board.
    start({"Pos Tas Cartes=4", "Mode de Distrib=2"});
    const QRect pile(PointDuDonneur(4), kTailleCarte);
    choose("FichierNouvellePartie");
    ASSERT_TRUE(loop.runUntil([this] { return cardsOnBoard() == 11; }));
    const QImage withThePile = board().copy(pile);
    bool gone = false;
    bool back = false;
    ASSERT_TRUE(loop.runUntil([&] {
        const bool shown = board().copy(pile) == withThePile;
        back |= gone && shown;
        gone |= !shown;
        return isIdle();
    }));
    EXPECT_TRUE(gone);
    EXPECT_FALSE(back);
}
