/*
 * Takes the player through a visit to either mission office and settles missions already taken on.
 * Both offices share one pass, runOffice, and hand it their own menu and mission list. A new
 * mission goes from the menu to the list, then to the card, and reaches acceptMission after a yes.
 * An evaluation picks one of the active missions, reloads its catalogue row and, for a mining
 * mission, trades the asked resources for Xarn. chosenMission carries the selection between steps:
 * a catalogue id while a mission is taken on, a 1-based list position during an evaluation.
 */
#include "station/mission_offices.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "model/mission.h"
#include "model/resources.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"
#include "station/prices.h"
#include "station/station_menus.h"

namespace {

// Kept apart from the world's GameData, so walking the catalogue here does not replace a row that
// priceOfItem left there for its caller.
GameData officeData;
ErrorFlag officeErrorFlag = 0;

constexpr int kDeliveredMessage = 2050;
constexpr int kNotDeliveredMessage = 2014;
constexpr int kBountyPaidMessage = 2015;
constexpr int kNoBountyEarnedMessage = 2016;

// The values must match the numbers printed in both office menus. The first and last also serve as
// the bounds of the accepted range in readOfficeChoice.
enum OfficeChoice : int {
    kNewMissionChoice = 1,
    kEvaluationChoice = 2,
    kLeaveChoice = 3,
};

using TypeFilter = std::function<bool(const std::string&)>;
using OfficeMenu = int (*)();
using MissionList = int (*)(int&, const Player&);

int readOfficeChoice(int lineEndsAfterRead) {
    return readMenuChoice(stationMenuState(), kNewMissionChoice, kLeaveChoice, kNewMissionChoice,
                          lineEndsAfterRead);
}

// The catalogue's row count on the offices' own connection; 0, after the error text, when the
// catalogue could not be counted.
int countCatalogueMissions() {
    Database& database = officeDatabase();
    // Each step is checked as it ends: the close resets the flag, which would hide a failed open.
    bool failed = false;
    database.openDataDatabase(officeErrorFlag);
    failed = failed || officeErrorFlag == 1;
    const int rows = database.countRows(officeErrorFlag, "Mission_Data");
    failed = failed || officeErrorFlag == 1;
    database.closeDatabase(officeErrorFlag);
    failed = failed || officeErrorFlag == 1;
    if (failed) {
        platform::out() << "An error has occured.  Check the log and notify the developer's.\n";
        // The flag outlives this call, so it is cleared here instead of carrying this failure into
        // the next count.
        officeErrorFlag = 0;
        return 0;
    }
    return rows;
}

// Walks the ids from 1 up to the row count, so the count doubles as the highest id and the
// catalogue's ids must run from 1 without gaps. With 40 rows, an id of 41 would be neither listed
// nor accepted.
int listMissions(int& chosenId, const Player& player, const TypeFilter& offered) {
    std::ostream& out = platform::out();
    out << "Here are the currently available missions.  Please choose one from the list:\n";
    // Set before the count, so that the early return below reports 0, which runOffice takes as no
    // mission chosen.
    chosenId = 0;
    const int rows = countCatalogueMissions();
    if (rows == 0) {
        return chosenId;
    }
    out << "0) Cancel\n";
    for (int id = 1; id <= rows; ++id) {
        officeData.queryTable(id, "Mission_Data", kSelectFromMode);
        // front() below needs at least one row, so an id without one is passed over before the row
        // is touched.
        if (!officeData.foundRow()) {
            continue;
        }
        // This refers into officeData's own rows, so it must not be used after the next queryTable
        // call.
        const MissionDataRow& row = officeData.missionDataRows.front();
        // The requirement is a minimum: a row that asks for level 5 is shown at level 5 and above.
        if (row.CBE_Lvl_Req <= player.CEXPLvl && offered(officeData.getMissionType())) {
            out << id << ") " << officeData.getMissionName() << '\n';
        }
    }
    out << ">";
    // Any catalogue id is taken, also one the list did not show.
    chosenId = readMenuChoice(stationMenuState(), 0, rows, 0);
    return chosenId;
}

void printRewards(const Mission& mission) {
    platform::out() << "Rewards: \n"
                    << "Bounty: " << mission.getBounty() << '\n'
                    << "Xarn: " << mission.getXarnReward() << '\n'
                    << "Rubies: " << mission.getRubyReward() << '\n'
                    << "Diamonds: " << mission.getDiamondReward() << '\n'
                    << "Draconic: " << mission.getDraconicReward() << '\n'
                    << "Lithium: " << mission.getLithiumReward() << '\n'
                    << "Platinum: " << mission.getPlatinumReward() << '\n'
                    << "Uranium: " << mission.getUraniumReward() << '\n'
                    << "Plutonium: " << mission.getPlutoniumReward() << '\n'
                    << "Nuclear Waste: " << mission.getNuclearWasteReward() << '\n'
                    << "EXP: " << mission.CEXP_Reward << '\n'
                    << "Gear: " << mission.getItemReward() << '\n';
}

// A mining mission asks for its seven resource amounts, Rubies to Plutonium; its Xarn and Nuclear
// Waste columns play no part.
ResourceAmounts miningDeliveries(const Mission& mission) {
    // Starts at zero for all nine resources, so the two skipped below stay 0 and canPay and charge
    // ask nothing for them.
    ResourceAmounts deliveries{};
    for (const ResourceInfo& info : kResources) {
        if (info.resource != Resource::Xarn && info.resource != Resource::NuclearWaste) {
            // The mission's reward column is read as a demand here: a ruby column of 30 means 30
            // rubies to hand over.
            deliveries[static_cast<std::size_t>(info.resource)] = mission.*info.missionReward;
        }
    }
    return deliveries;
}

// One pass through an office: its menu, then a new mission from its list or an evaluation.
void runOffice(GameWorld& world, OfficeMenu showMenu, MissionList listOfficeMissions) {
    // serviceChoice is used twice in one pass. It first holds the menu number and then, for a new
    // mission, the catalogue id, so code that runs afterwards cannot read it as a menu choice.
    // Choice 3 matches neither branch and ends the visit.
    world.serviceChoice = showMenu();
    if (world.serviceChoice == kNewMissionChoice) {
        world.serviceChoice = listOfficeMissions(world.chosenMission, g_player);
        if (world.serviceChoice != 0) {
            // missionAccepted is written only once a card has been shown. After a cancelled list
            // it still holds the answer from an earlier card.
            world.missionAccepted = showMissionCard(world.chosenMission);
            if (world.missionAccepted) {
                g_player.acceptMission(world.chosenMission);
            }
        }
    } else if (world.serviceChoice == kEvaluationChoice) {
        world.evaluateMission();
    }
}

}  // namespace

