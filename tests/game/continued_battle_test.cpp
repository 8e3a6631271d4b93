// A battle fought with a ship that a damaged save brought back: each weapon spread fires the
// weapons its rows named, and a hardpoint the save lost fires nothing in their place.

#include <gtest/gtest.h>

#include <string>

#include "combat/damage_resolution.h"
#include "combat/volley.h"
#include "data/database.h"
#include "data/game_data.h"
#include "model/globals.h"
#include "platform/dice.h"
#include "play_fixture.h"
#include "save/load_game.h"
#include "save/save_game.h"

namespace {

class ContinuedBattleTest : public PlayTest {
  protected:
    // Laser banks 0 and 1 hold a phaser (close focus) and a coil laser (far focus); spread 1 fires
    // bank 0 and spread 3 bank 1.
    static void saveArmedShip() {
        Player player;
        player.Name = "Zed";
        player.initFromShipData(3);
        player.setMaxWeaponSpreads(3);
        ASSERT_TRUE(player.installWeapon(1, "laser"));
        ASSERT_TRUE(player.installWeapon(3, "laser"));
        player.appendToSpread(1, "laser", 0);
        player.appendToSpread(3, "laser", 1);
        GameData data;
        ASSERT_TRUE(saveCurrentGame(GameWorld(), player, data));
    }

    // Continues the saved game and returns the damage of one volley of each spread at a target
    // 50 km off, inside the coil laser's focus and outside the phaser's, on the same roll.
    static std::pair<float, float> spreadDamageAfterContinuing(LoadResult expected) {
        g_world = GameWorld();
        g_player = Player();
        GameData data;
        EXPECT_EQ(loadSavedGame(g_world, g_player, data), expected);
        Enemy target;
        target.Name = "Vask";
        target.SPoints = target.MSPoints = 1000.0f;
        target.XPos = 50;
        float damage[2] = {};
        int slot = 0;
        for (int spread : {1, 3}) {
            g_player.currentSpread = spread;
            setFireMode(false, true, false, false);
            platform::scriptRolls({3});
            shipAttacksShip(g_player, target);
            damage[slot++] = fireState().totalDamage;
        }
        return {damage[0], damage[1]};
    }
};

TEST_F(ContinuedBattleTest, EachSpreadFiresWhatItsRowsNamedWhenABankBeforeItWasLost) {
    saveArmedShip();
    const auto [phaser, coilLaser] = spreadDamageAfterContinuing(LoadResult::Complete);
    ASSERT_GT(phaser, 0.0f);
    ASSERT_GT(coilLaser, phaser) << "the coil laser doubles inside its focus";

    for (const char* damage :
         {"UPDATE PShip_WHPVect SET Weap_ID = NULL WHERE ID = 0 AND Weap_Type = 'laser';",
          "UPDATE PShip_WHPVect SET Weap_Type = 'plasma' WHERE ID = 0 AND Weap_Type = 'laser';"}) {
        saveArmedShip();
        runOnDatabase(kSaveDatabasePath, damage);

        const auto [first, third] = spreadDamageAfterContinuing(LoadResult::WithProblems);

        EXPECT_EQ(first, 0.0f) << damage << ": bank 0 is empty, and nothing fires in its place";
        EXPECT_EQ(third, coilLaser) << damage << ": bank 1 still holds the coil laser";
        EXPECT_EQ(g_player.laserHardpoints.front().weapon.weaponId, 999999) << damage;
    }
}

}  // namespace
