// Loading: the load screen's console, games without belts or planets, the saves that cannot be
// played, hand-edited saves that name what does not exist, and tables that cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data.h"
#include "model/globals.h"
#include "save/load_game.h"
#include "save/save_game.h"
#include "save_fixture.h"

namespace {

std::string problemLine(const std::string& what) {
    // `what` is a phrase such as "loading player data". The literals join into one line of output,
    // so the breaks between them in the source do not appear on the screen.
    return "A problem occured while " + what +
           ".  The operation was not carried out due to errors or no data (note that in certain cases no "
           "data "
           "is normal).  Check log for more details and information for bug report submission.\n";
}

const std::string kLoadFailed = "Loading did not complete successfully.  Check game log for more details\n";

// How often `part` stands in `text`.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on behind the whole match, so overlapping finds count once: "aa" stands
    // twice in "aaaa". `part` must not be empty, because the position would then never move and
    // the loop would not end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Tests reach the loader in two ways. load() fills the fixture's own world and player and returns
// the result, while showLoadScreen() fills the global records and adds the framing text and the
// pause. In both cases the save file is the only link between what was saved and what is checked.
class LoadGameTest : public SaveTest {
  protected:
    void saveEveryRecordKind() {
        // These locals hide the fixture's members of the same names, so the members stay untouched
        // until load() fills them.
        GameWorld world;
        Player player;
        buildEveryRecordKind(world, player);
        saveGame(world, player);
    }
    LoadResult load() {
        // The table rows live only for this call, so a second load in the same test cannot pick up
        // rows from the first.
        GameData data;
        return loadSavedGame(world, player, data);
    }

