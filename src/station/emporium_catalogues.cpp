/*
 * Turns fixed id ranges into lists on screen and reads back the chosen id; the numbers the player
 * types are the data ids themselves. Weapon lists are cumulative, showing the sections up to the
 * filter's class, and the last section shown sets the upper bound of the accepted ids. The ship
 * list and the mining barge's laser list show a single section. Acceptance goes by these bounds,
 * not by the lines printed, so an id left out for lack of a row can still be returned, and the
 * item card then declines it.
 */
#include "station/emporium_catalogues.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <string_view>

#include "data/game_data.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/station_menus.h"

namespace {

// One class of a catalogue: its class number, heading and ids.
struct Section {
    int classNumber;
    std::string_view heading;
    // Both ends are included. In each weapon table the ranges rise without gaps, which lets one
    // pair of bounds cover several neighbouring sections.
    int firstId;
    int lastId;
};

constexpr Section kLaserSections[] = {
    {1, "Frigate Class Lasers:", 1, 5},           {2, "Destroyer Class Lasers:", 6, 12},
    {3, "Cruiser Class Lasers:", 13, 18},         {4, "Battlecruiser Class Lasers:", 19, 21},
    {5, "Battleship Class Lasers:", 22, 25},      {6, "Commandship/Mothership Class Lasers:", 26, 27},
    {kTitanClass, "Titan Class Lasers:", 28, 30},
};
// Kept apart from the laser sections because it forms a whole list for filter 9. It starts at 902,
// as 901 is the mining laser offered to the other classes.
constexpr Section kMiningLaserSection = {kMiningBargeClass, "Mining Lasers:", 902, 903};
constexpr int kBasicMiningLaser = 901;

constexpr Section kMissileSections[] = {
    {1, "Frigate Class Missiles:", 31, 37},          {2, "Destroyer Class Missiles:", 38, 44},
    {3, "Cruiser Class Missiles:", 45, 50},          {4, "Battlecruiser Class Missiles:", 51, 55},
    {5, "Battleship Class Missiles:", 56, 65},       {6, "Commandship/Mothership Class Missiles:", 66, 87},
    {kTitanClass, "Titan Class Missiles:", 88, 101},
};

// Motherships carry no bombs of their own: the list says so in place of a section.
constexpr Section kBombSections[] = {
    {1, "Frigate Class Bombs:", 102, 105},    {2, "Destroyer Class Bombs:", 106, 110},
    {3, "Cruiser Class Bombs:", 111, 113},    {4, "Battlecruiser Class Bombs:", 114, 117},
    {5, "Battleship Class Bombs:", 118, 121}, {kTitanClass, "Titan Class Bombs:", 122, 125},
};
constexpr int kMothershipClass = 6;

constexpr Section kShipSections[] = {
    {1, "Frigates:", 1, 5},           {2, "Destroyers:", 6, 10},
    {3, "Cruisers:", 11, 16},         {4, "Battlecruisers:", 17, 21},
    {5, "Battleships:", 22, 26},      {6, "Commandships & Motherships:", 27, 35},
    {kTitanClass, "Titans:", 36, 43}, {kMiningBargeClass, "Mining Barges:", 201, 203},
};

// A weapon section is listed for every class up to the filter; the Mining Barge filter lists the
// classes a barge escort may fit, Frigate to Mothership.
bool listedFor(const Section& section, int filter) {
    // Filter 3 lists classes 1 to 3, and filter 8 lists every section of a weapon table. Filter 9
    // needs its own rule, since a plain comparison would let the Titan section, class 8, through.
    return filter == kMiningBargeClass ? section.classNumber <= kMothershipClass
                                       : section.classNumber <= filter;
}

// The heading, two line ends and one line for each id with a data row.
void printSection(const Section& section, std::string_view table) {
    std::ostream& out = platform::out();
    out << section.heading << "\n\n";
    GameData& data = worldGameData();
    for (int id = section.firstId; id <= section.lastId; ++id) {
        // The name getters read the latest query, so the query, the test and the name must stay
        // together for each id.
        data.queryTable(id, table, kSelectFromMode);
        if (data.foundRow()) {
            out << id << ") " << (table == "Ship_Data" ? data.getShipName() : data.getWeaponName()) << '\n';
        }
    }
}

// The prompt and the number: 0, or an id the list accepts, or else message 5 and `fallbackId`.
int readCatalogueId(int firstId, int lastId, int extraId, int fallbackId) {
    platform::out() << "> ";
    // 0 lets the player leave without an item. `extraId` admits one id outside the range; a list
    // without such an id passes 0, which is accepted anyway.
    const auto accepted = [&](int id) { return id == 0 || (id >= firstId && id <= lastId) || id == extraId; };
    return readMenuChoice(stationMenuState(), accepted, fallbackId, 2);
}

// The missile and bomb lists: every section the filter lists, and the ids of those sections.
int chooseFromWeaponSections(std::span<const Section> sections, int filter, bool isBombList) {
    printChooserHeading();
    // Starts one below the first id, so the accepted range is empty until a section is listed. For
    // missiles it is 30 at first and 50 after filter 3.
    int lastId = sections.front().firstId - 1;
    for (const Section& section : sections) {
        if (!listedFor(section, filter)) {
            continue;
        }
        printSection(section, "Weapon_Data");
        if (section.classNumber != kTitanClass) {
            platform::out() << '\n';
        }
        // The notice stands where a class 6 section would follow class 5. Filters 6, 8 and 9 reach
        // it, as each of them lists class 5.
        if (isBombList && section.classNumber == 5 && filter >= kMothershipClass) {
            platform::out() << "No weapons currently available for this class\n\n";
        }
        // Sections that were skipped do not widen the range: bombs under filter 6 accept 102 to
        // 121.
        lastId = std::max(lastId, section.lastId);
    }
    return readCatalogueId(sections.front().firstId, lastId, 0, sections.front().firstId);
}

}  // namespace

