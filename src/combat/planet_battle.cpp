/*
 * Runs a battle between the player's side and a planet from setup to result. `runPlanetBattle`
 * counts the defenses, builds the roster and clears the targets; the rounds then hand each roster
 * entry's name to those who act under it, with an end check after every entry. The shared battle
 * state carries the progress: `shieldCount` and `escortCount` choose the phase of a turn,
 * `turnDone` ends the player's menu loop and `battleOver` ends the rounds. The player's and
 * wingmen's turns start with a scan of the shields, because these can collapse or come back
 * between turns.
 */
#include "combat/planet_battle.h"

#include <algorithm>
#include <cstddef>

#include "combat/battle_rewards.h"
#include "combat/battle_screens.h"
#include "combat/battle_state.h"
#include "combat/clone_revival.h"
#include "combat/damage_resolution.h"
#include "combat/enemy_generation.h"
#include "combat/fire_selection.h"
#include "combat/planet_battle_screens.h"
#include "combat/planet_battle_turns.h"
#include "combat/ship_battle.h"
#include "combat/volley.h"
#include "combat/weapon_picking.h"
#include "platform/dice.h"
#include "shell/menu_state.h"
#include "shell/planet_status.h"

namespace {

// Holds the spread choice made when bombing, apart from the record the fire menus keep for
// themselves.
MenuState menuState;

bool isUp(const PlanetShield& shield) {
    return !shield.collapsed;
}

// --- The player's turn, by phase ---

void attackShield(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    battle.menuChoice = showFireModeMenu();
    // The turn is spent whether or not a shot is made: a failed selection, or a target index
    // without a shield, still goes on to set `turnDone`.
    if (selectPlayerFire(battle.menuChoice, player)) {
        if (PlanetShield* shield = shieldAt(planet, battle.shieldTarget)) {
            shipAttacksPlanetShield(player, *shield, planet);
        }
    }
    battle.playerHasAttacked = true;
    battle.turnDone = true;
}

void shieldPhase(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    // After a status screen the menu comes back, so looking costs no turn; the loop is left once
    // `turnDone` is set, as an attack does.
    while (!battle.turnDone) {
        battle.menuChoice = showShieldAttackMenu();
        switch (battle.menuChoice) {
            case 1:
                attackShield(player, planet);
                break;
            case 2:
                showPlayerShipStatus(player);
                break;
            case 3:
                showPlanetStatus(planet, true, battle.shieldTarget, false, 0, false);
                break;
            default:
                retreatFromBattle();
                break;
        }
    }
}

void attackDefense(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    PlanetDefense* defense = defenseAt(planet, battle.defenseTarget);
    if (defense == nullptr) {
        printCannotAttack();
    } else {
        battle.menuChoice = showFireModeMenu();
        if (selectPlayerFire(battle.menuChoice, player)) {
            shipAttacksDefense(player, *defense, planet);
        }
    }
    battle.turnDone = true;
}

void defensePhase(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    // The target can still be -1 from the start of the battle, or a defense marked "Destroyed"
    // since it was chosen, so it is dealt with before the menu offers an attack on it.
    const PlanetDefense* target = defenseAt(planet, battle.defenseTarget);
    if (target == nullptr || target->state == "Destroyed") {
        changeDefenseTarget(planet);
    }
    while (!battle.turnDone) {
        battle.menuChoice = showDefenseAttackMenu(battle.escortCount);
        switch (battle.menuChoice) {
            case 1:
                attackDefense(player, planet);
                break;
            case 2:
                changeDefenseTarget(planet);
                break;
            case 3:
                showPlayerShipStatus(player);
                break;
            case 4:
                showPlanetStatus(planet, false, 0, true, battle.defenseTarget, false);
                break;
            default:
                retreatFromBattle();
                break;
        }
    }
}

// The bomb fire menu's choice turned into the weapons that fire, with the fire mode of the
// choice; false when there is nothing to fire.
bool selectBombs(int fireChoice, Player& player) {
    BattleState& battle = battleState();
    switch (fireChoice) {
        case 1:
            // Choices 1 and 3 ask nothing further, so `UBH` has to be tested here; choices 2 and 4
            // learn from a chooser's -1 that nothing can fire.
            if (player.UBH <= 0) {
                return false;
            }
            setFireMode(true, false, false, false);
            selectAllWeapons(player, true);
            return true;
        case 2:
            battle.menuChoice = chooseWeaponSpread(menuState, player, player.Max_Weapon_Spreads);
            if (battle.menuChoice == -1) {
                return false;
            }
            setFireMode(false, true, false, false);
            if (battle.menuChoice == 0) {
                chooseAIBombSpread(player);
            } else {
                player.currentSpread = battle.menuChoice;
            }
            return true;
        case 3:
            if (player.UBH <= 0) {
                return false;
            }
            setWeaponTypeName(player, kBombKind);
            setFireMode(false, false, true, false);
            return true;
        default: {
            // The chooser writes the bomb's kind into `singleWeaponType`, which
            // `selectSingleWeapon` reads afterwards, so the two calls must stay in this order.
            const int hardpoint = chooseInstalledBomb(player, battle.singleWeaponType);
            if (hardpoint == -1) {
                return false;
            }
            selectSingleWeapon(player, hardpoint, battle.singleWeaponType);
            setFireMode(false, false, false, true);
            return true;
        }
    }
}

void launchBombs(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    battle.menuChoice = showBombFireModeMenu();
    if (selectBombs(battle.menuChoice, player)) {
        shipBombsPlanet(player, planet);
    } else {
        // Unlike `selectPlayerFire`, `selectBombs` does not print this line itself when it fails.
        printCannotAttack();
    }
    battle.playerHasAttacked = true;
    battle.turnDone = true;
}

void bombardmentPhase(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    while (!battle.turnDone) {
        battle.menuChoice = showBombardmentMenu();
        switch (battle.menuChoice) {
            case 1:
                showPlanetStatus(planet, false, 0, false, 0, true);
                break;
            case 2:
                launchBombs(player, planet);
                break;
            default:
                retreatFromBattle();
                break;
        }
    }
}

void playerTurn(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    // Must run before the phase is chosen, since it recounts `shieldCount`: a shield that came
    // back sends the player from the defenses or the bombing back to the shields. The target is
    // kept from turn to turn while its shield is up.
    scanPlanetShields(planet, battle.shieldTarget);
    if (battle.shieldCount > 0) {
        shieldPhase(player, planet);
    } else if (battle.escortCount > 0) {
        defensePhase(player, planet);
    } else {
        bombardmentPhase(player, planet);
    }
}

// --- The computer's turns ---

// A random defense with integrity left becomes the wingmen's target; none when every one is down.
void chooseWingmanDefense(const Planet& planet) {
    const std::vector<PlanetDefense>& defenses = planet.defenses;
    // Without this test the loop below would never end once every defense is down, and an empty
    // list would make the remainder a division by zero.
    const bool anyLeft =
        std::any_of(defenses.begin(), defenses.end(), [](const PlanetDefense& d) { return d.integrity > 0; });
    if (!anyLeft) {
        return;
    }
    BattleState& battle = battleState();
    do {
        // Rolls again until a standing defense comes up: with integrities 0, 40 and 10, a roll of
        // 0 is thrown back and 1 or 2 is kept.
        battle.wingmanDefenseTarget = platform::rand() % static_cast<int>(defenses.size());
    } while (defenses[static_cast<std::size_t>(battle.wingmanDefenseTarget)].integrity <= 0);
}

void wingmanTurn(Player& wingman, Planet& planet) {
    BattleState& battle = battleState();
    // The wingmen share this one target index, so they go for the same shield while it is up.
    scanPlanetShields(planet, battle.wingmanShieldTarget);
    // `planetBattleShipTurn` is passed no shield index, so the choice goes into the battle's
    // `shieldTarget`. The player's next scan starts from that shield as well.
    battle.shieldTarget = battle.wingmanShieldTarget;
    if (battle.shieldCount > 0) {
        planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kShields);
    } else if (battle.escortCount == 0 && planet.Current_Pop > 0) {
        planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kBombing);
    } else if (battle.wingmanDefenseTarget == -1) {
        // Choosing its target takes the wingman's whole turn.
        chooseWingmanDefense(planet);
    } else {
        planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kDefense);
    }
}

