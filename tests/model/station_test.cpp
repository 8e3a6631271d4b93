// Stations: a new station, a generated identity over an existing one, the storage and its space,
// and the two factions without a field office.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/station.h"

namespace {

TEST(StationRecord, NewStationIsTheDefaultOneWithAThousandOfSpace) {
    const Station station;
    EXPECT_EQ(station.getName(), "default");
    EXPECT_EQ(station.getDisposition(), "Default");
    EXPECT_EQ(station.getAffiliation(), "");
    EXPECT_EQ(station.Max_Player_Storage_Space, 1000.0f);
    EXPECT_EQ(station.storageInUse, 0.0f);
    // Entries count from 0, so -1 points at none of them.
    EXPECT_EQ(station.selectedStorageIndex, -1);
    EXPECT_EQ(station.danger, 0);
    EXPECT_TRUE(station.storage.empty());
}

TEST(StationRecord, GeneratedIdentityKeepsTheStorageAndRenewsTheSpace) {
    Station station;
    station.addStoredItem(201, 1, false, "Equipment", 5.0f);
    // Raises the space to 2500, so that the 1000 expected below can only come from the new
    // identity.
    station.adjustMaxPlayerStorageSpace(1500.0f, "add");
    station.storageInUse = 5.0f;
    station.exchangeNeededSpace = 40.0f;

    // The arguments come in another order than the fields: ID, Name, TLevel, SLevel, multiplier,
    // Disposition, Affiliation.
    station.assignGenerated(3, "Kepler Alpha", 7, 12, 1.25f, "Friendly", "Adent Council");
    // A second identity with different values throughout shows that nothing of the first one
    // lingers.
    station.assignGenerated(4, "Kepler Beta", 8, 13, 1.5f, "Warm", "Prokl Unity");

    EXPECT_EQ(station.ID, 4);
    EXPECT_EQ(station.getName(), "Kepler Beta");
    EXPECT_EQ(station.TLevel, 8);
    EXPECT_EQ(station.SLevel, 13);
    EXPECT_EQ(station.Cost_Multiplier, 1.5f);
    EXPECT_EQ(station.getDisposition(), "Warm");
    EXPECT_EQ(station.getAffiliation(), "Prokl Unity");
    EXPECT_EQ(station.Max_Player_Storage_Space, 1000.0f);
    // The count drops to 0 although the item is still stored, so it disagrees with the storage
    // until recountStorageInUse() adds up the entries again.
    EXPECT_EQ(station.storageInUse, 0.0f);
    EXPECT_EQ(station.exchangeNeededSpace, 0.0f);
    ASSERT_EQ(station.storage.size(), 1u);
    EXPECT_EQ(station.storage[0].IID, 201);
}

TEST(StationRecord, StoredItemsKeepTheirArgumentsAndCountInTheSpaceInUse) {
    Station station;
    EXPECT_TRUE(station.addStoredItem(12, 3, false, "Ore", 1.5f));
    EXPECT_TRUE(station.addStoredItem(4, 1, true, "Ship", 40.0f));
    // No capacity check: the callers look first.
    EXPECT_TRUE(station.addStoredItem(7, 100, false, "Weapon", 20.0f));

    ASSERT_EQ(station.storage.size(), 3u);
    const StoredItem& ore = station.storage[0];
    EXPECT_EQ(ore.IID, 12);
    EXPECT_EQ(ore.IAmount, 3);
    EXPECT_FALSE(ore.isShip);
    EXPECT_EQ(ore.IType, "Ore");
    EXPECT_EQ(ore.ISG2, 1.5f);
    EXPECT_TRUE(station.storage[1].isShip);

    // Each entry takes its amount times its unit size: 3 x 1.5 + 1 x 40 + 100 x 20 = 2044.5, well
    // over the 1000 a new station offers.
    EXPECT_EQ(station.recountStorageInUse(), 3 * 1.5f + 40.0f + 2000.0f);
    // The recount also stores its result in the field, besides returning it.
    EXPECT_EQ(station.storageInUse, 2044.5f);
    // The entry is taken out directly, so only the recount can bring the total down, by the
    // weapons' 2000 to 44.5.
    station.storage.pop_back();
    EXPECT_EQ(station.recountStorageInUse(), 44.5f);
}

TEST(StationRecord, StorageSpaceFollowsTheModeRule) {
    const std::vector<std::pair<const char*, float>> cases = {
        {"add", 1250.5f}, {"sub", 749.5f}, {"set", 250.5f}, {"Add", 1000.0f}, {"", 1000.0f},
    };
    // A new station for each mode, as the expected values start from 1000: 1000 - 250.5 = 749.5.
    // Modes that do not match exactly leave it there.
    for (const auto& [mode, expected] : cases) {
        Station station;
        station.adjustMaxPlayerStorageSpace(250.5f, mode);
        EXPECT_EQ(station.Max_Player_Storage_Space, expected) << mode;
    }
}

// The whole affiliation has to match, including case and spaces: the race name alone or a trailing
// space makes it a different faction.
TEST(StationRecord, OnlyTheTwoHostileEmpiresHaveNoFieldOffice) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"Juslorth Empire", true},  {"Sluikan Imperium", true},
        {"Juslorth", false},        {"Sluikan", false},
        {"juslorth empire", false}, {"Juslorth Empire ", false},
        {"Earth Alliance", false},  {"", false},
    };
    for (const auto& [affiliation, expected] : cases) {
        Station station;
        station.Affiliation = affiliation;
        // The quotes make a trailing space or an empty affiliation visible in a failure message.
        EXPECT_EQ(station.isJuslorthOrSluikan(), expected) << '"' << affiliation << '"';
    }
}