    GameWorld world;
    Player player;
};

TEST_F(LoadGameTest, TheLoadScreenShowsEachTableAsItIsApplied) {
    GameWorld saved;
    Player savedPlayer;
    buildBareGame(saved, savedPlayer, 1);
    savedPlayer.addRelation("Earth Alliance", 80);
    savedPlayer.addCargoItem(31, 5, false, "Ore", "Ferrite", 1.0f);
    Planet& planet = saved.planets.front();
    // The 25 belts show as two dots in the expected text, so the dots do not stand for one row
    // each.
    for (int b = 1; b <= 25; ++b) {
        planet.addAsteroidBelt(0, true, "Belt " + std::to_string(b), 100.0f);
    }
    planet.belts.front().addAsteroid(31, 1, 2, 3, "Rock", "Ferrite", "grey", 4.0f, 5.0f);
    saveGame(saved, savedPlayer);

    EXPECT_TRUE(g_world.showLoadScreen());

    // The whole screen is compared, which fixes the order of the tables as well as their wording.
    // Wingmen and stations have no line, because this game has none and their tables are skipped.
    EXPECT_EQ(console(),
              "Beginning loading process...\n"
              "Opening the save database...\n"
              "Loading player data.Done\n\n"
              "Loading player ship data.Done\n\n"
              "Loading player ship weapon hardpoint data.....Done\n\n"
              "Loading ship cargo data5 units of  have been stored on your ship.\n.Done\n\n"
              "Loading player relationship data.Done\n\n"
              "Loading generated planet data.Done\n\n"
              "Loading asteroid belt data..Done\n\n"
              "Loading asteroid data"
              "Done\n\n"
              "Player data loaded successfully!\n\n"
              "Press any key to continue . . . \n");
    EXPECT_TRUE(g_world.loadedOk);
    EXPECT_EQ(g_player.Name, "Zed");
    EXPECT_EQ(g_world.planets.front().belts.size(), 25u);
    EXPECT_FALSE(logWritten());
}

// Empty lists are flagged 0 and skipped; the belt tables are flagged 1 even when empty, and an
// empty one is no failure. A world without planets is a world too.
TEST_F(LoadGameTest, AGameWithoutBeltsCargoWingmenStationsOrPlanetsLoadsCompletely) {
    for (int planets : {1, 0}) {
        GameWorld saved;
        Player savedPlayer;
        buildBareGame(saved, savedPlayer, planets);
        saveGame(saved, savedPlayer);
        // Without new targets the second round, which expects 0 planets, could still see the one
        // from the first.
        world = GameWorld();
        player = Player();

        EXPECT_EQ(load(), LoadResult::Complete) << console();
        EXPECT_EQ(world.planets.size(), static_cast<std::size_t>(planets));
        EXPECT_EQ(player.shipName, "Osprey");
        EXPECT_EQ(console().find("A problem occured"), std::string::npos) << console();
        EXPECT_FALSE(logWritten());
    }
}

struct UnplayableSave {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores, and has to be unique within the suite.
    std::string name;
    std::string change;  // to a saved game of every record kind
    std::string problem;
};

// GoogleTest prints a parameter through this operator when a test fails; without it the message
// would show the raw bytes of the struct. It has to stay in the namespace of the type to be found.
std::ostream& operator<<(std::ostream& out, const UnplayableSave& save) {
    return out << save.name;
}

class UnplayableSaveTest : public LoadGameTest, public ::testing::WithParamInterface<UnplayableSave> {};

// Nothing of such a load may be played (nor saved over the file): the screen says so, and the
// world and the player are as a program that has just started has them.
TEST_P(UnplayableSaveTest, ShowsTheFailureAndLeavesTheStartUpState) {
    saveEveryRecordKind();
    // The change is made in the file after saving and before loading, so the loader meets it as it
    // would a save edited by hand.
    runOnSaveFile(GetParam().change);

    EXPECT_FALSE(g_world.showLoadScreen());

    const std::string screen = console();
    // Exactly one problem is reported: the table that failed must not draw further problem lines
    // from the tables after it.
    EXPECT_EQ(occurrences(screen, "A problem occured"), 1) << screen;
    EXPECT_NE(screen.find(problemLine(GetParam().problem)), std::string::npos) << screen;
    // Joining the two texts checks that the pause follows the failure message directly, with
    // nothing printed in between.
    EXPECT_NE(screen.find(kLoadFailed + "Press any key to continue . . . \n"), std::string::npos) << screen;
    EXPECT_FALSE(g_world.loadedOk);
    EXPECT_TRUE(g_world.planets.empty());
    EXPECT_TRUE(g_world.stations.empty());
    EXPECT_EQ(g_player.Name, "");
    EXPECT_EQ(g_player.shipName, "");
    EXPECT_TRUE(g_player.relations.empty());
    // The rows read from the file have to go as well, or they would still be in the shared game
    // data at the next load.
    EXPECT_TRUE(worldGameData().saveRows.saveFlagsRows.empty());
}

// The cases cover a table without its row and tables that are missing. A missing planet table
// makes a save unplayable, whereas an empty planet list, as in the test with 0 planets, loads
// completely.
INSTANTIATE_TEST_SUITE_P(
    Saves, UnplayableSaveTest,
    ::testing::Values(UnplayableSave{"NoPlayerRow", "DELETE FROM Player_Data;", "loading player data"},
                      UnplayableSave{"NoShipTable", "DROP TABLE PShip_Data;", "loading player ship data"},
                      UnplayableSave{"NoPlanetTable", "DROP TABLE Generated_Planets;",
                                     "loading planet data"}),
    [](const ::testing::TestParamInfo<UnplayableSave>& info) { return info.param.name; });

TEST_F(LoadGameTest, ASaveWithoutItsFlagsIsAProblemButThePlayerComesBack) {
    saveEveryRecordKind();
    runOnSaveFile("DELETE FROM Save_Flags;");

    // The return value and loadedOk answer different questions: true here means the game can be
    // played, while loadedOk stays false because something was lost. An unplayable save gives
    // false for both.
    EXPECT_TRUE(g_world.showLoadScreen());

    EXPECT_NE(console().find(problemLine("loading save flags")), std::string::npos);
    EXPECT_NE(console().find(kLoadFailed), std::string::npos);
    EXPECT_FALSE(g_world.loadedOk);
    EXPECT_EQ(g_player.Name, kHostileName);
    // The planet rows are still in the file, but without the flags their table is not read.
    EXPECT_TRUE(g_world.planets.empty());
}

struct BadReference {
    std::string name;
    std::string change;   // to a saved game of every record kind
    std::string problem;  // the one problem line it gives
};

std::ostream& operator<<(std::ostream& out, const BadReference& reference) {
    return out << reference.name;
}

class BadReferenceTest : public LoadGameTest, public ::testing::WithParamInterface<BadReference> {};

// A row that names a planet, belt, station, wingman, spread or stored ship that is not there is
// passed over; its table counts one problem, and the rest of the game comes back.
TEST_P(BadReferenceTest, IsPassedOverAsOneProblemOfItsTable) {
    saveEveryRecordKind();
    runOnSaveFile(GetParam().change);

    // A bad row costs the load its Complete result but does not make the save unplayable.
    EXPECT_EQ(load(), LoadResult::WithProblems);

    const std::string screen = console();
    EXPECT_EQ(occurrences(screen, "A problem occured"), 1) << screen;
    EXPECT_NE(screen.find(problemLine(GetParam().problem)), std::string::npos) << screen;
    EXPECT_EQ(player.Name, kHostileName);
    // Both sizes are asserted, so a station or planet row with a wrong ID is kept, not dropped. It
    // is also what makes the loops below cover two records each.
    ASSERT_EQ(world.planets.size(), 2u);
    ASSERT_EQ(world.stations.size(), 2u);
    for (std::size_t i = 0; i < world.stations.size(); ++i) {
        EXPECT_EQ(world.stations[i].ID, static_cast<int>(i) + 1) << "IDs are the positions";
    }
    for (std::size_t i = 0; i < world.planets.size(); ++i) {
        // In the case PlanetIdNotItsPosition the second row says 9, yet the planet must come back
        // with ID 2. Stations follow the same rule: the 7 in the file becomes 2.
        EXPECT_EQ(world.planets[i].ID, static_cast<int>(i) + 1) << "IDs are the positions";
    }
    // Bad references are told on the screen only. The log is kept for trouble with the database
    // itself, such as tables that are not there.
    EXPECT_FALSE(logWritten());
}

// Planets and stations are numbered from 1 and the saved game has two of each, so 0 and 3 are the
// nearest numbers that name nothing. The problem belongs to the step that applies the row, not
// always to the table that was changed: a stored ship's bad station is set in PShip_Data but
// reported as station inventory.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadReferenceTest,
    ::testing::Values(
        BadReference{"DefenseOfPlanet99", "UPDATE Planetary_Defenses SET PID = 99 WHERE TID = 0;",
                     "loading planet defense data"},
        BadReference{"ShieldOfPlanet0", "UPDATE Planetary_Shields SET PID = 0 WHERE TID = 0;",
                     "loading planet shield data"},
        BadReference{"BeltOfPlanet3", "UPDATE GP_Belts SET PID = 3 WHERE TID = 2;",
                     "loading planet asteroid belt data"},
        BadReference{"AsteroidOfBelt0", "UPDATE GPB_Roids SET BID = 0 WHERE AID = 1;",
                     "loading planet asteroid data"},
        BadReference{"StoredItemAtStation0", "UPDATE Player_Station_Inv SET SID = 0 WHERE TID = 0;",
                     "loading station inventory data"},
        BadReference{"StoredShipAtStation5", "UPDATE PShip_Data SET STID = 5 WHERE ID = 2;",
                     "loading station inventory data"},
        BadReference{"StoredShipRow9", "UPDATE Player_Station_Inv SET IID = 9 WHERE Type = 'Ship';",
                     "loading station inventory data"},
        BadReference{"CargoShipRow7", "UPDATE PShip_Inv SET IID = 7 WHERE IType = 'Ship';",
                     "loading player ship cargo data"},
        BadReference{"CargoShipInUse", "UPDATE PShip_Inv SET IID = 0 WHERE IType = 'Ship';",
                     "loading player ship cargo data"},
        BadReference{"ShipOfWingman3", "UPDATE PWShip_Data SET WID = 3;", "loading wingmen ship data"},
        BadReference{"HardpointOfWingman0", "UPDATE PWShip_WHPVect SET WID = 0 WHERE ID = 1;",
                     "loading wingmen weapon hardpoints"},
        BadReference{"SpreadOfWingman2", "UPDATE PWShip_WSpreads SET WID = 2;",
                     "loading wingmen weapon spreads"},
        BadReference{"Spread12", "UPDATE PShip_WSpreads SET Spread_ID = 12 WHERE HPWeapType = 'laser';",
                     "loading player ship spread data"},
        BadReference{"StationIdNotItsPosition", "UPDATE Generated_Stations SET ID = 7 WHERE ID = 2;",
                     "loading station data"},
        BadReference{"PlanetIdNotItsPosition", "UPDATE Generated_Planets SET ID = 9 WHERE ID = 2;",
                     "loading planet data"},
        // The lowest number a file can hold names nothing either, and counting back from it must
        // not overflow.
        BadReference{"DefenseOfTheLowestPlanet",
                     "UPDATE Planetary_Defenses SET PID = -2147483648 WHERE TID = 0;",
                     "loading planet defense data"},
        BadReference{"AsteroidOfTheLowestBelt", "UPDATE GPB_Roids SET BID = -2147483648 WHERE AID = 1;",
                     "loading planet asteroid data"},
        BadReference{"StoredItemAtTheLowestStation",
                     "UPDATE Player_Station_Inv SET SID = -2147483648 WHERE TID = 0;",
                     "loading station inventory data"},
        BadReference{"ShipOfTheLowestWingman", "UPDATE PWShip_Data SET WID = -2147483648;",
                     "loading wingmen ship data"}),
    [](const ::testing::TestParamInfo<BadReference>& info) { return info.param.name; });

