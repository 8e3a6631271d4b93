/*
 * Runs a menu loop that sends the player's choice to one of eight read-only screens. Seven of them
 * read the global player, and the asset screen walks the stations of the world it is given. The
 * print helpers only write text, while the show functions add the pause and screen clearing, so a
 * finished screen returns straight to the menu. Cargo and station storage are listed by item id,
 * so names are looked up through one shared data object: a query loads a row and a getter then
 * reads from it.
 */
#include "game/information_screens.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "data/game_data.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "shell/screen_figures.h"

namespace {

// Shared by the menu reader and the loop in showInformationDatabase, which runs as long as its
// looping flag is set.
MenuState menuState;
// Holds the result of the latest query, so a getter must follow the query it belongs to before
// another lookup replaces the row.
GameData itemData;

// Serves both as the upper bound of the menu input and as the case that ends the loop. A ninth
// screen would need this number, the menu text and the switch changed together.
constexpr int kLeaveChoice = 9;

// --- Item names by data table ---

std::string shipName(int id) {
    // Leaves the ship's row loaded in itemData after returning the name. printCargoEntry depends
    // on that when it reads the shield, armor and hull maxima without a query of its own.
    itemData.queryTable(id, "Ship_Data", kSelectFromMode);
    return itemData.getShipName();
}

// The table queried and the getter called have to belong together, because a getter for another
// kind of item would not read the row loaded here.
std::string weaponName(int id) {
    itemData.queryTable(id, "Weapon_Data", kSelectFromMode);
    return itemData.getWeaponName();
}

// Also names the stored clones, modules, shields and defenses, since printStoredItem sends six
// item types to this one table.
std::string equipmentName(int id) {
    itemData.queryTable(id, "Equipment_Data", kSelectFromMode);
    return itemData.getEquipmentName();
}

std::string resourceName(int id) {
    itemData.queryTable(id, "Resource", kSelectFromMode);
    return itemData.getResourceName();
}

std::string oreName(int id) {
    itemData.queryTable(id, "Ore", kSelectFromMode);
    return itemData.getOreName();
}

// --- Screens 1 to 3: the commander ---

void printPlayerStatus(const Player& player) {
    // Shared by the basic and the detailed player screen, so it leaves the pause to its caller.
    platform::out() << "Player Status Information:\n"
                    << "Name:\t\t\t\t\t" << player.getName() << '\n'
                    << "Rank:\t\t\t\t\t" << player.getRank() << '\n'
                    << "C.E. Level:\t\t\t\t" << player.CEXPLvl << '\n'
                    << "CEXP:\t\t\t\t\t" << player.CEXP << '\n'
                    << "CXP to Next Level:\t\t\t" << player.CEXPTNL << '\n';
}

void printKillRecord(const Player& player) {
    platform::out() << "Player Kill Record:\n"
                    << "Frigate Kills:\t\t\t\t" << player.FKills << '\n'
                    << "Destroyer Kills:\t\t\t" << player.DKills << '\n'
                    << "Cruiser Kills:\t\t\t\t" << player.CKills << '\n'
                    << "B. Cruiser Kills:\t\t\t" << player.BCKills << '\n'
                    << "Battleship Kills:\t\t\t" << player.BKills << '\n'
                    << "Mothership Kills:\t\t\t" << player.MKills << '\n'
                    << "Titan Kills:\t\t\t\t" << player.TKills << '\n';
}

// The number of tabs varies with the label so that the values line up. With tab stops of eight
// columns, "Xarn:" and five tabs reach column 40, and so do the longer "Nuclear Waste:" and four
// tabs. A new label needs its tabs counted the same way.
void printResources(const Player& player) {
    platform::out() << "Player Resources:\n"
                    << "Xarn:\t\t\t\t\t" << player.Xarn << '\n'
                    << "Rubies:\t\t\t\t\t" << player.Rubies << '\n'
                    << "Diamonds:\t\t\t\t" << player.Diamonds << '\n'
                    << "Draconic:\t\t\t\t" << player.Draconic << '\n'
                    << "Lithium:\t\t\t\t" << player.Lithium << '\n'
                    << "Platinum:\t\t\t\t" << player.Platinum << '\n'
                    << "Uranium:\t\t\t\t" << player.Uranium << '\n'
                    << "Plutonium:\t\t\t\t" << player.Plutonium << '\n'
                    << "Nuclear Waste:\t\t\t\t" << player.Nuclear_Waste << '\n';
}

void showBasicPlayerInformation(const Player& player) {
    printPlayerStatus(player);
    pauseAndClearScreen(true);
}

// Joins the three print helpers into one page with blank lines between them. The single pause
// comes last, so the status, kills and resources are on the screen together.
void showDetailedPlayerInformation(const Player& player) {
    printPlayerStatus(player);
    platform::out() << '\n';
    printKillRecord(player);
    platform::out() << '\n';
    printResources(player);
    pauseAndClearScreen(true);
}

// --- Screens 2 and 4: the ship ---

void printShipStatus(const Player& player) {
    // The Ship:: qualifier picks the ship's name. A plain getName() on the player gives the
    // commander's name, as printPlayerStatus uses it.
    platform::out() << "Player Ship Information:\n"
                    << "Name:\t\t\t\t" << player.Ship::getName() << '\n'
                    << "Class:\t\t\t\t" << player.getClass() << '\n';
    printShare("Shield Strength:\t\t", player.SPoints, player.MSPoints);
    printShare("Armor Strength:\t\t\t", player.APoints, player.MAPoints);
    printShare("Hull Strength:\t\t\t", player.HPoints, player.MHPoints);
}

void showBasicShipInformation(const Player& player) {
    printShipStatus(player);
    pauseAndClearScreen(true);
}

// The four distances of a weapon: minimum (optimum minimum)-maximum (optimum maximum).
void printDistances(const WeaponData& weapon, std::string_view ending) {
    // The ending has to start with the closing parenthesis of the last optimum. Distances of 10,
    // 20, 100 and 80 (minimum, its optimum, maximum, its optimum) with the ending ") KM" print as
    // 10(20)-100(80) KM.
    platform::out() << weapon.minRange << "(" << weapon.minOptimum << ")-" << weapon.maxRange << "("
                    << weapon.maxOptimum << ending << '\n';
}

// Lasers and railguns show their range the same way.
template <class Kind>
void printRangeLines(const Kind& hardpoint) {
    // No line break is written here because printDistances finishes the line. Any hardpoint type
    // fits as long as its weapon has the four distance fields.
    platform::out() << "Range:\t\t\t\t\t";
    printDistances(hardpoint.weapon, ") KM");
}

// Missiles show a single maximum instead of the four distances, which is why they don't share
// printRangeLines.
void printMissileLines(const MissileHardpoint& hardpoint) {
    platform::out() << "Range:\t\t\t\t\t" << hardpoint.weapon.maxRange << " KM\n";
}

// The weight is read from the hardpoint itself, not from the weapon mounted in it.
void printBombLines(const BombHardpoint& hardpoint) {
    platform::out() << "Weight:\t\t\t\t\t" << hardpoint.weight << '\n';
}

void printHeavyLines(const HeavyHardpoint& hardpoint) {
    platform::out() << "Damage Intensity:\t\t\t";
    printDistances(hardpoint.weapon, ")");
    platform::out() << "Range:\t\t\t\t\t";
    printDistances(hardpoint.weapon, ")");
}

// One weapon kind: how many of its hardpoints are in use out of the hull's, then every installed
// weapon with the lines of its kind. Empty hardpoints are counted but not listed.
template <class Kind>
void showWeaponBlock(const std::vector<Kind>& hardpoints, int inUse, std::string_view kindText, int hullCount,
                     std::string_view heading, void (*printOwnLines)(const Kind&)) {
    // The two counts in the first line come from the caller and are not derived from the list,
    // while the entries below depend only on hasWeapon(). kindText stands directly between the two
    // numbers, so it must bring its own spaces at both ends.
    std::ostream& out = platform::out();
    out << inUse << kindText << hullCount << " used.\n\n" << heading << '\n';
    for (const Kind& hardpoint : hardpoints) {
        if (!hardpoint.hasWeapon()) {
            continue;
        }
        const WeaponData& weapon = hardpoint.weapon;
        out << "Name:\t\t\t\t\t" << weapon.name << '\n'
            << "Damage:\t\t\t\t\t" << weapon.minDamage << "-" << weapon.maxDamage << '\n';
        // The callback places the lines of its kind between the damage and the damage type. It
        // writes through platform::out() as this function does, which keeps the lines in order.
        printOwnLines(hardpoint);
        out << "Damage Type:\t\t\t\t" << weapon.damageType << '\n'
            << "Class:\t\t\t\t\t" << weapon.requiredClass << '\n'
            << "Technology Level:\t\t\t" << weapon.techLevel << "\n\n";
    }
    // The pause belongs to the block, so a kind with no weapon installed still gets its own stop
    // with the counts and the heading.
    pauseAndClearScreen(true);
}

void printItemCount(const std::string& name, int quantity) {
    platform::out() << name << '\n' << "Number of items stored: " << quantity << '\n';
}

void printCargoEntry(const StoredItem& item) {
    std::ostream& out = platform::out();
    // Ships are recognised by their flag before the type text is looked at, and their row id is
    // stats.SID, where the other kinds use IID. An entry that is no ship and has none of the four
    // type names prints nothing.
    if (item.isShip) {
        // shipName must stay first in this chain: it loads the row that the three getters read.
        // Since C++17 the operands of chained << are evaluated from left to right, so the query
        // runs before the getters.
        out << shipName(item.stats.SID) << '\n'
            << "Max Shield: " << itemData.getShipMaxShield() << '\n'
            << "Max Armor: " << itemData.getShipMaxArmor() << '\n'
            << "Max Hull: " << itemData.getShipMaxHull() << '\n';
    } else if (item.IType == "Weapon") {
        printItemCount(weaponName(item.IID), item.IAmount);
    } else if (item.IType == "Equipment") {
        printItemCount(equipmentName(item.IID), item.IAmount);
    } else if (item.IType == "Resource") {
        printItemCount(resourceName(item.IID), item.IAmount);
    } else if (item.IType == "Ore") {
        printItemCount(oreName(item.IID), item.IAmount);
    }
}

// Splits a long report into seven stops: the ship status, five weapon blocks and the cargo hold.
void showDetailedShipInformation(const Player& player) {
    std::ostream& out = platform::out();
    printShipStatus(player);
    out << "Movement Initiative:\t\t" << player.MInit << "\n\n";
    platform::pause();

    out << "Weapon Information: \n";
    // The number in use goes before the hull's total. Both are plain ints, so swapping them would
    // compile and only show up as wrong text.
    showWeaponBlock(player.laserHardpoints, player.ULB, " laser banks used out of ", player.LB,
                    "Installed laser weapons:", printRangeLines<LaserHardpoint>);
    showWeaponBlock(player.missileHardpoints, player.UMT, " missile turrets used out of ", player.MT,
                    "Installed missile weapons:", printMissileLines);
    showWeaponBlock(player.bombHardpoints, player.UBH, " bomb holds used out of ", player.BH,
                    "Installed bomb weapons:", printBombLines);
    showWeaponBlock(player.railHardpoints, player.URM, " railgun mounts used out of ", player.RM,
                    "Installed railgun weapons:", printRangeLines<RailHardpoint>);
    showWeaponBlock(player.heavyHardpoints, player.UHWB, " heavy weapons bays used out of ", player.HWB,
                    "Installed heavy weapons weapons:", printHeavyLines);

    out << "Contents of Cargohold: \n";
    // No early return is needed for an empty hold: the loop below then does nothing and the
    // closing pause still runs.
    if (player.cargoHold.empty()) {
        out << "You do not have any items stored on this ship\n";
    }
    for (const StoredItem& item : player.cargoHold) {
        printCargoEntry(item);
    }
    pauseAndClearScreen(true);
}

// --- Screen 5: relations ---

void showRelationships(const Player& player) {
    // Lists all relations on one page with a single pause at the end, unlike the mission screens,
    // which stop after each mission.
    std::ostream& out = platform::out();
    out << "Player Relations:\n";
    for (const Relation& relation : player.relations) {
        out << "Name:\t\t" << relation.getName() << '\n'
            << "Affinity:\t" << relation.getStatusLabel() << " (" << relation.getAffinity() << ")\n\n";
    }
    if (player.relations.empty()) {
        out << "Player has no relations\n";
    }
    pauseAndClearScreen(true);
}

// --- Screens 6 and 7: missions ---

void printMissionOutline(const Mission& mission) {
    // Ends with a blank line, so a caller can put the rewards or its own pause directly after it.
    platform::out() << "Name:\t\t\t\t" << mission.getName() << '\n'
                    << "Type:\t\t\t\t" << mission.getType() << '\n'
                    << "State:\t\t\t\t" << mission.getStateName() << '\n'
                    << "Duration:\t\t\t" << mission.getDuration() << '\n'
                    << "Difficulty:\t\t\t" << mission.getDifficulty() << "\n\n"
                    << "Mission Requirements:\n"
                    << "Required Level:\t\t\t" << mission.getCBELvlReq() << '\n'
                    << "Required Ship Class:\t\t" << mission.getShipClassReq() << '\n'
                    << "Required Equipment:\t\t" << mission.getItemReq() << "\n\n"
                    << "Mission Location/Target:\n"
                    << "Sector:\t\t\t\t" << mission.getLocaleSector() << '\n'
                    << "System:\t\t\t\t" << mission.getLocaleSystem() << '\n'
                    << "Target Name:\t\t\t" << mission.getTargetName() << '\n'
                    << "Target Ship Class:\t\t" << mission.getTargetShipClass() << "\n\n";
}

void printMissionRewards(const Mission& mission) {
    std::ostream& out = platform::out();
    out << "Mission Rewards:\n";
    // Only one money line is printed: a mission whose type is exactly "Bounty" shows its bounty,
    // any other type shows its Xarn reward. The remaining rewards are listed for both, zero
    // amounts included.
    if (mission.getType() == "Bounty") {
        out << "Bounty:\t\t\t\t" << mission.getBounty() << '\n';
    } else {
        out << "Xarn:\t\t\t\t" << mission.getXarnReward() << '\n';
    }
    out << "Rubies:\t\t\t\t" << mission.getRubyReward() << '\n'
        << "Diamonds:\t\t\t" << mission.getDiamondReward() << '\n'
        << "Draconic:\t\t\t" << mission.getDraconicReward() << '\n'
        << "Lithium:\t\t\t" << mission.getLithiumReward() << '\n'
        << "Platinum:\t\t\t" << mission.getPlatinumReward() << '\n'
        << "Uranium:\t\t\t" << mission.getUraniumReward() << '\n'
        << "Plutonium:\t\t\t" << mission.getPlutoniumReward() << '\n'
        << "Nuclear Waste:\t\t\t" << mission.getNuclearWasteReward() << '\n'
        << "Equipment:\t\t\t" << mission.getItemReward() << '\n';
}

// Gives each mission its own page. The heading is printed once, before the loop, so with three
// missions it stands above the first one only and the player confirms three times.
void showActiveMissions(const Player& player) {
    platform::out() << "Player's Active Missions:\n";
    for (const Mission& mission : player.activeMissions) {
        printMissionOutline(mission);
        printMissionRewards(mission);
        pauseAndClearScreen(true);
    }
    // The loop did not run for an empty list, so this branch needs its own pause to keep the
    // message readable before the menu returns.
    if (player.activeMissions.empty()) {
        platform::out() << "Player has no active missions\n";
        pauseAndClearScreen(true);
    }
}

// Works on completedMissions and prints the outline without the rewards.
void showInactiveMissions(const Player& player) {
    platform::out() << "Player's Inactive Missions:\n";
    for (const Mission& mission : player.completedMissions) {
        printMissionOutline(mission);
        platform::out() << '\n';
        pauseAndClearScreen(true);
    }
    if (player.completedMissions.empty()) {
        // The same words as the active list: kept as the screen has always said it.
        platform::out() << "Player has no active missions\n";
        pauseAndClearScreen(true);
    }
}

// --- Screen 8: what the stations store ---

void printStoredItem(const StoredItem& item) {
    // The type text decides which table the id belongs to, as the same id can occur in several
    // tables. A type not named here returns early and prints neither name nor amount.
    std::string name;
    if (item.IType == "Ship") {
        name = shipName(item.IID);
    } else if (item.IType == "Weapon") {
        name = weaponName(item.IID);
    } else if (item.IType == "Item" || item.IType == "PDefense" || item.IType == "PShield" ||
               item.IType == "Clone" || item.IType == "Equipment" || item.IType == "Module") {
        name = equipmentName(item.IID);
    } else {
        return;
    }
    platform::out() << "Item Name:\t\t\t\t" << name << '\n'
                    << "Number of Items:\t\t\t" << item.IAmount << "\n\n";
}

// Ends in one of three ways: no known station, stations with empty storage, or one page for each
// stored item. Two stations holding zero and three items give three pages, all headed with the
// second station's name.
void showPlayerAssets(const GameWorld& world) {
    std::ostream& out = platform::out();
    out << "Player Assets and Location\n";
    if (world.stations.empty()) {
        out << "Player has not visited any stations\n";
        pauseAndClearScreen(true);
        return;
    }
    bool anyStored = false;
    for (const Station& station : world.stations) {
        for (const StoredItem& item : station.storage) {
            // Set for an entry of any type, before its lines are printed, so the closing message
            // appears only when all storages are empty.
            anyStored = true;
            // Repeated for each item because the pause after the previous one cleared the screen.
            out << station.Name << "'s Inventory:\n";
            printStoredItem(item);
            pauseAndClearScreen(true);
        }
    }
    if (!anyStored) {
        out << "Player has no assets stored in any station inventory\n";
        pauseAndClearScreen(true);
    }
}

int showInformationMenu() {
    // These numbers are matched by the switch in showInformationDatabase, so the text and the
    // cases must be changed together.
    platform::out() << "Select one of the following options:\n"
                    << "1) Basic Player Information\n"
                    << "2) Basic Player Ship Information\n"
                    << "3) Detailed Player Information\n"
                    << "4) Detailed Ship Information\n"
                    << "5) Relationships\n"
                    << "6) Active Missions\n"
                    << "7) Inactive Missions\n"
                    << "8) Player Assets\n"
                    << "9) Leave Information Database\n"
                    << ">";
    return readMenuChoice(menuState, 0, kLeaveChoice, 1);
}

}  // namespace