// Both the storage list and the exchange ship must be separate objects after assign(), so changes
// to the copy do not reach the original.
TEST(StationRecord, CopyIsDeep) {
    Station original;
    original.addStoredItem(1, 2, false, "Ore", 1.0f);
    original.exchangeNewShip.setName("Osprey");
    Station copy;
    copy.assign(original);
    copy.storage[0].adjustIAmount(5, "add");
    copy.exchangeNewShip.setName("Rifter");
    // Assigning a station to itself must keep its contents; an assign() that cleared the target
    // first would lose the storage.
    copy.assign(copy);
    EXPECT_EQ(original.storage[0].IAmount, 2);
    EXPECT_EQ(original.exchangeNewShip.getName(), "Osprey");
    // 2 units copied plus 5 added, still there after the self-assignment.
    EXPECT_EQ(copy.storage[0].IAmount, 7);
    EXPECT_EQ(copy.exchangeNewShip.getName(), "Rifter");
}

}  // namespace

// An entry never stays behind with 0 units or fewer: taking 2 of 5 leaves 3, while taking 5 or 9
// removes the entry. An index outside the list, -1 or 3 here, is ignored.
TEST(StationRecord, RemovingUnitsLowersTheQuantityOrTakesTheEntry) {
    struct Case {
        int index;
        int units;
        std::vector<int> quantitiesLeft;  // of the entries holding 5, 1 and 3 units
    };
    const Case cases[] = {
        {0, 2, {3, 1, 3}},                      // fewer than it holds
        {0, 5, {1, 3}},                         // exactly what it holds: the later entries move up
        {0, 9, {1, 3}},                         // more than it holds
        {1, 1, {5, 3}},     {2, 0, {5, 1, 3}},  // nothing taken from a stack of three
        {3, 1, {5, 1, 3}},                      // no such entry
        {-1, 1, {5, 1, 3}},
    };
    for (const Case& c : cases) {
        Station station;
        station.addStoredItem(1, 5, false, "Weapon", 1.0f);
        station.addStoredItem(2, 1, false, "Resource", 1.0f);
        station.addStoredItem(3, 3, false, "Ore", 1.0f);
        // Later entries move up when one goes, so an index kept from before this call may then
        // name another item or none.
        station.removeStoredUnits(c.index, c.units);
        std::vector<int> left;
        for (const StoredItem& item : station.storage) {
            left.push_back(item.IAmount);
        }
        EXPECT_EQ(left, c.quantitiesLeft) << "entry " << c.index << ", " << c.units << " units";
    }
}