// One pass over the defenses, up to the first that applies: the one of the entry's name with
// integrity left takes its turn, or the player's target, destroyed but not yet marked, is marked
// and leaves the battle.
void defensePass(const std::string& name, Player& player, Planet& planet) {
    BattleState& battle = battleState();
    // The name can also be the player's or a wingman's, so a target just shot down is marked
    // during the shooter's own entry. Order matters: if the defense at index 0 is the unmarked,
    // destroyed target, the entry of the defense at index 1 marks it and returns before that
    // defense can act.
    for (std::size_t i = 0; i < planet.defenses.size(); ++i) {
        PlanetDefense& defense = planet.defenses[i];
        if (defense.name == name && defense.integrity > 0) {
            planetDefenseTurn(defense, player);
            return;
        }
        if (static_cast<int>(i) == battle.defenseTarget && defense.integrity <= 0 &&
            defense.state != "Destroyed") {
            // The state test above lets a defense be subtracted only once. When the count reaches
            // 0 and no shield is up, the player's turns move on to the bombardment.
            --battle.escortCount;
            defense.state = "Destroyed";
            return;
        }
    }
}

// On the player's entries: shields that are up grow by their rate (past the maximum too); a
// collapsed shield first has its notice cleared, then counts its down turns and comes back.
void regenerateShields(Planet& planet) {
    for (PlanetShield& shield : planet.shields) {
        if (isUp(shield)) {
            // Only the strength before the step is tested: 95 of 100 with a rate of 10 becomes
            // 105, and then growth stops.
            if (shield.strengthPoints < shield.maxStrength) {
                shield.adjustStrengthPoints(shield.regenerationRate, "add");
            }
        } else if (shield.collapsedNotice) {
            // The pass that clears the notice does not count down, so a shield with 2 down turns
            // needs three passes: one for the notice, one from 2 to 1, and one from 1 to 0, which
            // brings it back.
            shield.collapsedNotice = false;
        } else if (--shield.downTurns == 0) {
            // A returning shield starts at 15 percent of its maximum plus one step of its rate: a
            // maximum of 200 and a rate of 5 give 35.
            shield.adjustStrengthPoints(
                static_cast<float>(shield.maxStrength * 0.15 + shield.regenerationRate), "set");
            shield.collapsed = false;
            showShieldReactivated(planet, shield.name);
        }
    }
}

