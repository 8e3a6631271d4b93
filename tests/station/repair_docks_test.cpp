// The repair docks: prices by relation band, the figure a damaged part is charged for, the menu's
// refusals, and a charge that always equals its quote.

#include <gtest/gtest.h>

#include <string>

#include "model/globals.h"
#include "platform/dice.h"
#include "station/repair_docks.h"
#include "station_fixture.h"

namespace {

// The two maxima differ so that points and percentages cannot be confused on the hull: 50 missing
// points out of 200 are charged as 25.
constexpr int kMaxArmor = 100;
constexpr int kMaxHull = 200;

class RepairDocksTest : public StationTest {
  protected:
    // The player arrives undamaged, with plenty of each repair resource and no relation to the
    // owner. A test then sets only the damage, affinity or holdings it is about.
    void SetUp() override {
        StationTest::SetUp();
        dock.Affiliation = "Earth Alliance";
        g_player.MAPoints = kMaxArmor;
        g_player.MHPoints = kMaxHull;
        g_player.APoints = kMaxArmor;
        g_player.HPoints = kMaxHull;
        // The four resources set here are the ones repairs are paid in, and 10000 is more than the
        // dearest repair in these tests costs.
        hold(10000, 10000, 10000, 10000);
    }

    static void hold(int xarn, int rubies, int diamonds, int draconic) {
        g_player.Xarn = xarn;
        g_player.Rubies = rubies;
        g_player.Diamonds = diamonds;
        g_player.Draconic = draconic;
    }

    // Runs the docks of an Earth Alliance station with the typed input; returns what they printed
    // after the welcome and its pause.
    std::string visitDocks(const std::string& input) {
        // The input has to be in place before the docks run. The welcome is checked here and then
        // cut off, so the tests compare only what follows it. If the docks printed less than the
        // welcome, substr would throw instead of returning an empty text.
        setInput(input);
        g_world.runRepairDocks(dock);
        const std::string printed = takeConsole();
        const std::string opening = message(2009) + kPause;
        EXPECT_EQ(printed.substr(0, opening.size()), opening);
        return printed.substr(opening.size());
    }

    static std::string menu(bool armor, bool hull) {
        std::string text = "Please choose how you want to proceed:\n";
        text += armor ? "1) Repair Armor\n" : "";
        text += hull ? "2) Repair Hull\n" : "";
        // The third line depends on the armor alone, so it is offered even when the hull is
        // intact. Choosing it then is refused, which the menu test covers.
        text += armor ? "3) Repair Both\n" : "";
        return text + "4) Access weapon spread system\n5) Back to station menu\n>\n\n";
    }

