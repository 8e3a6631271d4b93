/*
 * Builds the starting commander in the global player from console input and fixed values. Each
 * pick list is a table that one shared routine prints and reads, and the id it returns goes
 * straight into the ship or weapon set-up. startNewGame loads the ship data first, then installs
 * the three weapons one after another, and finishes with resources, level, mission and relations.
 */
#include "game/new_game.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "data/message_catalogue.h"
#include "model/globals.h"
#include "model/ship.h"
#include "platform/console.h"
#include "shell/menu.h"

namespace {

// Shared by the four pick lists, so each choice reuses the record of the one before.
MenuState menuState;

// One row of a starting pick list: the data id it selects and its label.
struct PickRow {
    int id;
    std::string_view label;
};

// A starting pick list. Its rows hold consecutive ids; a choice outside them takes the first row.
struct PickList {
    // A catalogue number for the heading. The rows are a view of a table that must outlive the
    // list, which the constexpr arrays below do.
    int headingMessage;
    std::span<const PickRow> rows;
    std::string_view prompt;
};

constexpr PickRow kShipRows[] = {
    {1, "Arcon"}, {2, "Osprey"}, {3, "Rifter"}, {4, "Incurses"}, {5, "Morgul"},
};
constexpr PickRow kLaserRows[] = {
    {1, "Low-Tech Phaser Array"},
    {2, "Ion-Particle Blaster"},
    {3, "50mm Suspended Coil Laser Cannon"},
    {4, "50mm Omega Cannon Prototype"},
    {5, "50mm High-Output Ion Blaster"},
    {6, "Lightron Blaster"},
};
constexpr PickRow kMissileRows[] = {
    {31, "Calamity Lite Standard"}, {32, "Ravager Lite"},   {33, "Cruise Missile"},
    {34, "Warhawk Advanced Lite"},  {35, "Bloodhawk Lite"}, {36, "Serpent Lite"},
};
constexpr PickRow kBombRows[] = {
    {102, "Destructor"},
    {103, "Neopryte"},
    {104, "Lite Gettysburg"},
    {105, "Nako Advanced"},
};

constexpr PickList kShipList{3, kShipRows, ">"};
constexpr PickList kLaserList{4, kLaserRows, "> "};
constexpr PickList kMissileList{10, kMissileRows, ">"};
constexpr PickList kBombList{11, kBombRows, ">"};

int choose(const PickList& list) {
    std::ostream& out = platform::out();
    out << fetchMessage(list.headingMessage) << '\n';
    for (const PickRow& row : list.rows) {
        out << row.id << ") " << row.label << '\n';
    }
    out << list.prompt;
    // The range comes from the first and last rows, so a gap in the ids would be accepted as a
    // choice, and an empty list has no front row to read. The missile list accepts 31 to 36 and
    // falls back to 31.
    const int firstId = list.rows.front().id;
    return readMenuChoice(menuState, firstId, list.rows.back().id, firstId, 1);
}

// What every new commander starts with.
constexpr int kFirstMissionId = 3;

// Sets the amounts outright, so whatever the player held of these before is replaced.
void giveStartingResources(Player& player) {
    player.Xarn = 200;
    player.Rubies = 120;
    player.Diamonds = 100;
    player.Draconic = 200;
    player.Lithium = 160;
    player.Uranium = 40;
    player.Plutonium = 25;
    player.Nuclear_Waste = 10;
}

void giveOpeningRelations(Player& player) {
    player.addRelation("Earth Alliance", 80);
    player.addRelation("Juslorth Empire", -100);
    player.addRelation("Sluikan Imperium", -85);
}

void installStartingWeapon(Player& player, int weaponId, const std::string& type) {
    // Each installation overwrites this id, so after the three calls it holds the bomb's.
    player.chosenWeaponId = weaponId;
    platform::clearScreen();
    player.installWeapon(weaponId, type);
}

}  // namespace

int chooseStartingShip() {
    return choose(kShipList);
}
int chooseStartingLaser() {
    return choose(kLaserList);
}
int chooseStartingMissile() {
    return choose(kMissileList);
}
int chooseStartingBomb() {
    return choose(kBombList);
}

void startNewGame() {
    Player& player = g_player;
    std::ostream& out = platform::out();
    out << "Please enter your name: \n> ";
    player.setName(platform::readWord());
    out << "\n\n";

    player.chosenStartingShip = chooseStartingShip();
    platform::clearScreen();
    player.initFromShipData(player.chosenStartingShip);
    player.setMaxWeaponSpreads(kPlayerWeaponSpreads);

    // The pick is an argument and so is made before the function body runs: the list is shown and
    // answered first, then the screen is cleared and the weapon installed.
    installStartingWeapon(player, chooseStartingLaser(), "laser");
    installStartingWeapon(player, chooseStartingMissile(), "missile");
    installStartingWeapon(player, chooseStartingBomb(), "bomb");

    giveStartingResources(player);
    // Experience 0 has reached the 0 needed so far: level 1, with 4599 to the next.
    player.adjustCEXP(0, "add");

    Mission firstMission;
    // If the mission data cannot be loaded, the commander starts without a mission and the set-up
    // goes on.
    if (firstMission.loadFromMissionData(kFirstMissionId)) {
        player.activeMissions.push_back(firstMission);
    }
    giveOpeningRelations(player);
}

void resetNewGameState() {
    menuState = MenuState();
}