// Everyone of the entry's name acts: the player, the wingmen, a defense; then, on the player's
// entries, the shields grow. Apart from the ship battle's entry, which has a leader and escorts.
void handleRosterEntry(const std::string& name, Player& player, Planet& planet) {
    BattleState& battle = battleState();
    if (name == player.Name) {
        takeTurnOrCountDown(player, [&] { playerTurn(player, planet); });
    }
    // In a planet battle the wingmen join in from the start.
    takeTurns(player.wingmen, wingmenInBattle(player), name, true,
              [&planet](Player& wingman) { wingmanTurn(wingman, planet); });
    if (battle.escortCount > 0) {
        defensePass(name, player, planet);
    }
    // Tied to the player's entry so that shields grow once a round, however many wingmen and
    // defenses act, and after the player's shots have landed.
    if (!planet.shields.empty() && name == player.Name) {
        regenerateShields(planet);
    }
}

// After every entry: the battle is over once the planet has no people left or the player is out.
void checkEndOfEntry(const Player& player, const Planet& planet) {
    BattleState& battle = battleState();
    if (planet.Current_Pop == 0 || playerIsOut(player)) {
        battle.battleOver = true;
    }
    // `battleOver` may already have been set during the turn and is then kept. `turnDone` is
    // cleared only when the battle goes on; left set, it would make the player's next menu loop
    // end before it showed anything.
    if (battle.battleOver) {
        battle.result = "Battle Over";
    } else {
        battle.turnDone = false;
    }
}

}  // namespace