    // A station of its own, not part of the world's list, so most tests here can run the docks
    // directly without going through a station visit.
    Station dock;
};

TEST_F(RepairDocksTest, PricesFollowTheAffinityBands) {
    struct Case {
        int affinity;
        RepairPrices prices;
    };
    // Both ends of the bands are listed, because a mistake in a comparison shows at the edges: 77
    // is the lowest affinity at the best price and 76 already pays the next one, 52 and 51 divide
    // the following two bands, and 0 has a price of its own between 1 and -1.
    const Case cases[] = {
        {100, {2, 1, 1, 3}},     {77, {2, 1, 1, 3}},      {76, {4, 2, 1, 7}},       {75, {4, 2, 1, 7}},
        {74, {4, 2, 1, 7}},      {52, {4, 2, 1, 7}},      {51, {5, 3, 3, 8}},       {26, {5, 3, 3, 8}},
        {25, {8, 5, 4, 10}},     {1, {8, 5, 4, 10}},      {0, {10, 6, 7, 11}},      {-1, {13, 9, 8, 12}},
        {-22, {13, 9, 8, 12}},   {-23, {18, 11, 10, 16}}, {-48, {18, 11, 10, 16}},  {-49, {22, 16, 14, 20}},
        {-74, {22, 16, 14, 20}}, {-75, {28, 19, 20, 35}}, {-100, {28, 19, 20, 35}},
    };
    for (const Case& c : cases) {
        const RepairPrices prices = repairPricesFor(c.affinity);
        EXPECT_EQ(prices.xarn, c.prices.xarn) << c.affinity;
        EXPECT_EQ(prices.rubies, c.prices.rubies) << c.affinity;
        EXPECT_EQ(prices.diamonds, c.prices.diamonds) << c.affinity;
        EXPECT_EQ(prices.draconic, c.prices.draconic) << c.affinity;
    }
}

TEST_F(RepairDocksTest, FigureIsTheMissingShareRoundedHalfUpAndAtLeastOneForADamagedPart) {
    struct Case {
        float points;
        float maximum;
        int figure;
    };
    // The figure is the missing share in percent. 98.5 of 100 lacks 1.5 and gives 2, 98.6 lacks
    // 1.4 and gives 1, and 200 of 300 lacks 33.3 and gives 33. 99.6 would round to 0, but a
    // damaged part must not be repaired for nothing. Points below zero are capped at 100. With a
    // maximum of 0 there is no share to divide, so the result depends only on whether the points
    // are negative.
    const Case cases[] = {
        {100.0f, 100.0f, 0},  // intact
        {120.0f, 100.0f, 0},  // above its maximum
        {99.6f, 100.0f, 1},   // a scratch that rounds to 0
        {98.5f, 100.0f, 2},   // a half rounds up
        {98.6f, 100.0f, 1},  {60.0f, 100.0f, 40},   {200.0f, 300.0f, 33},
        {0.0f, 100.0f, 100}, {-35.0f, 100.0f, 100},  // battle damage beyond the part
        {0.0f, 0.0f, 0},                             // a part the hull does not have
        {-5.0f, 0.0f, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(repairFigure(c.points, c.maximum).points, c.figure) << c.points << " of " << c.maximum;
    }
}

TEST_F(RepairDocksTest, ArmorQuoteAndChargeAtAnAlliedStation) {
    g_player.addRelation("Earth Alliance", 80);
    g_player.APoints = 60.0f;
    // Exactly the price of the repair: 40 points at 2, 1, 1 and 3 each. This shows that holding
    // the exact amount is enough and that the charge leaves 0 of all four.
    hold(80, 40, 40, 120);
    EXPECT_EQ(visitDocks("1\ny\n"),
              menu(true, false) +
                  "Due to your current affinity with the entity that owns this station, 80, the cost for "
                  "repairing your armor to full strength will be, per percentage point (rounded):\n"
                  "Xarn Cost: 2\nRuby Cost: 1\nDiamond Cost: 1\nDraconic Cost: 3\n\n"
                  "Your armor is damaged by 40%.  The total cost to repair will be: \n"
                  "Xarn Cost: 80\nRuby Cost: 40\nDiamond Cost: 40\nDraconic Cost: 120\n\n"
                  "Continue with Repair?\n(Y/y)es, (N/n)o\n>");
    EXPECT_EQ(g_player.APoints, kMaxArmor);
    EXPECT_EQ(g_player.Xarn, 0);
    EXPECT_EQ(g_player.Rubies, 0);
    EXPECT_EQ(g_player.Diamonds, 0);
    EXPECT_EQ(g_player.Draconic, 0);
}

TEST_F(RepairDocksTest, EveryRepairChargesExactlyWhatItsQuoteShows) {
    struct Case {
        const char* input;
        int affinity;
        float armor;
        float hull;
        int armorFigure;
        int hullFigure;
    };
    // The rounding matters in several rows: a hull of 1 out of 200 lacks 99.5 percent and is
    // charged as 100, and 199 out of 200 lacks 0.5 and is charged as 1. The affinities fall into
    // five different price bands. The third row chooses the hull only, so its armor figure is 0
    // although the armor is damaged.
    const Case cases[] = {
        {"1\ny\n", -75, 99.6f, kMaxHull, 1, 0}, {"2\nY\n", 0, kMaxArmor, 150.0f, 0, 25},
        {"2\ny\n", 75, 30.0f, 0.0f, 0, 100},  // the hull alone; the armor stays damaged
        {"3\ny\n", -30, 50.0f, 1.0f, 50, 100},  {"3\ny\n", 30, 99.6f, 199.0f, 1, 1},
    };
    for (const Case& c : cases) {
        // Clears the relation left by the case before, so the docks price by the affinity of this
        // case.
        g_player.relations.clear();
        g_player.addRelation("Earth Alliance", c.affinity);
        g_player.APoints = c.armor;
        g_player.HPoints = c.hull;
        hold(10000, 10000, 10000, 10000);
        const std::string printed = visitDocks(c.input);

        const RepairPrices prices = repairPricesFor(c.affinity);
        // A repair of both parts is charged as one sum of points. For the fourth row that is 50 +
        // 100 = 150 points at 18 Xarn, so 2700.
        const int points = c.armorFigure + c.hullFigure;
        // The total is built up to the question that follows it, so the search cannot match the
        // list of prices per point earlier in the quote.
        const std::string totals = "Xarn Cost: " + std::to_string(prices.xarn * points) +
                                   "\nRuby Cost: " + std::to_string(prices.rubies * points) +
                                   "\nDiamond Cost: " + std::to_string(prices.diamonds * points) +
                                   "\nDraconic Cost: " + std::to_string(prices.draconic * points) + "\n\n" +
                                   "Continue with Repair?";
        EXPECT_NE(printed.find(totals), std::string::npos) << c.input << printed;
        if (c.armorFigure > 0) {
            EXPECT_NE(printed.find("armor is damaged by " + std::to_string(c.armorFigure) + "%"),
                      std::string::npos)
                << c.input;
        }
        if (c.hullFigure > 0) {
            EXPECT_NE(printed.find("hull is damaged by " + std::to_string(c.hullFigure) + "%"),
                      std::string::npos)
                << c.input;
        }
        EXPECT_EQ(g_player.Xarn, 10000 - prices.xarn * points) << c.input;
        EXPECT_EQ(g_player.Rubies, 10000 - prices.rubies * points) << c.input;
        EXPECT_EQ(g_player.Diamonds, 10000 - prices.diamonds * points) << c.input;
        EXPECT_EQ(g_player.Draconic, 10000 - prices.draconic * points) << c.input;
        // A part that was not chosen must keep its points, and a chosen one goes to its full
        // maximum, even when its figure was rounded down.
        EXPECT_EQ(g_player.APoints, c.armorFigure > 0 ? kMaxArmor : c.armor) << c.input;
        EXPECT_EQ(g_player.HPoints, c.hullFigure > 0 ? kMaxHull : c.hull) << c.input;
    }
}

// The holdings are set to the exact price and then lowered by one unit in one resource at a time.
// All four must be checked before any is charged, or a shortage in a later one would still cost
// the player the earlier ones.
TEST_F(RepairDocksTest, OneResourceShortPaysAndRepairsNothing) {
    g_player.addRelation("Earth Alliance", 80);
    // 40 points of armor and 40 of hull cost 2/1/1/3 each.
    struct Case {
        const char* input;
        int points;
        int shortMessage;
    };
    // The armor at 60 of 100 and the hull at 120 of 200 both lack 40 percent, so one part costs 40
    // points and both cost 80. A single repair and a repair of both have different messages for a
    // shortage.
    const Case cases[] = {{"1\ny\n", 40, 2013}, {"3\ny\n", 80, 2024}};
    for (const Case& c : cases) {
        for (int shortOf = 0; shortOf < 4; ++shortOf) {
            int holdings[4] = {2 * c.points, c.points, c.points, 3 * c.points};
            holdings[shortOf] -= 1;
            hold(holdings[0], holdings[1], holdings[2], holdings[3]);
            // The damage is set again for each round, so a repair carried out by mistake in one
            // round cannot hide a mistake in the next.
            g_player.APoints = 60.0f;
            g_player.HPoints = 120.0f;
            const std::string printed = visitDocks(c.input);
            EXPECT_EQ(printed.substr(printed.size() - message(c.shortMessage).size() - 1),
                      message(c.shortMessage) + "\n")
                << c.input << " short of resource " << shortOf;
            EXPECT_EQ(g_player.Xarn, holdings[0]);
            EXPECT_EQ(g_player.Rubies, holdings[1]);
            EXPECT_EQ(g_player.Diamonds, holdings[2]);
            EXPECT_EQ(g_player.Draconic, holdings[3]);
            EXPECT_EQ(g_player.APoints, 60.0f);
            EXPECT_EQ(g_player.HPoints, 120.0f);
        }
    }
}

// The hull is at 20 of 200, so the quote is for 90 points and the player could easily pay it. That
// the holdings and the hull stay the same is due to the answer alone.
TEST_F(RepairDocksTest, DecliningTheQuoteChangesNothing) {
    g_player.addRelation("Earth Alliance", 80);
    g_player.HPoints = 20.0f;
    const std::string printed = visitDocks("2\nn\n");
    EXPECT_EQ(printed.substr(printed.size() - message(29).size()), message(29));
    EXPECT_EQ(g_player.HPoints, 20.0f);
    EXPECT_EQ(g_player.Xarn, 10000);
}

TEST_F(RepairDocksTest, MenuOffersTheDamagedPartsAndRefusesTheOthers) {
    struct Case {
        float armor;
        float hull;
        const char* input;
        std::string after;  // what follows the menu
    };
    // Each choice is paired with a state that refuses it: 1 needs damaged armor, 2 a damaged hull
    // and 3 both. A number that is not on the menu and a word are refused with message 5, while 5
    // leaves without any further text.
    const Case cases[] = {
        {kMaxArmor, 20.0f, "1\n", message(2010)},    {20.0f, kMaxHull, "2\n", message(2011)},
        {20.0f, kMaxHull, "3\n", message(2012)},  // offered, but both must be damaged
        {kMaxArmor, kMaxHull, "3\n", message(2012)}, {20.0f, 20.0f, "9\n", message(5)},
        {20.0f, 20.0f, "x\n", message(5)},           {20.0f, 20.0f, "5\n", ""},
    };
    for (const Case& c : cases) {
        g_player.APoints = c.armor;
        g_player.HPoints = c.hull;
        const bool armorDamaged = c.armor < kMaxArmor;
        const bool hullDamaged = c.hull < kMaxHull;
        // Compares the whole output, so it also shows that a refusal ends the visit instead of
        // showing the menu again.
        EXPECT_EQ(visitDocks(c.input), menu(armorDamaged, hullDamaged) + c.after) << c.input;
        EXPECT_EQ(g_player.Xarn, 10000);
    }
}

// Leaving at once creates no relation. Any other choice does, even one that is refused: the armor
// is intact here, so choosing 1 repairs nothing and still meets the owner.
TEST_F(RepairDocksTest, OwnerMetForTheFirstTimeGetsARolledRelationUnlessThePlayerLeaves) {
    visitDocks("5\n");
    EXPECT_TRUE(g_player.relations.empty());

    // A refused choice meets the owner too: a roll of 40 gives 40 % 41 - 20.
    platform::scriptRolls({40});
    visitDocks("1\n");
    ASSERT_EQ(g_player.relations.size(), 1u);
    EXPECT_EQ(g_player.relations[0].getName(), "Earth Alliance");
    EXPECT_EQ(g_player.relations[0].getAffinity(), 20);

    // From then on the docks price by that relation and roll nothing.
    g_player.APoints = 50.0f;
    const std::string printed = visitDocks("1\nn\n");
    EXPECT_NE(printed.find("owns this station, 20, "), std::string::npos);
    // Affinity 20 lies in the band from 1 to 25, which costs 8 Xarn per point. The line break in
    // the search keeps it from matching a longer number, and the total for 50 points would be 400.
    EXPECT_NE(printed.find("Xarn Cost: 8\n"), std::string::npos);
    EXPECT_EQ(g_player.relations.size(), 1u);
    // The one scripted roll was used by the first meeting.
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

TEST_F(RepairDocksTest, TheWeaponSpreadSystemEditsThePlayersSpreadsAndLeavesTheDocks) {
    g_player.addRelation("Earth Alliance", 80);
    g_player.APoints = 50.0f;
    // The player needs room for spreads and one that is filled, otherwise the editor would have
    // nothing to delete.
    g_player.setMaxWeaponSpreads(8);
    g_player.appendToSpread(2, "laser", 0);
    // The editor opens on a new spread (cancelled here), then its menu: delete spread 2, yes; done.
    const std::string printed = visitDocks("4\n0\n2\n2\ny\n4\n");
    EXPECT_TRUE(
        printed.starts_with(menu(true, false) + "Please choose one of the following empty weapon spreads: "))
        << printed;
    EXPECT_TRUE(printed.ends_with("4) Done \n>\n\n")) << "back to the station menu, not the repair menu";
    EXPECT_EQ(g_player.getSpreadSize(2), 0);
    // The damaged armor is untouched, so the editor's typed numbers were not taken as repair
    // choices.
    EXPECT_EQ(g_player.APoints, 50.0f);
}

TEST_F(RepairDocksTest, TheStationMenuOpensTheDocksAndTheDocksReturnToIt) {
    Station& station = addKnownStation("Vega Alpha");
    // 1 opens the docks from the station menu, 5 leaves them and 12 leaves the station. The player
    // is undamaged, so the docks' menu shows only its last two entries.
    setInput("1\n5\n12\n");
    g_world.visitStation(station);
    const std::string printed = takeConsole();
    const std::size_t docks = printed.find(message(2009) + kPause + menu(false, false));
    ASSERT_NE(docks, std::string::npos) << printed;
    // The search starts at the docks' text, so it finds the station's welcome printed after the
    // return and not the one from the arrival.
    EXPECT_NE(printed.find("\nWelcome to Vega Alpha Station.\n", docks), std::string::npos) << printed;
}

}  // namespace
