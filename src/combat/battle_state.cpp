#include "combat/battle_state.h"

#include <algorithm>
#include <cstddef>

#include "platform/dice.h"

namespace {

BattleState state;

template <class EnemyRef>
EnemyRef* shipAt(EnemyRef& opponent, int target) {
    if (target == 0) {
        return &opponent;
    }
    if (target < 0 || static_cast<std::size_t>(target) > opponent.escorts.size()) {
        return nullptr;
    }
    return &opponent.escorts[static_cast<std::size_t>(target - 1)];
}

}  // namespace

BattleState& battleState() {
    return state;
}

void resetBattleState() {
    state = BattleState();
}

void closeBattle() {
    state.retreated = false;
    state.battleOver = false;
    state.playerHasAttacked = false;
    state.escortsMayAct = false;
    state.finishedEscorts = 0;
    state.escortCount = 0;
    state.roster.clear();
}

bool escapeSucceeds(int d100) {
    return (d100 >= 16 && d100 <= 36) || d100 >= 76;
}

bool rollEscape() {
    state.retreatRoll = platform::rand() % 100 + 1;
    const bool escaped = escapeSucceeds(state.retreatRoll);
    if (escaped) {
        state.retreated = true;
    }
    return escaped;
}

Enemy* enemyShipAt(Enemy& opponent, int target) {
    return shipAt(opponent, target);
}

const Enemy* enemyShipAt(const Enemy& opponent, int target) {
    return shipAt(opponent, target);
}

int escortsInBattle(const Enemy& opponent) {
    return std::min(state.escortCount, static_cast<int>(opponent.escorts.size()));
}
