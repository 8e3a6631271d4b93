// A game with every kind of record saved and loaded into fresh objects, compared field by field
// with what was saved, and the file it went through held against the table layouts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data.h"
#include "model/hardpoint_lists.h"
#include "save/load_game.h"
#include "save/save_game.h"
#include "save_fixture.h"

namespace {

// Every use needs variables named saved, loaded and where in scope. The comparison is non-fatal,
// so one run reports each differing field, and #field puts its name in the message. The macro is
// undefined again after the last helper.
#define EXPECT_SAME(field) EXPECT_EQ(loaded.field, saved.field) << where << ": " #field

// Walks the hardpoint lists of the saved ship and, for each kind, visits the loaded ship's list of
// that same kind. The lists are taken as const auto&, so one body serves whatever element type a
// list has.
void expectSameHardpoints(const Ship& saved, const Ship& loaded, const std::string& where) {
    forEachHardpointList(saved, [&](const HardpointKindInfo& info, const auto& savedList) {
        visitHardpointList(loaded, info.kind, [&](const HardpointKindInfo&, const auto& loadedList) {
            // Fatal because the loop below indexes loadedList by the saved size and would read
            // past the end of a shorter list. The return it makes leaves only the inner lambda, so
            // the remaining kinds are still compared.
            ASSERT_EQ(loadedList.size(), savedList.size()) << where << ": " << info.type;
            for (std::size_t i = 0; i < savedList.size(); ++i) {
                // Shadows the ships of the same names, so that EXPECT_SAME compares hardpoints
                // here.
                const auto& saved = savedList[i];
                const auto& loaded = loadedList[i];
                EXPECT_SAME(number);
                EXPECT_SAME(type);
                EXPECT_SAME(weapon.weaponId);
                EXPECT_SAME(weapon.name);
                EXPECT_SAME(weapon.unitSize);
            }
        });
    });
}

// Spreads are numbered from 1. The loop runs to kStoredSpreadCount and not to the ship's
// Max_Weapon_Spreads, so a filled spread above that maximum is compared too: the built player has
// a maximum of 2 and an entry in spread 3.
void expectSameSpreads(const Ship& saved, const Ship& loaded, const std::string& where) {
    for (int n = 1; n <= kStoredSpreadCount; ++n) {
        const std::vector<SpreadEntry> savedSpread = saved.copySpread(n);
        const std::vector<SpreadEntry> loadedSpread = loaded.copySpread(n);
        // A size mismatch returns from this function, so later spreads of the ship go unchecked,
        // while the caller carries on with its other comparisons.
        ASSERT_EQ(loadedSpread.size(), savedSpread.size()) << where << ": spread " << n;
        for (std::size_t i = 0; i < savedSpread.size(); ++i) {
            EXPECT_EQ(loadedSpread[i].hardpointNumber, savedSpread[i].hardpointNumber)
                << where << ": spread " << n;
            EXPECT_EQ(loadedSpread[i].weaponType, savedSpread[i].weaponType) << where << ": spread " << n;
        }
    }
}

// What every ship keeps in the save, the wingmen's included.
void expectSameHull(const Ship& saved, const Ship& loaded, const std::string& where) {
    EXPECT_SAME(shipName);
    EXPECT_SAME(Class);
    EXPECT_SAME(TLevel);
    EXPECT_SAME(SPoints);
    EXPECT_SAME(APoints);
    EXPECT_SAME(HPoints);
    EXPECT_SAME(MSPoints);
    EXPECT_SAME(MAPoints);
    EXPECT_SAME(MHPoints);
    EXPECT_SAME(MInit);
    EXPECT_SAME(LB);
    EXPECT_SAME(MT);
    EXPECT_SAME(BH);
    EXPECT_SAME(RM);
    EXPECT_SAME(HWB);
    EXPECT_SAME(WHP);
    EXPECT_SAME(ULB);
    EXPECT_SAME(UMT);
    EXPECT_SAME(UBH);
    EXPECT_SAME(URM);
    EXPECT_SAME(UHWB);
    EXPECT_SAME(Max_Weapon_Spreads);
    // The lists go to helpers of their own, because a fatal size mismatch in one of them then ends
    // only that helper.
    expectSameHardpoints(saved, loaded, where);
    expectSameSpreads(saved, loaded, where);
}

// Compares by position, so a reordered hold or storage fails even if it has the same entries. The
// owner text names the container in messages, as in "cargo hold entry 2".
void expectSameStoredItems(const std::vector<StoredItem>& savedItems,
                           const std::vector<StoredItem>& loadedItems, const std::string& owner) {
    ASSERT_EQ(loadedItems.size(), savedItems.size()) << owner;
    for (std::size_t i = 0; i < savedItems.size(); ++i) {
        const StoredItem& saved = savedItems[i];
        const StoredItem& loaded = loadedItems[i];
        const std::string where = owner + " entry " + std::to_string(i);
        EXPECT_SAME(IID);
        EXPECT_SAME(IAmount);
        EXPECT_SAME(ISG2);
        EXPECT_SAME(IType);
        EXPECT_SAME(isShip);
        // The stats are compared for ships alone; for other goods they are not part of what must
        // survive. The saved entry decides, and a loaded entry that lost its flag has already been
        // reported by the isShip check above.
        if (saved.isShip) {
            EXPECT_SAME(stats.Name);
            EXPECT_SAME(stats.Class);
            EXPECT_SAME(stats.TLevel);
            EXPECT_SAME(stats.SPoints);
            EXPECT_SAME(stats.APoints);
            EXPECT_SAME(stats.HPoints);
            EXPECT_SAME(stats.MSPoints);
            EXPECT_SAME(stats.MAPoints);
            EXPECT_SAME(stats.MHPoints);
            EXPECT_SAME(stats.MInit);
            EXPECT_SAME(stats.LB);
            EXPECT_SAME(stats.MT);
            EXPECT_SAME(stats.BH);
            EXPECT_SAME(stats.RM);
            EXPECT_SAME(stats.HWB);
            EXPECT_SAME(stats.WHP);
            EXPECT_SAME(stats.ULB);
            EXPECT_SAME(stats.UMT);
            EXPECT_SAME(stats.UBH);
            EXPECT_SAME(stats.URM);
            EXPECT_SAME(stats.UHWB);
            EXPECT_SAME(stats.SG2);
            EXPECT_SAME(stats.MCSpace);
            EXPECT_SAME(stats.SID);
            EXPECT_SAME(stats.SSID);
            EXPECT_SAME(stats.STID);
            EXPECT_SAME(stats.Location);
        }
    }
}

// Serves both the active and the completed missions, with list as the label. Order counts: entry i
// of one list is held against entry i of the other.
void expectSameMissions(const std::vector<Mission>& savedList, const std::vector<Mission>& loadedList,
                        const std::string& list) {
    ASSERT_EQ(loadedList.size(), savedList.size()) << list;
    for (std::size_t i = 0; i < savedList.size(); ++i) {
        const Mission& saved = savedList[i];
        const Mission& loaded = loadedList[i];
        const std::string where = list + " " + std::to_string(i);
        EXPECT_SAME(ID);
        EXPECT_SAME(Name);
        EXPECT_SAME(Description);
        EXPECT_SAME(Type);
        EXPECT_SAME(CBE_Lvl_Req);
        EXPECT_SAME(Ship_Class_Req);
        EXPECT_SAME(Item_Req);
        EXPECT_SAME(Duration);
        EXPECT_SAME(Difficulty);
        EXPECT_SAME(Locale_Sector);
        EXPECT_SAME(Locale_System);
        EXPECT_SAME(Target_Name);
        EXPECT_SAME(Target_Ship_Class);
        EXPECT_SAME(Bounty);
        EXPECT_SAME(Xarn_Reward);
        EXPECT_SAME(Ruby_Reward);
        EXPECT_SAME(Diamond_Reward);
        EXPECT_SAME(Draconic_Reward);
        EXPECT_SAME(Lithium_Reward);
        EXPECT_SAME(Platinum_Reward);
        EXPECT_SAME(Uranium_Reward);
        EXPECT_SAME(Plutonium_Reward);
        EXPECT_SAME(Nuclear_Waste_Reward);
        EXPECT_SAME(CEXP_Reward);
        EXPECT_SAME(Item_Reward);
        EXPECT_SAME(Mission_State);
    }
}

// Covers the pilot, the ship flown, the hold, missions, relations and wingmen. The race is left
// out here and checked by the test itself.
void expectSamePlayer(const Player& saved, const Player& loaded) {
    const std::string where = "player";
    EXPECT_SAME(Name);
    EXPECT_SAME(Rank);
    EXPECT_SAME(Affiliated);
    EXPECT_SAME(CEXPLvl);
    EXPECT_SAME(CEXP);
    EXPECT_SAME(CEXPTNL);
    EXPECT_SAME(Planets_Destroyed);
    EXPECT_SAME(FKills);
    EXPECT_SAME(DKills);
    EXPECT_SAME(CKills);
    EXPECT_SAME(BCKills);
    EXPECT_SAME(BKills);
    EXPECT_SAME(MKills);
    EXPECT_SAME(TKills);
    EXPECT_SAME(Xarn);
    EXPECT_SAME(Rubies);
    EXPECT_SAME(Diamonds);
    EXPECT_SAME(Draconic);
    EXPECT_SAME(Lithium);
    EXPECT_SAME(Platinum);
    EXPECT_SAME(Uranium);
    EXPECT_SAME(Plutonium);
    EXPECT_SAME(Nuclear_Waste);
    // Player is passed as the Ship it derives from, so the same hull check serves the player and
    // the wingmen.
    expectSameHull(saved, loaded, "player's ship");
    // These ship fields are compared for the player only; expectSameHull leaves them out, and so
    // they are not demanded of wingmen.
    EXPECT_SAME(SG2);
    EXPECT_SAME(MCSpace);
    EXPECT_SAME(SID);
    EXPECT_SAME(SSID);
    EXPECT_SAME(STID);
    EXPECT_SAME(Location);
    expectSameStoredItems(saved.cargoHold, loaded.cargoHold, "cargo hold");
    expectSameMissions(saved.activeMissions, loaded.activeMissions, "active mission");
    expectSameMissions(saved.completedMissions, loaded.completedMissions, "completed mission");
    // A fatal mismatch here also skips the wingmen, since it returns from the whole function.
    ASSERT_EQ(loaded.relations.size(), saved.relations.size());
    for (std::size_t i = 0; i < saved.relations.size(); ++i) {
        EXPECT_EQ(loaded.relations[i].Relation_Name, saved.relations[i].Relation_Name);
        EXPECT_EQ(loaded.relations[i].Relation_Affinity, saved.relations[i].Relation_Affinity);
    }
    ASSERT_EQ(loaded.wingmen.size(), saved.wingmen.size());
    // A wingman is a Player, but only name, rank, level and hull are compared. Anything else set
    // on a wingman could be lost without failing this test. Labels count from 1, so index 0 reads
    // "wingman 1".
    for (std::size_t w = 0; w < saved.wingmen.size(); ++w) {
        const Player& savedWingman = saved.wingmen[w];
        const Player& loadedWingman = loaded.wingmen[w];
        EXPECT_EQ(loadedWingman.Name, savedWingman.Name);
        EXPECT_EQ(loadedWingman.Rank, savedWingman.Rank);
        EXPECT_EQ(loadedWingman.CEXPLvl, savedWingman.CEXPLvl);
        expectSameHull(savedWingman, loadedWingman, "wingman " + std::to_string(w + 1));
    }
}

// Stations are matched by index, which matters beyond this check: a stored ship's STID is such an
// index into world.stations.
void expectSameStations(const GameWorld& savedWorld, const GameWorld& loadedWorld) {
    ASSERT_EQ(loadedWorld.stations.size(), savedWorld.stations.size());
    for (std::size_t s = 0; s < savedWorld.stations.size(); ++s) {
        const Station& saved = savedWorld.stations[s];
        const Station& loaded = loadedWorld.stations[s];
        const std::string where = "station " + std::to_string(s);
        EXPECT_SAME(ID);
        EXPECT_SAME(Name);
        EXPECT_SAME(Affiliation);
        EXPECT_SAME(Disposition);
        EXPECT_SAME(TLevel);
        EXPECT_SAME(SLevel);
        EXPECT_SAME(Max_Player_Storage_Space);
        EXPECT_SAME(Cost_Multiplier);
        // A running total, not a plain setting: the fixture recounts it after filling the storage,
        // so that the saved side matches its items before the comparison.
        EXPECT_SAME(storageInUse);
        expectSameStoredItems(saved.storage, loaded.storage, where);
    }
}

// Goes down from planet to defenses, shields, belts and asteroids. Each size is asserted before
// its loop indexes the loaded side, and a mismatch ends the check for all remaining planets.
void expectSamePlanets(const GameWorld& savedWorld, const GameWorld& loadedWorld) {
    ASSERT_EQ(loadedWorld.planets.size(), savedWorld.planets.size());
    for (std::size_t p = 0; p < savedWorld.planets.size(); ++p) {
        const Planet& saved = savedWorld.planets[p];
        const Planet& loaded = loadedWorld.planets[p];
        // Not const, because the asteroid loop replaces it with a label that also names the belt
        // and the asteroid.
        std::string where = "planet " + std::to_string(p);
        EXPECT_SAME(ID);
        EXPECT_SAME(Name);
        EXPECT_SAME(Affiliation);
        EXPECT_SAME(Disposition);
        EXPECT_SAME(Race);
        EXPECT_SAME(Player_Owned);
        EXPECT_SAME(Is_Destroyed);
        EXPECT_SAME(EKS);
        EXPECT_SAME(Planet_Size);
        EXPECT_SAME(Current_Pop);
        EXPECT_SAME(Max_Pop);
        ASSERT_EQ(loaded.defenses.size(), saved.defenses.size()) << where;
        for (std::size_t d = 0; d < saved.defenses.size(); ++d) {
            EXPECT_EQ(loaded.defenses[d].ID, saved.defenses[d].ID) << where;
            EXPECT_EQ(loaded.defenses[d].name, saved.defenses[d].name) << where;
            // Kept as designed: a defense comes back from its data row at full integrity.
            EXPECT_EQ(loaded.defenses[d].integrity, loaded.defenses[d].maxIntegrity) << where;
        }
        ASSERT_EQ(loaded.shields.size(), saved.shields.size()) << where;
        for (std::size_t s = 0; s < saved.shields.size(); ++s) {
            EXPECT_EQ(loaded.shields[s].ID, saved.shields[s].ID) << where;
            EXPECT_EQ(loaded.shields[s].name, saved.shields[s].name) << where;
        }
        ASSERT_EQ(loaded.belts.size(), saved.belts.size()) << where;
        for (std::size_t b = 0; b < saved.belts.size(); ++b) {
            const AsteroidBelt& savedBelt = saved.belts[b];
            const AsteroidBelt& loadedBelt = loaded.belts[b];
            EXPECT_EQ(loadedBelt.BName, savedBelt.BName) << where;
            EXPECT_EQ(loadedBelt.BSize, savedBelt.BSize) << where;
            EXPECT_EQ(loadedBelt.BFull, savedBelt.BFull) << where;
            ASSERT_EQ(loadedBelt.asteroids.size(), savedBelt.asteroids.size()) << where;
            for (std::size_t a = 0; a < savedBelt.asteroids.size(); ++a) {
                // Shadows the planets, so that EXPECT_SAME below reads asteroid fields.
                const Asteroid& saved = savedBelt.asteroids[a];
                const Asteroid& loaded = loadedBelt.asteroids[a];
                where = "planet " + std::to_string(p) + " belt " + std::to_string(b) + " asteroid " +
                        std::to_string(a);
                EXPECT_SAME(AName);
                EXPECT_SAME(OName);
                EXPECT_SAME(AOID);
                EXPECT_SAME(ADesc);
                EXPECT_SAME(ASize);
                EXPECT_SAME(OAmount);
                EXPECT_SAME(XPos);
                EXPECT_SAME(YPos);
                EXPECT_SAME(ZPos);
            }
        }
    }
}

#undef EXPECT_SAME

// Saves the full game before each test and keeps the originals, so a test can compare either a
// loaded game or the raw file with them.
class RoundTripTest : public SaveTest {
  protected:
    // The base set-up comes first because it installs the databases that buildEveryRecordKind
    // reads ships and missions from. If saveGame fails its assertion, GoogleTest does not run the
    // test body.
    void SetUp() override {
        SaveTest::SetUp();
        buildEveryRecordKind(savedWorld, savedPlayer);
        saveGame(savedWorld, savedPlayer);
    }