TEST_F(LoadGameTest, MissionsGoByTheirStateAndAFlagAtZeroSkipsItsTable) {
    saveEveryRecordKind();
    // The added row has state 4 and must come back among the completed missions. The last
    // statement sets the flag of the relations to 0 and leaves their rows in place, which shows
    // that the flag alone decides whether the table is read.
    runOnSaveFile(
        "UPDATE Mission_Data SET Mission_State = 3 WHERE ID = 3;"
        "UPDATE Mission_Data SET Mission_State = 1 WHERE ID = 5;"
        "INSERT INTO Mission_Data (ID, Name, Mission_State) VALUES (9, 'Lost', 4);"
        "UPDATE Save_Flags SET Flag_Value = 0 WHERE Flag_Name = 'PRData';");

    // Skipping a table because of its flag is normal and does not count as a problem.
    EXPECT_EQ(load(), LoadResult::Complete) << console();

    std::vector<std::string> active;
    for (const Mission& mission : player.activeMissions) {
        active.push_back(mission.Name);
    }
    std::vector<std::string> completed;
    for (const Mission& mission : player.completedMissions) {
        completed.push_back(mission.Name);
    }
    EXPECT_EQ(active, (std::vector<std::string>{"Pirate Sweep", "Smuggler Hunt"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"Prospector's Contract", "Lost"}));
    EXPECT_TRUE(player.relations.empty()) << "the table still has its rows";
}

