/*
 * Builds the games that the save tests write and gives them direct access to the save file. SetUp
 * has to run before a builder, because the builders fill ships and missions from the installed
 * databases by ID. The two builders append to the world and player they are given, so they expect
 * fresh objects. The tests repeat many of the values, positions and IDs set here as literals, so a
 * change here usually needs one there. The file helpers all work on kSaveDatabasePath, the save
 * itself.
 */
#include "save_fixture.h"

#include "data/database.h"
#include "data/game_data.h"
#include "save/reset.h"
#include "save/save_game.h"
#include "support/game_process.h"

namespace {

// A ship of Ship_Data as the player would keep it stored, where `stationIndex` says.
StoredItem storedShip(int shipDataId, float shield, int stationIndex, const std::string& location) {
    // Only a source for the stats: fillShipStats takes them from this temporary hull together with
    // the shield value. The setters for place and ownership come afterwards, so that their values
    // are the ones that remain.
    Ship hull;
    hull.initFromShipData(shipDataId);
    StoredItem entry;
    entry.fillShipStats(hull, shield);
    entry.isShip = true;
    entry.IID = shipDataId;
    entry.IAmount = 1;
    entry.IType = "Ship";
    entry.ISG2 = hull.SG2;
    entry.setSID(shipDataId);
    entry.setSSID(4);
    // A zero-based index into world.stations, or -1 for a ship carried in the hold.
    entry.setSTID(stationIndex);
    entry.setLocation(location);
    entry.setULB(1);
    return entry;
}

// Only ID, name and affiliation vary; the other values are the same for each station.
Station station(int id, const std::string& name, const std::string& affiliation) {
    Station made;
    made.assignGenerated(id, name, 3, 2, 1.25f, "Friendly", affiliation);
    return made;
}

// The population is 64-bit because the full game uses billions. The maximum is twice the current
// value, so 9,000,000,000 gives 18,000,000,000.
Planet planet(int id, const std::string& name, std::int64_t population) {
    Planet made;
    made.initIdentity(id, name, "", "Earth Alliance", "Human");
    made.EKS = 3.5f;
    made.Planet_Size = 1.1f;
    made.Current_Pop = population;
    made.Max_Pop = population * 2;
    return made;
}

// Derives each asteroid from its index, so neighbours differ and a mix-up shows. With firstOre 31,
// index 2 gets ore 33 and position 21, 42, -63. A count of 0 leaves an empty belt.
void addBelt(Planet& planet, const std::string& name, int asteroids, int firstOre) {
    planet.addAsteroidBelt(0, true, name, 500.0f + static_cast<float>(asteroids));
    AsteroidBelt& belt = planet.belts.back();
    for (int a = 0; a < asteroids; ++a) {
        belt.addAsteroid(firstOre + a, 10 * a + 1, 20 * a + 2, -30 * a - 3, "Rock " + std::to_string(a),
                         "Ore " + std::to_string(a), "A 'pitted' rock", 12.5f + static_cast<float>(a),
                         7.75f + static_cast<float>(a));
    }
}

}  // namespace

void SaveTest::SetUp() {
    SandboxTest::SetUp();
    installDatabases(workFolder(), false);
}

void SaveTest::resetModuleState() {
    resetSaves();
}

