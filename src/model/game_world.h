// The universe of one game: every planet, every known station, the nearby planets and stations the
// travel menus offer, the planet names of the data tables, and the working fields of universe
// generation and of the station services, which keep their values from one visit to the next.
// The operations of play are members too; each is defined with the code of its own service.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/planet.h"
#include "model/resources.h"
#include "model/station.h"

struct GeneratedStationsRow;
struct GeneratedPlanetsRow;

inline constexpr int kNearbyPlanetCount = 15;
inline constexpr int kNearbyStationCount = 25;

class GameWorld {
  public:
    // An empty universe; nothing is read from the databases.
    GameWorld() = default;

    // --- Defined with the game shell: universe generation ---
    // Appends one empty entry to `planetNames`, then every Planet_Names name in front of it.
    void loadPlanetNames();
    // One planet per name of `planetNames` (its empty entry aside), with IDs from 1.
    void generatePlanets();
    // The population of the planet being generated, from the generation fields; rolls its dice.
    float computePopulation();
    void rollDefenseCount(float eks, int d100);
    void rollShieldCount(float eks, int d100);
    void addPlanetDefenses(float eks, int planetPosition);
    void addPlanetShields(float eks, int planetPosition);

    // --- Defined with the game shell: travel and planet visits ---
    void resetNearbyPlanets();
    void fillNearbyPlanets();
    void resetNearbyStations();
    void nameNearbyStations();
    // Generates a station of that name and appends it to the known stations.
    void generateStation(const std::string& name, Player& player);
    // The visit of a world planet; returns the outcome ("No Battle" or a battle's result).
    std::string visitPlanet(Planet& planet);
    void hailPlanet(Planet& planet);
    void searchAsteroidBelts(Planet& planet);

    // --- Defined with the saved games ---
    // The save screen: saves this world and the global player, and says whether it worked.
    void showSaveScreen();
    // The load screen: loads the saved game into this world (at its start-up state) and the
    // global player, and says whether every table came back. False when the game cannot be played
    // (no player, no ship or no planets could be rebuilt); the world and the player are then at
    // their start-up state again.
    bool showLoadScreen();
    // Appends a known station, or a planet of the world, rebuilt from its save row.
    void addLoadedStation(const GeneratedStationsRow& row);
    void addLoadedPlanet(const GeneratedPlanetsRow& row);

    // --- Defined with the station services ---
    // Docking: the station menu and its services until the player departs. `station` is the
    // known station itself; the departure keeps every change the services made to it.
    void visitStation(Station& station);
    // Prints the departure line and writes the station back over its known entry when it is a copy.
    void leaveStation(const Station& station);
    // The emporium's buy menu and its three paths; a clone bought at the clone facility.
    void runEmporiumBuyMenu(Station& station);
    void buyWeapons(Station& station);
    void buyShips(Station& station);
    void buyModules(Station& station);
    void buyClone(Station& station, int cloneId);
    // The keyword of the weapon `selectedItemId` names: "laser", "missile", "bomb", "mining laser".
    std::string getWeaponKeyword() const;
    // Charges the item of the scratch at this station's prices, remembers the charge, and stores
    // the item. Equipment the station does not supply is neither charged nor stored.
    void completePurchase(Station& station);
    // Gives back exactly what the last purchase charged.
    void refundPurchase();
    // With `bought`, stores the item just paid for (refunded when the player declines the space
    // it needs); without, the storage menu.
    void storeItem(Station& station, bool bought);
    // Takes units of one stored item into the player's cargo hold, once they fit there.
    void retrieveStoredItems(Station& station);
    // The sell menu: items or ships from the cargo hold or this station's storage, for a quarter of
    // their base price.
    void runSellMenu(Station& station);
    void sellNonShipItem(Station& station);
    void sellShip(Station& station);
    // Sells units of cargo-hold entry (`fromCargo`) or storage entry (`fromStation`) `position`
    // once the player confirms; a position that names no entry sells nothing.
    void completeSale(Station& station, bool fromCargo, bool fromStation, bool isShip, int position);