    GameWorld savedWorld;
    Player savedPlayer;
};

TEST_F(RoundTripTest, TheLoadedGameIsTheSavedOneFieldByField) {
    GameWorld loadedWorld;
    Player loadedPlayer;
    // A new GameData, not the one used for saving, so nothing can reach the loaded game through
    // it; the data has to come from the file.
    GameData loadData;
    // Fatal, because field comparisons against a half-loaded game would only bury the real
    // failure. The console text is added to the message.
    ASSERT_EQ(loadSavedGame(loadedWorld, loadedPlayer, loadData), LoadResult::Complete) << console();

    expectSamePlayer(savedPlayer, loadedPlayer);
    expectSameStations(savedWorld, loadedWorld);
    expectSamePlanets(savedWorld, loadedWorld);
    // The builder assigns the player no race directly and expectSamePlayer does not compare it, so
    // the value after loading is checked here.
    EXPECT_EQ(loadedPlayer.race, "Human");
    EXPECT_TRUE(loadData.saveRows.pShipDataRows.empty()) << "the rows are let go when loading ends";
    EXPECT_EQ(console().find("A problem occured"), std::string::npos) << console();
    EXPECT_TRUE(loggedReports().empty());
}

// Reads the file with plain SQL, so an error that saving and loading make in the same way, and
// that would cancel out in the test above, still shows. The queries have no ORDER BY, so the
// expected lists also depend on the order in which rows come back.
TEST_F(RoundTripTest, TheFileHoldsTheGameInTheTablesLayout) {
    EXPECT_EQ(saveFileRows("SELECT ID, Name, CEXPLvl, Xarn, Nuclear_Waste FROM Player_Data"),
              (std::vector<std::vector<std::string>>{{"1", kHostileName, "5", "123456", "9"}}));
    // The ship in use, the ship stored at the second station, the ship in the hold.
    EXPECT_EQ(saveFileRows("SELECT ID, Name, SID, SSID, STID, Location FROM PShip_Data"),
              (std::vector<std::vector<std::string>>{{"1", "Wand'erer", "3", "-1", "-1", "none"},
                                                     {"2", "Incurses", "4", "4", "1", "Brisk Dock'yard"},
                                                     {"3", "Arcon", "1", "4", "-1", ""}}));
    // In SQLite typeof tells text from NULL. A count of 3 means that the blank location of the
    // ship in the hold is stored as an empty string.
    EXPECT_EQ(saveFileValue("SELECT count(*) FROM PShip_Data WHERE typeof(Location) = 'text'"), "3");
    // SID here is the station's ID, 2, whereas STID in PShip_Data is its index, 1. The ship's IID
    // is not its Ship_Data number 4 but 1, one below its PShip_Data ID of 2.
    EXPECT_EQ(saveFileRows("SELECT TID, SID, IID, Number_Of_Items, Type FROM Player_Station_Inv"),
              (std::vector<std::vector<std::string>>{{"0", "2", "5", "2", "Weapon"},
                                                     {"1", "2", "32", "10", "Ore"},
                                                     {"2", "2", "1", "1", "Ship"},
                                                     {"3", "2", "201", "1", "Equipment"}}));
    // The same holds for the ship in the hold: built with IID 1, it is written as 2, one below its
    // PShip_Data ID of 3. The weapon keeps its own IID, which happens to be 2 as well.
    EXPECT_EQ(saveFileRows("SELECT IID, IType, IAmount FROM PShip_Inv"),
              (std::vector<std::vector<std::string>>{
                  {"31", "Ore", "5"}, {"2", "Weapon", "1"}, {"2", "Ship", "1"}}));
    // ID is the zero-based place in the hardpoint list, so laser and missile both have 0. The
    // wingman's spread must not turn up in this table.
    EXPECT_EQ(saveFileRows("SELECT ID, HPWeapType, Spread_ID FROM PShip_WSpreads"),
              (std::vector<std::vector<std::string>>{
                  {"0", "laser", "1"}, {"0", "missile", "1"}, {"1", "mining laser", "3"}}));
    // IDs restart at 0 for each list. Lasers and mining lasers share one, which is why the mining
    // laser 901 gets 1 between two laser rows, while missile and bomb each begin at 0.
    EXPECT_EQ(saveFileRows("SELECT ID, Weap_ID, Weap_Type FROM PShip_WHPVect"),
              (std::vector<std::vector<std::string>>{{"0", "1", "laser"},
                                                     {"1", "901", "mining laser"},
                                                     {"2", "999999", "laser"},
                                                     {"0", "31", "missile"},
                                                     {"0", "102", "bomb"}}));
    // Active missions come first, in list order, then the completed one. State 0 belongs to the
    // mission whose state the builder left untouched.
    EXPECT_EQ(saveFileRows("SELECT ID, Mission_State FROM Mission_Data"),
              (std::vector<std::vector<std::string>>{{"3", "0"}, {"1", "1"}, {"5", "2"}}));
    // The first apostrophe of the planet's name appears as a double quote in this column, while
    // GP_Belts below keeps both apostrophes. The populations exceed 32 bits, so a narrower column
    // or variable would show here.
    EXPECT_EQ(saveFileRows("SELECT Name, Player_Owned, Is_Destroyed, Current_Pop FROM Generated_Planets"),
              (std::vector<std::vector<std::string>>{{"Ka\"ri'ta", "0", "1", "9000000000"},
                                                     {"Brisk", "1", "0", "12000000000"}}));
    // Only defenses belong here; the shields the builder adds through the same call must not
    // appear.
    EXPECT_EQ(saveFileRows("SELECT TID, PID, PDID FROM Planetary_Defenses"),
              (std::vector<std::vector<std::string>>{{"0", "1", "101"}, {"1", "1", "105"}}));
    // TID runs on over all planets from 0, while BID restarts at 1 on each planet. The last belt
    // has no asteroids and still needs its row.
    EXPECT_EQ(saveFileRows("SELECT TID, BID, PID, BName FROM GP_Belts"),
              (std::vector<std::vector<std::string>>{{"0", "1", "1", "Ka'ri'ta Asteroid Belt I"},
                                                     {"1", "1", "2", "Brisk Asteroid Belt I"},
                                                     {"2", "2", "2", "Brisk Asteroid Belt II"}}));
    // AID does not restart: four asteroids of the first belt take 1 to 4 and three of the next
    // take 5 to 7. BID alone is ambiguous, so PID is needed to tell the two belts numbered 1
    // apart.
    EXPECT_EQ(saveFileRows("SELECT AID, BID, PID FROM GPB_Roids"),
              (std::vector<std::vector<std::string>>{{"1", "1", "1"},
                                                     {"2", "1", "1"},
                                                     {"3", "1", "1"},
                                                     {"4", "1", "1"},
                                                     {"5", "1", "2"},
                                                     {"6", "1", "2"},
                                                     {"7", "1", "2"}}));
    EXPECT_EQ(saveFileRows("SELECT WID, Name FROM PWShip_Data"),
              (std::vector<std::vector<std::string>>{{"1", "Kestrel"}}));
    // Joined without a separator, so a flag that is not 1, or a missing or extra row, changes the
    // string.
    EXPECT_EQ(saveFileValue("SELECT group_concat(Flag_Value, '') FROM Save_Flags"), "1111111111111111");
}

// The ship exchange leaves a stored ship's item type and station unfilled: the save still knows
// the entry for a ship, and loading puts it back where it was stored.
TEST_F(SaveTest, AStoredShipWithoutItsTypeOrStationComesBackWhereItWas) {
    GameWorld savedWorld;
    Player savedPlayer;
    buildEveryRecordKind(savedWorld, savedPlayer);
    // Index 2 because the builder stores a weapon and ore before the ship; the assertion below
    // guards against a changed order there.
    StoredItem& ship = savedWorld.stations[1].storage[2];
    ASSERT_TRUE(ship.isShip);
    ship.IType = "";
    // Index 0 names the first station, though the ship lies in the second. Loading must therefore
    // go by where the entry was stored and not by this number.
    ship.setSTID(0);
    // Used for both the save and the load here, unlike in the round trip above.
    GameData data;
    ASSERT_TRUE(saveCurrentGame(savedWorld, savedPlayer, data));

    GameWorld loadedWorld;
    Player loadedPlayer;
    ASSERT_EQ(loadSavedGame(loadedWorld, loadedPlayer, data), LoadResult::Complete) << console();
    // Fatal, since the next line indexes entry 2.
    ASSERT_EQ(loadedWorld.stations[1].storage.size(), 4u);
    const StoredItem& loaded = loadedWorld.stations[1].storage[2];
    EXPECT_TRUE(loaded.isShip);
    EXPECT_EQ(loaded.IType, "Ship");
    EXPECT_EQ(loaded.stats.Name, "Incurses");
    EXPECT_EQ(loaded.getSTID(), 1);
    // Proves that the ship was not put, or copied, into the station its stale index named.
    EXPECT_TRUE(loadedWorld.stations[0].storage.empty());
}

}  // namespace
