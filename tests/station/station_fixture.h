// Shared set-up of the station tests: every case runs in a fresh directory holding a copy of the
// built data file (which a case may change with SQL), with scripted input, the console captured,
// numbers printed as the game prints them (two decimals), and the station services, the player
// and the world as they are when the game starts. Builders give a docked station and a player
// with known holdings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/station.h"
#include "model/stored_item.h"
#include "support/fixture_database.h"
#include "support/game_process.h"
#include "support/sandbox_test.h"

class StationTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;

    // A known station of the world at position `position` (ID position + 1) with a fresh storage.
    static Station& addKnownStation(const std::string& name,
                                    const std::string& affiliation = "Earth Alliance",
                                    float costMultiplier = 1.0f);

    // Gives the player exactly `amount` of every one of the nine resources.
    static void setEveryResource(int amount);

    // Data rows written over (or added to) the built content. Prices run Xarn, Rubies, Diamonds,
    // Draconic, Lithium, Uranium, Plutonium, Nuclear Waste (a ship's: Xarn, Rubies, Diamonds,
    // Draconic, Uranium, Plutonium). A weapon's other figures: damage 6.00 to 12.00, weight 150.00,
    // distances 1, 2, 3 and 4 km, technology level 2, class "Frigate", a 4-second mining cycle
    // yielding 3.00; a ship's: shield, armor and hull 80.00, 70.00 and 110.00, hardpoints 4 in all
    // (2 lasers, 1 missile tube, 1 bomb hold), initiative 6, cargo 120.00, technology level 1.
    static void putWeapon(int id, const std::string& name, const std::array<int, 8>& prices, float unitSize);
    static void putShip(int id, const std::string& name, const std::array<int, 6>& prices, float sg2);
    static void putEquipment(int id, const std::string& name, const std::array<int, 8>& prices,
                             float unitSize);

    // A storage or cargo entry of an item of the data tables.
    static StoredItem item(int id, int amount, const std::string& type, float unitSize);

    // The quantity of every entry of a hold or a storage, in order.
    static std::vector<int> amountsOf(const std::vector<StoredItem>& entries);
};