TEST_F(LoadGameTest, OnlyThePlayersFirstRowIsRead) {
    saveEveryRecordKind();
    // If later rows were applied over the first, the player would come back as "Impostor" with the
    // rank "Admiral".
    runOnSaveFile("INSERT INTO Player_Data (ID, Name, Rank) VALUES (2, 'Impostor', 'Admiral');");

    EXPECT_EQ(load(), LoadResult::Complete);
    EXPECT_EQ(player.Name, kHostileName);
    EXPECT_EQ(player.Rank, "Captain");
}

TEST_F(LoadGameTest, AnAbsentTextIsReportedAndItsRowKeptEmpty) {
    saveEveryRecordKind();
    runOnSaveFile("UPDATE Relationship_Data SET Relation_Name = NULL WHERE RID = 1;");

    // A NULL text is logged but does not lower the result: the load still counts as complete.
    EXPECT_EQ(load(), LoadResult::Complete);
    ASSERT_EQ(player.relations.size(), 3u);
    EXPECT_EQ(player.relations[1].Relation_Name, "");
    // The affinity comes from the same row as the missing name, so only the text is replaced by an
    // empty one and the other columns are kept.
    EXPECT_EQ(player.relations[1].Relation_Affinity, -100);
    // The comparison includes the line number in the report and allows no further entries, so
    // changing either in the loader means changing this list.
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 6", "Data returned equals NULL", 3658}}));
}