// Numbers within a group differ, such as kills from 11 to 17, so swapped columns cannot pass
// unnoticed.
void SaveTest::buildEveryRecordKind(GameWorld& world, Player& player) {
    player.Name = kHostileName;
    player.Rank = "Captain";
    player.Affiliated = "Earth Alliance";
    player.CEXPLvl = 5;
    player.CEXP = 25000;
    player.CEXPTNL = 27599;
    player.Planets_Destroyed = 2;
    player.FKills = 11;
    player.DKills = 12;
    player.CKills = 13;
    player.BCKills = 14;
    player.BKills = 15;
    player.MKills = 16;
    player.TKills = 17;
    player.Xarn = 123456;
    player.Rubies = 2;
    player.Diamonds = 3;
    player.Draconic = 4;
    player.Lithium = 5;
    player.Platinum = 6;
    player.Uranium = 7;
    player.Plutonium = 8;
    player.Nuclear_Waste = 9;

    // Loads the hull first; the lines after it override single values from the data row.
    player.initFromShipData(3);
    player.Ship::setName("Wand'erer");
    player.SPoints = 12.5f;
    // 0.1 and 33.3 have no exact binary form, and the tests compare with EXPECT_EQ, so any
    // rounding on the way through the file fails.
    player.APoints = 0.1f;
    player.HPoints = 33.3f;
    player.MCSpace = 1000.0f;
    player.setMaxWeaponSpreads(2);
    player.installWeapon(1, "laser");
    player.installWeapon(901, "mining laser");
    player.installWeapon(31, "missile");
    player.installWeapon(102, "bomb");
    player.appendToSpread(1, "laser", 0);
    player.appendToSpread(1, "missile", 0);
    // Spread 3 lies above the maximum of 2 set before, and its entry must be saved all the same.
    // The last argument is the place in the laser list, where the mining laser comes second.
    player.appendToSpread(3, "mining laser", 1);
    player.addCargoItem(31, 5, false, "Ore", "Ferrite", 1.0f);
    player.addCargoItem(2, 1, false, "Weapon", "Ion-Particle Blaster", 6.0f);
    player.cargoHold.push_back(storedShip(1, 20.0f, -1, ""));
    player.cargoHold.back().IType = "Ship";

    Player& wingman = player.wingmen.emplace_back();
    wingman.Name = "Kit";
    wingman.Rank = "Lieutenant";
    wingman.CEXPLvl = 3;
    wingman.initFromShipData(1);
    wingman.Ship::setName("Kestrel");
    wingman.HPoints = 40.5f;
    wingman.setMaxWeaponSpreads(1);
    wingman.installWeapon(2, "laser");
    wingman.appendToSpread(1, "laser", 0);

    Mission ore;
    ore.loadFromMissionData(3);
    Mission partly;
    partly.loadFromMissionData(1);
    partly.Mission_State = 1;
    Mission done;
    done.loadFromMissionData(5);
    done.Mission_State = 2;
    player.activeMissions = {ore, partly};
    player.completedMissions = {done};
    player.relations = {{"Earth Alliance", 80}, {"Juslorth Empire", -100}, {"Sluikan Imperium", -85}};

    world.stations.push_back(station(1, "Aldor Outpost", "Earth Alliance"));
    world.stations.push_back(station(2, "Brisk Dock'yard", "Juslorth Empire"));
    // Taken after both push_back calls, since a growing vector may move its elements and leave an
    // earlier reference dangling.
    Station& depot = world.stations.back();
    depot.adjustMaxPlayerStorageSpace(1500.0f, "set");
    depot.addStoredItem(5, 2, false, "Weapon", 7.0f);
    depot.addStoredItem(32, 10, false, "Ore", 1.0f);
    depot.storage.push_back(storedShip(4, 55.5f, 1, "Brisk Dock'yard"));
    depot.addStoredItem(201, 1, false, "Equipment", 25.0f);
    // Needed last, because the ship was pushed straight into storage and not through
    // addStoredItem.
    depot.recountStorageInUse();

    world.planets.push_back(planet(1, "Ka'ri'ta", 9'000'000'000LL));
    // Valid only until the next planet is pushed, so all work on the first planet is finished
    // before that.
    Planet& first = world.planets.back();
    first.Is_Destroyed = true;
    first.addDefenseOrShield(true, 101, false, 0);
    first.addDefenseOrShield(true, 105, false, 0);
    first.addDefenseOrShield(false, 0, true, 3);
    // Damages one defense, so that the check for full integrity after loading means something.
    first.defenses.front().adjustIntegrity(10.0f, "sub");
    addBelt(first, "Ka'ri'ta Asteroid Belt I", 4, 31);
    world.planets.push_back(planet(2, "Brisk", 12'000'000'000LL));
    Planet& second = world.planets.back();
    second.Player_Owned = true;
    second.addDefenseOrShield(false, 0, true, 5);
    addBelt(second, "Brisk Asteroid Belt I", 3, 35);
    addBelt(second, "Brisk Asteroid Belt II", 0, 31);
}

// A minimal game: one ship, no stations, and planets with IDs from 1 to the given count; 0 gives
// none.
void SaveTest::buildBareGame(GameWorld& world, Player& player, int planets) {
    player.Name = "Zed";
    player.initFromShipData(2);
    player.setMaxWeaponSpreads(8);
    for (int id = 1; id <= planets; ++id) {
        world.planets.push_back(planet(id, "Planet " + std::to_string(id), 1000));
    }
}

std::vector<std::vector<std::string>> SaveTest::saveFileRows(const std::string& sql) {
    return queryRows(kSaveDatabasePath, sql);
}

// Returns the first column of the first row. No rows gives an empty string, the same as an empty
// value.
std::string SaveTest::saveFileValue(const std::string& sql) {
    const std::vector<std::vector<std::string>> rows = saveFileRows(sql);
    return rows.empty() || rows.front().empty() ? "" : rows.front().front();
}

void SaveTest::runOnSaveFile(const std::string& sql) {
    runOnDatabase(kSaveDatabasePath, sql);
}

std::vector<std::vector<std::string>> SaveTest::saveFileDump() {
    return dumpTables(kSaveDatabasePath);
}

// A failed assertion returns only from this helper, so a test body that calls it runs on unless it
// checks for the failure.
void SaveTest::saveGame(const GameWorld& world, const Player& player) {
    GameData data;
    ASSERT_TRUE(saveCurrentGame(world, player, data)) << console();
    takeConsole();
}
