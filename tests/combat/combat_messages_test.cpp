// The combat sentences, piece by piece: the blanks they carry, the amounts in two decimals, and
// which side each name comes from.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/combat_messages.h"
#include "combat_fixture.h"

namespace {

// The names all differ, so a sentence that takes a name from the wrong side fails. The ships have
// no points, because the amounts printed come from the arguments of each report.
class CombatMessagesTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        raider = makeShip("Vask", 0, 0, 0);
        player = makeShip("Zed", 0, 0, 0);
        defense.name = "Ion Battery";
        shield.name = "Aegis Dome";
        planet.Name = "Kessra";
    }

    Enemy raider;
    Enemy player;
    PlanetDefense defense;
    PlanetShield shield;
    Planet planet;
};

TEST_F(CombatMessagesTest, EachSentenceKeepsItsOwnPiecesAndEndsWithTwoLineEnds) {
    // Ships, defenses and shields are all turned into a Combatant, which is why the same report
    // can name either a commander or an ion battery as the attacker.
    const Combatant a = shipSide(raider);
    const Combatant t = shipSide(player);
    const Combatant d = defenseSide(defense);
    const Combatant s = shieldSide(shield);
    struct Case {
        // The call is stored and not made at once; otherwise every sentence would be printed while
        // the table is being built, before the console is emptied for its row.
        std::function<void()> report;
        std::string sentence;
    };
    // The comparison is exact, so blanks count: "ship! " ends with one, "Vask  has inflicted"
    // holds two and "4turn(s)" has none. In the spill reports the first amount is the damage done
    // to the layer that was hit and the second is what went through. The damage bonus takes the
    // base and the increase, so 10 and 4 print as 10.00 to 14.00.
    const Case cases[] = {
        {[&] { reportShieldDamage(0, a, t, false); }, "Vask has done 0.00 damage to Zed's shields."},
        {[&] { reportShieldSpill(30, 20, a, t, false); },
         "Vask has done 30.00 damage to Zed's shields.  20.00 damage has spilled over onto Zed's armor."},
        {[&] { reportShieldSpill(12.5f, 2.25f, d, t, true); },
         "Ion Battery has done 12.50 damage to Zed's shields.  2.25 damage has spilled over onto Zed's "
         "armor."},
        {[&] { reportArmorDamage(7, a, t, false); }, "Vask has done 7.00 damage to Zed's armor."},
        {[&] { reportArmorSpill(20, 5, a, t, false); },
         "Vask has done 20.00 damage to Zed's armor.  5.00 damage has spilled over onto Zed's hull."},
        {[&] { reportHullDamage(5, d, t, true); }, "Ion Battery has done 5.00 damage to Zed's hull."},
        {[&] { reportShipDestroyed(a, t, false); }, "Vask has destroyed Zed's ship! "},
        {[&] { reportPlanetShieldDamage(40, a, s, planet); },
         "Vask has done 40.00 damage to Kessra's Aegis Dome planetary shield system."},
        {[&] { reportDefenseDamage(9, a, d, planet); },
         "Vask has done 9.00 damage to Kessra's Ion Battery planetary defense system."},
        {[&] { reportDefenseDestroyed(a, d, planet); },
         "Vask has destroyed Kessra's Ion Battery planetary defense system!"},
        {[&] { reportPopulationKilled(12000, a, planet); },
         "Vask has killed 12000.00 of Kessra's population."},
        {[&] { reportPopulationWiped(a, planet); }, "Vask has wiped Kessra of inhabitants."},
        {[&] { reportPlanetShieldCollapse(planet, s, 2); },
         "Kessra's Aegis Dome planetary shield system has collapsed and will not regenerate for 2 turn(s)."},
        {[&] { reportEffectInflicted(a, t, 4, "napalm2"); },
         "Vask  has inflicted Zed with napalm2 damage for the next 4turn(s)."},
        {[&] { reportEffectShieldDamage(t, "Nanite", 95); },
         "Zed has suffered 95.00 damage to their shields caused by Nanite."},
        {[&] { reportDamageBonus(a, "piercing1", 10, 4); },
         "ALERT: Damage from Vask has increased from 10.00 to 14.00 due to damage bonuses associated with "
         "piercing1 type damage."},
        {[&] { reportEmPulse(t, 3); }, "An EM pulse has disabled Zed's ship for 3 turn(s)."},
        {[&] { reportEffectArmorDamage(t, "Napalm", 14); },
         "Zed has suffered 14.00 damage to their armor caused by Napalm."},
        {[&] { reportEffectArmorSpill(t, "Napalm", 14, 12); },
         "Zed has suffered 14.00 damage to their armor caused by Napalm.  12.00 damage has spilled over onto "
         "their hull."},
        {[&] { reportEffectHullDamage(t, "piercing1", 5); },
         "Zed has suffered 5.00 damage to their hull caused by piercing1."},
        {[&] { reportAttackMissed(d); }, "Ion Battery's attack missed!"},
    };
    for (const Case& c : cases) {
        // Emptying the console first leaves only this row's sentence to compare.
        takeConsole();
        c.report();
        // The two line ends are added here, so the table holds the bare sentences. As the whole
        // output is compared, a report that printed a pause or anything else would fail.
        EXPECT_EQ(console(), c.sentence + "\n\n");
    }
}

}  // namespace
