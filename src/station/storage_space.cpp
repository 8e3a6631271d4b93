/*
 * Sells storage space in whole units and adds it to the station's limit. Station::buyStorageSpace
 * recounts what is in use, lets offerStorageSpace hold the dialog and take the payment, and then
 * raises the capacity by the amount returned. Inside the dialog a number of units must first cover
 * the shortfall and then be affordable; failing either test leads to another question and both
 * tests again. A return of 0 means that nothing was bought and nothing was paid.
 */
#include "station/storage_space.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "data/message_catalogue.h"
#include "model/station.h"
#include "platform/console.h"
#include "platform/text_units.h"
#include "station/station_menus.h"

namespace {

// No more units than the player could ever pay for are counted, so every figure stays in range.
constexpr std::int64_t kMostUnits = INT_MAX;

// Input that is not a number counts as 0 units, which the dialog handles as not enough space.
std::int64_t readUnits(MenuState& state) {
    return readStationNumber(state, 1).value_or(0);
}

std::int64_t addUnits(std::int64_t units, std::int64_t more) {
    // Both operands lie within the int range, so the 64-bit sum cannot overflow before it is
    // clamped. Repeated additions therefore stop at the limit instead of growing without end.
    return std::clamp(units + more, -kMostUnits, kMostUnits);
}

// The fewest units that cover a shortfall, as the dialog's cost line quotes them.
std::int64_t unitsCovering(float shortfall) {
    // A shortfall of 750 gives 1.5 and is rounded up to 2 units, quoted as 200 Xarn; exactly 500
    // gives 1. A negative shortfall is raised to 0 units.
    const double units = std::ceil(static_cast<double>(shortfall) / kStorageUnitSpace);
    return std::clamp(static_cast<std::int64_t>(std::max(units, 0.0)), std::int64_t{0}, kMostUnits);
}

}  // namespace

float offerStorageSpace(Player& player, float used, float capacity, float needed) {
    const std::string_view sg2 = platform::kStorageUnit;
    const float free = capacity - used;
    // With 800 used of 1000 and 450 needed, 200 are free and the shortfall is 250, so one unit of
    // 500 is enough.
    const float shortfall = needed - free;
    const float shownShortfall = std::fabs(shortfall);
    std::ostream& out = platform::out();
    out << "You currently have " << used << sg2 << " of " << capacity << sg2
        << " cargohold space used.  You require at least " << shownShortfall << " " << sg2
        << " more cargo space to store your current purchase." << '\n'
        << "Cargohold space is sold in 500 " << sg2
        << " increments at 100 Xarn per increment.  Rent for cargohold space, however, is calculated by 1000 "
        << sg2 << " increments at 250 Xarn per 1000 " << sg2
        << " of cargohold space used (rounded to highest thousand) up to a max of 1,000,000 " << sg2
        << " per customer." << '\n'
        << "To learn more about the terms of use of our cargo services please enter '3' into the menu prompt "
           "below."
        << '\n'
        << '\n'
        << "The total cost for the required space will be " << unitsCovering(shortfall) * kStorageUnitPrice
        << " Xarn.  How many units of 500 " << sg2 << " cargohold space do you want to buy?" << '\n'
        << ">";
    MenuState& state = storageMenuState();
    std::int64_t units = readUnits(state);
    state.done = false;
    while (!state.done) {
        // The first test is needed for a shortfall of 0 or less, where the second would let 0
        // units through. The product is formed in double, which holds even the largest count times
        // 500 exactly.
        if (units <= 0 || static_cast<double>(units) * kStorageUnitSpace < shortfall) {
            out << "We are sorry, you have not selected enough space.  You have " << free << sg2
                << " of open space.  You require an additional " << needed << sg2
                << " cargo space to store your item(s).  This means you need to buy at least "
                << shownShortfall << sg2 << " of cargohold space." << '\n'
                << "Do you want to buy more space?\n1) Yes\n2) No\n>";
            const std::optional<int> answer = readStationNumber(state, 2);
            if (answer == 1) {
                out << "How many more units of 500 " << sg2 << " cargohold space do you want to buy?" << '\n'
                    << ">";
                // The answer is added to the earlier number: 1 unit followed by 2 more is tested
                // as 3. A negative answer lowers the total, which then has to pass the same test
                // again.
                units = addUnits(units, readUnits(state));
            } else if (answer == 2) {
                out << "You do not have enough space to store the item.  Returning you to the 'store item' "
                       "menu."
                    << '\n';
                state.done = true;
            } else {
                printMessage(kYesOrNoMessage);
            }
            continue;
        }
        const std::int64_t cost = units * kStorageUnitPrice;
        // Checked only once the space is sufficient. The new number replaces the old one instead
        // of adding to it, and it goes back through the space test, so a number too low for the
        // item is caught there.
        if (cost > player.Xarn) {
            out << "We are sorry, you do not have the required " << cost
                << " Xarn required to complete your purchase.  Please enter in a lower number of units to "
                   "purchase."
                << '\n'
                << '\n'
                << ">";
            units = readUnits(state);
            continue;
        }
        out << "Thank you for your purchase.  Have a nice day." << '\n' << '\n';
        // At this point the cost is positive and no higher than the player's Xarn. This is the one
        // place where the dialog takes money, and the return follows directly, so a purchase is
        // charged once.
        player.adjustXarn(static_cast<int>(cost), "sub");
        return static_cast<float>(units * kStorageUnitSpace);
    }
    return 0.0f;
}

bool Station::buyStorageSpace(Player& player, float needed) {
    // The recount comes first because the dialog takes its figure for used space from
    // storageInUse.
    recountStorageInUse();
    spaceBought = offerStorageSpace(player, storageInUse, Max_Player_Storage_Space, needed);
    // The limit is raised only after a paid purchase; a declined one leaves it as it was, with
    // spaceBought at 0.
    if (spaceBought <= 0.0f) {
        return false;
    }
    adjustMaxPlayerStorageSpace(spaceBought, "add");
    return true;
}