int showBountyOfficeMenu() {
    platform::out()
        << "Welcome to the Bounty Procurement offices aboard this station.  Here you can undertake "
           "missions from any number of entities who will reward you for your valued assisstance "
           "in helping them with their needs.\n\n"
           "Please note that the mission provider is not responbible for any damages or injuries "
           "your ship or crew may sustain during the course of a mission and that under law you "
           "have no rights to seek recompense for such events.\n\n"
           "Please choose from the following options:\n\n"
           "1) Undertake a new bounty\n"
           "2) Request bounty evaluation\n"
           "3) Leave the bounty office\n"
           ">";
    return readOfficeChoice(0);
}

int showFieldOfficeMenu() {
    platform::out()
        << "Welcome to the Earth Alliance Field offices aboard this station.  Here you can undertake "
           "missions for the Earth Alliance.\n"
           "Please note that if your ship should be destroyed while undertaking a mission for the "
           "Earth Alliance it cannot be replaced due to the current nature of the EA economy due to "
           "the attempted coup.  You will, however, be compensated for some of the loss.\n"
           "Please choose from the following options:\n\n"
           "1) Undertake a new mission\n"
           "2) Request mission evaluation\n"
           "3) Leave the Earth Alliance Field office\n"
           ">";
    return readOfficeChoice(2);
}

int listBountyMissions(int& chosenId, const Player& player) {
    return listMissions(chosenId, player, [](const std::string& type) { return type == "Bounty"; });
}

int listFieldMissions(int& chosenId, const Player& player) {
    return listMissions(chosenId, player,
                        [](const std::string& type) { return type == "Main" || type == "EA"; });
}

