/*
 * Prepares the world that station tests run in and builds the objects they act on. SetUp layers
 * the data file and number format over the sandbox. The builders then write straight into the
 * shared g_world and g_player, while the put helpers assemble one SQL row each and send it to the
 * data database. Those rows must be written before the code under test reads them.
 */
#include "station_fixture.h"

#include <iomanip>
#include <ostream>

#include "model/globals.h"
#include "model/resources.h"
#include "platform/console.h"
#include "station/reset.h"
#include "support/game_process.h"

void StationTest::SetUp() {
    SandboxTest::SetUp();
    // The base set-up comes first because the data file is installed into the work folder.
    installDatabases(workFolder(), false);
    // Both settings persist on the stream, so later floats print like 900.00 without further
    // formatting.
    platform::out() << std::fixed << std::setprecision(2);
}

void StationTest::resetModuleState() {
    resetStations();
}

Station& StationTest::addKnownStation(const std::string& name, const std::string& affiliation,
                                      float costMultiplier) {
    Station& station = g_world.stations.emplace_back();
    // The size is taken after the append, so the first station gets ID 1 at position 0.
    const int id = static_cast<int>(g_world.stations.size());
    station.assignGenerated(id, name, 1, 1, costMultiplier, "Neutral", affiliation);
    return station;
}

void StationTest::setEveryResource(int amount) {
    for (const ResourceInfo& info : kResources) {
        // Assigns through the returned reference, so earlier holdings are replaced, not added to.
        heldAmount(g_player, info.resource) = amount;
    }
}

StoredItem StationTest::item(int id, int amount, const std::string& type, float unitSize) {
    return StoredItem::initWithType(id, amount, type, unitSize, false);
}

std::vector<int> StationTest::amountsOf(const std::vector<StoredItem>& entries) {
    std::vector<int> amounts;
    for (const StoredItem& entry : entries) {
        amounts.push_back(entry.IAmount);
    }
    return amounts;
}

namespace {

// Every price brings its own leading comma, so {5, 7} becomes ", 5, 7" and can directly follow a
// preceding value.
template <std::size_t n>
std::string priceList(const std::array<int, n>& prices) {
    std::string list;
    for (int price : prices) {
        list += ", " + std::to_string(price);
    }
    return list;
}

}  // namespace

void StationTest::putWeapon(int id, const std::string& name, const std::array<int, 8>& prices,
                            float unitSize) {
    // VALUES names no columns, so the order and number of values must match the table's layout.
    runOnDataDatabase("INSERT OR REPLACE INTO Weapon_Data VALUES (" + std::to_string(id) + ", " +
                      quoted(name) + ", 'A test weapon.', 6.0, 12.0, 150.0, 1, 2, 3, 4, 2, 'Frigate', " +
                      std::to_string(unitSize) + ", 4, 3.0" + priceList(prices) + ", 1, 'null');");
}

void StationTest::putShip(int id, const std::string& name, const std::array<int, 6>& prices, float sg2) {
    runOnDataDatabase("INSERT OR REPLACE INTO Ship_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
                      ", 'A test hull.', 'Frigate', 80.0, 70.0, 110.0, 4, 2, 1, 0, 0, 1, 6, " +
                      std::to_string(sg2) + ", 120.0, 1" + priceList(prices) + ");");
}

void StationTest::putEquipment(int id, const std::string& name, const std::array<int, 8>& prices,
                               float unitSize) {
    runOnDataDatabase("INSERT OR REPLACE INTO Equipment_Data VALUES (" + std::to_string(id) + ", " +
                      quoted(name) + ", 'A test item.', '', '', 0, 0.0, 0.0, 0.0, 'Clone', 0.0, 0.0, 1, " +
                      std::to_string(unitSize) + priceList(prices) + ", '', 0);");
}