std::string runPlanetBattle(Player& player, Planet& planet, GameWorld& world) {
    BattleState& battle = battleState();
    // Noted before the first bomb falls, because the population is what the bombardment brings
    // down.
    battle.planetPopulatedAtStart = planet.Current_Pop > 0;
    // Sets `escortCount` and `wingmanCount`, which the screen choice below and the turns read. It
    // counts defenses by the same test, integrity left, that puts them on the roster.
    rollEnemyCount(player, true, &planet);
    buildPlanetBattleRoster(player, planet.defenses);
    // -1 means no target yet, so no index from an earlier battle is carried over. The shield scans
    // replace it with the first shield that is up, and a wingman spends a turn replacing the
    // defense target.
    battle.shieldTarget = -1;
    battle.defenseTarget = -1;
    battle.wingmanShieldTarget = -1;
    battle.wingmanDefenseTarget = -1;
    if (battle.wingmanCount == 0) {
        showPlayerShipStatus(player);
    } else {
        showPlayerFleetStatus(player, battle.wingmanCount);
    }
    runPlanetBattleRounds(player, planet);
    // The hull decides first: a player whose hull is gone gets no rewards, even if the planet has
    // no people left.
    if (player.HPoints <= 0) {
        battle.result = checkPlayerDeath(player, world) ? "Destroyed" : "Used Clone";
    } else {
        grantPlanetBattleRewards(player, planet);
    }
    closeBattle();
    // The two results of a lost hull are kept; otherwise the "Battle Over" that the rounds left
    // can become "Won" here.
    if (battle.result != "Destroyed" && battle.result != "Used Clone" && player.battleStatus != "Captured" &&
        player.battleStatus != "Retreated") {
        battle.result = "Won";
    }
    return battle.result;
}

void buildPlanetBattleRoster(Player& player, std::vector<PlanetDefense>& defenses) {
    BattleState& battle = battleState();
    // The roster belongs to the shared battle state, so entries of an earlier battle have to go
    // first.
    battle.roster.clear();
    joinPlayersSide(player);
    for (PlanetDefense& defense : defenses) {
        if (defense.integrity > 0) {
            // Also replaces a "Destroyed" left from before, since `defensePass` takes no defense
            // with that state out of the battle.
            defense.state = "In Battle";
            battle.roster.push_back({defense.name, 0});
        }
    }
    // Comes last, when everyone has joined. With initiative 0 the defenses act after every ship
    // that has a higher one.
    sortRoster();
}

void runPlanetBattleRounds(Player& player, Planet& planet) {
    BattleState& battle = battleState();
    // A turn that ended the battle before this one must not end the player's first turn here.
    battle.turnDone = false;
    // The end of the battle is found inside the entries, so an empty roster would loop here
    // forever without its own test. The inner loop tests `battleOver` too, so that no later entry
    // acts once the battle is decided.
    while (!battle.battleOver && !battle.roster.empty()) {
        for (std::size_t i = 0; i < battle.roster.size() && !battle.battleOver; ++i) {
            handleRosterEntry(battle.roster[i].name, player, planet);
            checkEndOfEntry(player, planet);
        }
    }
}

void scanPlanetShields(const Planet& planet, int& target) {
    BattleState& battle = battleState();
    const std::vector<PlanetShield>& shields = planet.shields;
    // Reads `target` afresh at each call, so once a shield has taken over, later ones leave it
    // alone: with shields down, up, up and a target of -1, the target becomes 1. When no shield is
    // up, the target stays as it was.
    const auto targetIsUp = [&] {
        return target >= 0 && static_cast<std::size_t>(target) < shields.size() &&
               isUp(shields[static_cast<std::size_t>(target)]);
    };
    battle.shieldCount = 0;
    for (std::size_t i = 0; i < shields.size(); ++i) {
        const bool up = isUp(shields[i]);
        // The first shield that is up takes over from a target that is down, wherever it stands.
        if (up && !targetIsUp()) {
            target = static_cast<int>(i);
        }
        // The count never drops below 1 once a shield that is up has been met, but it is not the
        // number of shields up: for up, up, down it runs 1, 2, 1. Test it only for being above 0,
        // as the turns here do.
        if (up) {
            ++battle.shieldCount;
        } else if (battle.shieldCount > 1) {
            --battle.shieldCount;
        }
    }
}

void resetPlanetBattle() {
    menuState = MenuState();
}
