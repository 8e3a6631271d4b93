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
    installDatabases(workFolder(), false);
    platform::out() << std::fixed << std::setprecision(2);
}

void StationTest::resetModuleState() {
    resetStations();
}

std::string StationTest::message(int id) {
    return catalogueMessage(id) + "\n";
}

std::string StationTest::pause() {
    return "Press any key to continue . . . \n";
}

Station& StationTest::addKnownStation(const std::string& name, const std::string& affiliation,
                                      float costMultiplier) {
    Station& station = g_world.stations.emplace_back();
    const int id = static_cast<int>(g_world.stations.size());
    station.assignGenerated(id, name, 1, 1, costMultiplier, "Neutral", affiliation);
    return station;
}

void StationTest::setEveryResource(int amount) {
    for (const ResourceInfo& info : kResources) {
        heldAmount(g_player, info.resource) = amount;
    }
}

StoredItem StationTest::item(int id, int amount, const std::string& type, float unitSize) {
    return StoredItem::initWithType(id, amount, type, unitSize, false);
}
