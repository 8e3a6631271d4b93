// The game world and the global records as start-up builds them, and the reset tests rely on.

#include <gtest/gtest.h>

#include "model/globals.h"

#include "data/game_data.h"

namespace {

TEST(GameWorldRecord, StartsEmptyWithFifteenPlanetsAndTwentyFiveStationsNearby) {
    const GameWorld world;
    EXPECT_TRUE(world.planets.empty());
    EXPECT_TRUE(world.stations.empty());
    EXPECT_TRUE(world.nearbyPlanets.empty());
    EXPECT_TRUE(world.nearbyStations.empty());
    EXPECT_TRUE(world.planetNames.empty());
    // The two counts are settings and not the sizes of the nearby lists, which are still empty at
    // this point.
    EXPECT_EQ(world.nearbyPlanetCount, 15);
    EXPECT_EQ(world.nearbyStationCount, 25);
    EXPECT_FALSE(world.savedOk);
    EXPECT_FALSE(world.loadedOk);
}

TEST(GlobalRecords, ResetBringsBackTheStartUpState) {
    // Changes something in each of the four global records, the world, the player, the enemy and
    // the game data, so a reset that skipped one would fail below.
    g_world.planets.emplace_back();
    g_world.nearbyStationCount = 3;
    g_player.adjustXarn(500, "set");
    g_player.setRank("Admiral");
    g_player.adjustCEXP(0, "add");
    g_enemy.escorts.emplace_back();
    worldGameData().counter = 9;

    resetGlobalObjects();

    EXPECT_TRUE(g_world.planets.empty());
    // 25 is what a newly built GameWorld has, so the reset restores defaults and does not simply
    // zero the fields.
    EXPECT_EQ(g_world.nearbyStationCount, 25);
    EXPECT_EQ(g_player.getRank(), "Private");
    EXPECT_EQ(g_player.getAffiliation(), "Earth Alliance");
    EXPECT_EQ(g_player.Xarn, 0);
    EXPECT_EQ(g_player.CEXPLvl, 0);
    EXPECT_TRUE(g_enemy.escorts.empty());
    EXPECT_EQ(worldGameData().counter, 0);
}

}  // namespace