void resetInformationScreensState() {
    // Assigning fresh objects also drops the row that the last name lookup left in itemData.
    menuState = MenuState();
    itemData = GameData();
}

void showInformationDatabase(GameWorld& world) {
    // A const reference, not a copy: the screens show the player's current values and cannot
    // change them.
    const Player& player = g_player;
    // Has to be set on entry, because leaving the database the last time left the flag false and
    // the loop would not start.
    menuState.looping = true;
    while (menuState.looping) {
        const int choice = showInformationMenu();
        // Removes the menu before the chosen screen prints. The screens clear up after themselves,
        // so the menu starts on an empty screen again.
        platform::clearScreen();
        switch (choice) {
            case 1:
                showBasicPlayerInformation(player);
                break;
            case 2:
                showBasicShipInformation(player);
                break;
            case 3:
                showDetailedPlayerInformation(player);
                break;
            case 4:
                showDetailedShipInformation(player);
                break;
            case 5:
                showRelationships(player);
                break;
            case 6:
                showActiveMissions(player);
                break;
            case 7:
                showInactiveMissions(player);
                break;
            case 8:
                showPlayerAssets(world);
                break;
            case kLeaveChoice:
                // Leaving only lowers the flag. The loop then ends at its next test.
                menuState.looping = false;
                break;
            // Takes the numbers without a screen, such as 0, and lets the loop show the menu
            // again.
            default:
                break;
        }
    }
}