    // What the last purchase took of each resource (in the order of `kResources`), so that a
    // refund gives back exactly that.
    std::array<int, kResourceCount> lastCharge{};

    // --- The universe ---
    std::vector<Planet> planets;          // the planet with ID n stands at position n - 1
    std::vector<Planet> nearbyPlanets;    // copies offered by planet travel
    std::vector<Station> stations;        // the known stations; ID n at position n - 1
    std::vector<Station> nearbyStations;  // placeholders or copies offered by station travel

    bool savedOk = false;   // the last save succeeded
    bool loadedOk = false;  // the last load succeeded

    // --- Universe generation ---
    int nextPlanetId = 0;
    std::vector<std::string> planetNames;  // the names still to become planets, then an empty entry
    int nearbyPlanetCount = kNearbyPlanetCount;
    int nearbyStationCount = kNearbyStationCount;
    // The planet being generated; a field a step does not write keeps the previous planet's value.
    int genNameIndex = 0;
    std::string genDisposition;
    std::string genAffiliation;
    std::string genRace;
    float genEKS = 0.0f;
    int genD1000 = 0;
    float genSize = 0.0f;
    int genPopulationD60 = 0;
    int genPopulationD100 = 0;
    int genPopulationD260 = 0;
    std::int64_t genPopulation = 0;
    int defenseCount = 0;
    int shieldCount = 0;
    // Station naming and generation.
    int stationNamePlanetPick = 0;
    int stationNameSuffixPick = 0;
    std::string stationNameCandidate;
    int genStationTLevel = 0;
    int genStationSLevel = 0;

    // --- Station visit ---
    int serviceChoice = 0;  // the last choice a station screen recorded
    bool departed = false;
    int currentStationIndex = 0;  // the docked station's position in `stations`

    // --- Emporium, purchases and sales ---
    bool buyMenuOpen = false;
    bool buyPathOpen = false;
    bool sellMenuOpen = false;
    int shipClassFilter = 0;
    int selectedItemId = 0;
    std::string itemCategory;
    std::string itemSubCategory;
    bool purchaseConfirmed = false;
    int itemCount = 0;

    // --- Clone facility ---
    int cloneXarnBase = 0;
    int cloneXarnTax = 0;
    int cloneXarnTotal = 0;

    // --- Repair docks ---
    // One pass through the docks of the docked station: a repair of armor, hull or both, or the
    // weapon spread system. Defined with the station services.
    void runRepairDocks(const Station& station);
    int repairAffinity = 0;
    bool repairConfirmed = false;
    int armorRepairPoints = 0;
    int hullRepairPoints = 0;
    int totalRepairPoints = 0;

    // --- Mission offices ---
    // One pass through the bounty office, or the Earth Alliance field office, of the docked
    // station: a mission taken on or evaluated. Defined with the station services.
    void runBountyOffice();
    void runFieldOffice();
    // Asks for one of the player's active missions and evaluates it: a mining mission whose
    // deliveries the player holds is paid in Xarn and completed.
    void evaluateMission();
    int chosenMission = 0;
    bool missionAccepted = false;
    float miningRewardFactor = 0.0f;
    int miningXarnReward = 0;

    // --- Ship fitting ---
    // The fitting system of the docked station: a mining laser kept in its storage installed on the
    // player's ship. Defined with the station services.
    void runFittingSystem(Station& station);
    bool fittingOpen = false;

    // --- Clone revival ---
    // Defined with the combat code: wakes the player in the clone at entry `storageIndex` of
    // station `stationIndex`, which is used up; a clone of grade 1, 2 or 3 costs 12, 10 or 7 % of
    // the combat experience, and the player drops a level on falling below the experience at which
    // the current level was reached. The ship stays as the battle left it.
    void reviveWithClone(Player& player, int stationIndex, int storageIndex, int grade);
    int revivalLevelThreshold = 0;  // the experience at which the current level was reached
};