// Empty belt tables are a world without belts, but belt tables that are not there lose every belt
// of the save: that is a problem, not a success.
TEST_F(LoadGameTest, BeltTablesThatAreNotThereAreProblems) {
    saveEveryRecordKind();
    // Both tables are dropped to show that each gives its own problem line; the failure of the
    // belts does not hide that of the asteroids.
    runOnSaveFile("DROP TABLE GP_Belts; DROP TABLE GPB_Roids;");

    EXPECT_EQ(load(), LoadResult::WithProblems);
    const std::string screen = console();
    EXPECT_NE(screen.find(problemLine("loading planet asteroid belt data")), std::string::npos) << screen;
    EXPECT_NE(screen.find(problemLine("loading planet asteroid data")), std::string::npos) << screen;
    EXPECT_TRUE(logWritten());
}

// A table whose reading breaks off is not applied in part, and nothing of it is left over for the
// next load.
TEST_F(LoadGameTest, ATableThatFailsHalfwayIsNotAppliedAtAll) {
    saveEveryRecordKind();
    // The view takes the table's name and columns but fails in the middle. The smallest 64-bit
    // integer has no positive counterpart, so SQLite's abs() raises an overflow error for the row
    // with RID 1, while the row with RID 0 can be computed normally.
    runOnSaveFile(
        "ALTER TABLE Relationship_Data RENAME TO Kept;"
        "CREATE VIEW Relationship_Data AS SELECT RID, Relation_Name,"
        " CASE WHEN RID = 1 THEN abs(-9223372036854775808) ELSE Relation_Affinity END AS Relation_Affinity"
        " FROM Kept;");

    EXPECT_EQ(load(), LoadResult::WithProblems);
    // Rows are applied only once the whole table has been read, so even the readable row with RID
    // 0 must not show up.
    EXPECT_TRUE(player.relations.empty());
    EXPECT_NE(console().find(problemLine("loading player relation data")), std::string::npos);
    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 2u) << "the missing row, then the finalize that repeats the engine's error";
    EXPECT_EQ(reports[0], (LoggedReport{"SQL Code 8", "No row queried", 3694}));
    // Only the line is checked for the second report, since its text is the database engine's own
    // message.
    EXPECT_EQ(reports[1].line, 6051);

    // The view has to go first, because the table cannot take its old name back while the view
    // holds it.
    runOnSaveFile("DROP VIEW Relationship_Data; ALTER TABLE Kept RENAME TO Relationship_Data;");
    world = GameWorld();
    player = Player();
    EXPECT_EQ(load(), LoadResult::Complete);
    // Exactly 3: a row left over from the broken read would make it 4.
    EXPECT_EQ(player.relations.size(), 3u);
}

}  // namespace
