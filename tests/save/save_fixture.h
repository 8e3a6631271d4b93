// Shared set-up of the saved games tests: every case runs in a fresh directory holding a copy of
// the built data file (the loader reads weapons and equipment from it), with scripted input, the
// console captured and the saved games, records and data layer at their start-up state; and a
// game that holds every kind of record a save keeps, built without menus.
#pragma once

#include <string>
#include <vector>

#include "model/character.h"
#include "model/game_world.h"
#include "support/fixture_database.h"
#include "support/logged_reports.h"
#include "support/sandbox_test.h"

// The commander's name of the game below: quotes and SQL of its own, all bound as a value.
inline constexpr const char* kHostileName = "O'Neil\";DROP TABLE Player_Data;--";

class SaveTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;

    // A late game in small: a damaged ship with a laser, a mining laser, an empty laser bank, a
    // missile and a bomb, spreads 1 and 3 filled (beyond its `Max_Weapon_Spreads` of 2), ore, a
    // weapon and a ship in the hold, a wingman, active and completed missions, three relations,
    // two stations (the second storing a weapon, ore, a clone and a ship), and two planets, one
    // named Ka'ri'ta, with defenses, shields, and belts of 4, 3 and no asteroids.
    static void buildEveryRecordKind(GameWorld& world, Player& player);

    // Saves the game, which must succeed, and drops what the save screen printed.
    void saveGame(const GameWorld& world, const Player& player);

    // A new commander's ship and nothing else: no cargo, wingmen, stations or belts.
    static void buildBareGame(GameWorld& world, Player& player, int planets);

    // The rows of a query on "hbSave.sqlite", each value as text.
    static std::vector<std::vector<std::string>> saveFileRows(const std::string& sql);
    // The first value of the query's first row ("" when it gives none).
    static std::string saveFileValue(const std::string& sql);
    static void runOnSaveFile(const std::string& sql);
    // Every row of the save file's tables, as text.
    static std::vector<std::vector<std::string>> saveFileDump();
};