int chooseLaserFromCatalogue(int filter) {
    printChooserHeading();
    // A barge gets this list alone and returns early: 902, 903 or 0 is accepted, and 901 is not.
    if (filter == kMiningBargeClass) {
        printSection(kMiningLaserSection, "Weapon_Data");
        platform::out() << '\n';
        return readCatalogueId(kMiningLaserSection.firstId, kMiningLaserSection.lastId, 0,
                               kMiningLaserSection.firstId);
    }
    int lastId = 0;
    for (const Section& section : kLaserSections) {
        if (listedFor(section, filter)) {
            printSection(section, "Weapon_Data");
            platform::out() << '\n';
            // The sections rise in id order, so the last one listed holds the highest id. Filter 2
            // ends at 12, and the prompt then takes 0, 1 to 12, or 901.
            lastId = section.lastId;
        }
    }
    // Printed without a query, so this line does not depend on a data row.
    platform::out() << "Non-mining-barge mining lasers\n\n" << kBasicMiningLaser << ") Basic Mining Laser\n";
    return readCatalogueId(kLaserSections[0].firstId, lastId, kBasicMiningLaser, kLaserSections[0].firstId);
}

int chooseMissileFromCatalogue(int filter) {
    return chooseFromWeaponSections(kMissileSections, filter, false);
}

int chooseBombFromCatalogue(int filter) {
    return chooseFromWeaponSections(kBombSections, filter, true);
}

int chooseShipFromCatalogue(int shipClass) {
    const Section* section =
        std::find_if(std::begin(kShipSections), std::end(kShipSections),
                     [shipClass](const Section& s) { return s.classNumber == shipClass; });
    // A class number with no section, such as 7 or 10, gives 0 before anything is printed or read.
    if (section == std::end(kShipSections)) {
        return 0;
    }
    printChooserHeading();
    printSection(*section, "Ship_Data");
    if (section->classNumber != kTitanClass && section->classNumber != kMiningBargeClass) {
        platform::out() << '\n';
    }
    return readCatalogueId(section->firstId, section->lastId, 0, section->firstId);
}