// Loads its own Mission from the catalogue and only asks the question; adding the mission to the
// player is left to the caller.
bool showMissionCard(int missionId) {
    Mission mission;
    mission.loadFromMissionData(missionId);
    platform::out() << mission.getName() << "'s Mission Information:\n"
                    << "Description: " << mission.getDescription() << '\n'
                    << "Type: " << mission.getType() << '\n'
                    << "Duration: " << mission.getDuration() << '\n'
                    << "Difficulty: " << mission.getDifficulty() << '\n'
                    << "Location: " << mission.getLocaleSector() << ", " << mission.getLocaleSystem() << '\n'
                    << "CBE Level Requirement: " << mission.getCBELvlReq() << '\n'
                    << "Ship Class Requirement: " << mission.getShipClassReq() << '\n'
                    << "Weapon/Module Requirement: " << mission.getItemReq() << '\n'
                    << "Target Name: " << mission.getTargetName() << '\n'
                    << "Target Ship Class: " << mission.getTargetShipClass() << "\n\n\n";
    printRewards(mission);
    platform::out() << "\n\n"
                    << "Are you sure you want to undertake this mission?\n"
                    << "(Y/y)es|(N/n)o\n"
                    << ">";
    if (readYesNo(stationMenuState())) {
        return true;
    }
    printMessage(kDeclinedMessage);
    return false;
}

int chooseUndertakenMission(const Player& player) {
    std::ostream& out = platform::out();
    out << "Please choose one of the following missions to evaluate:\n";
    // Returns before any number is read, since an empty list leaves nothing to choose.
    if (player.activeMissions.empty()) {
        out << "You have not undertaken any missions yet.\n";
        return 0;
    }
    out << "0) Cancel\n";
    // Counts up with the printed lines, so after the loop it equals the number of active missions
    // and serves as the highest accepted number. Numbering starts at 1 because 0 means cancel.
    int position = 0;
    for (const Mission& mission : player.activeMissions) {
        out << ++position << ") " << mission.getName() << '\n';
    }
    out << ">";
    return readMenuChoice(stationMenuState(), 0, position, 0);
}

// The divisor is half of 32767, so a roll of 32767 gives 2 + 1.5 = 3.5 and a roll of 0 gives 1.5.
float miningRewardFactorFor(int roll) {
    return static_cast<float>(roll) / 16383.5f + 1.5f;
}

void resetMissionOffices() {
    // Assigning a fresh object drops the rows cached so far, so no reference into the old ones may
    // be kept across this call.
    officeData = GameData();
    officeErrorFlag = 0;
}

void GameWorld::runBountyOffice() {
    runOffice(*this, showBountyOfficeMenu, listBountyMissions);
}

void GameWorld::runFieldOffice() {
    runOffice(*this, showFieldOfficeMenu, listFieldMissions);
}

void GameWorld::evaluateMission() {
    Player& player = g_player;
    chosenMission = chooseUndertakenMission(player);
    if (chosenMission == 0) {
        return;
    }
    // The catalogue's row decides, not the player's copy of the mission.
    Mission catalogue;
    catalogue.loadFromMissionData(player.activeMissions[static_cast<std::size_t>(chosenMission - 1)].ID);
    if (catalogue.getType() == "Mining") {
        const ResourceAmounts deliveries = miningDeliveries(catalogue);
        // The delivery is all or nothing. This test must come before charge, which takes the
        // amounts without checking them.
        if (!canPay(player, deliveries)) {
            printMessage(kNotDeliveredMessage);
            return;
        }
        printMessage(kDeliveredMessage);
        // One roll sets the factor for the whole delivery, so each resource in it is paid at the
        // same rate.
        const int roll = platform::rand();
        miningRewardFactor = miningRewardFactorFor(roll);
        // The loop adds to this field, so a total left by an earlier evaluation has to be cleared
        // first.
        miningXarnReward = 0;
        for (const int amount : deliveries) {
            if (amount != 0) {
                // The running total is truncated at each resource, not once at the end. With a
                // factor of 1.5, amounts of 5 and 3 give 7.5, cut to 7, then 4.5 + 7 = 11.5, cut
                // to 11, where one sum over 8 would give 12.
                miningXarnReward = truncatedToInt(static_cast<float>(amount) * miningRewardFactor +
                                                  static_cast<float>(miningXarnReward));
            }
        }
        charge(player, deliveries);
        player.adjustXarn(miningXarnReward, "add");
        // Takes the same 0-based index that picked the mission above, so activeMissions must not
        // be reordered or shortened between the two uses.
        player.completeMission(chosenMission - 1);
    } else if (catalogue.getType() == "Bounty") {
        // Nothing raises the bounty counter yet, so no bounty is paid until something does.
        if (player.bountyCounter > 0) {
            printMessage(kBountyPaidMessage);
            player.adjustXarn(catalogue.getBounty(), "add");
        } else {
            printMessage(kNoBountyEarnedMessage);
        }
    }
}
