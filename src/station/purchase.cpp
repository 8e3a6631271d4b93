// Carrying out a confirmed purchase: the player pays the item's price at this station, resource by
// resource, and the item goes to the storing of a bought item; when that storing is declined the
// same amounts come back. `GameWorld::completePurchase` and `GameWorld::refundPurchase` are
// defined here.

#include <optional>
#include <ostream>

#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"
#include "station/prices.h"

namespace {

constexpr int kPaymentMessage = 2007;
constexpr int kRefundMessage = 2008;

// The sub-categories of equipment the station can supply; the modules menu shows others.
bool isSuppliedEquipment(const std::string& subCategory) {
    return subCategory == "PShield" || subCategory == "PDefense" || subCategory == "Clone";
}

}  // namespace

void GameWorld::completePurchase(Station& station) {
    if (itemCategory == "Equipment" && !isSuppliedEquipment(itemSubCategory)) {
        platform::out() << "We are sorry, this item cannot be supplied at this station." << '\n';
        return;
    }
    const std::optional<ItemPrice> price = priceOfItem(itemCategory, selectedItemId, station.Cost_Multiplier);
    if (!price) {
        return;
    }
    if (itemSubCategory == "Clone") {
        constexpr std::size_t xarn = static_cast<std::size_t>(Resource::Xarn);
        cloneXarnBase = purchaseAmount(price->listed[xarn], station.Cost_Multiplier);
        cloneXarnTotal = price->amounts[xarn];
        cloneXarnTax = cloneXarnTotal - cloneXarnBase;
    }
    charge(g_player, price->amounts);
    lastCharge = price->amounts;
    printMessage(kPaymentMessage);
    storeItem(station, true);
}

void GameWorld::refundPurchase() {
    printMessage(kRefundMessage);
    payOut(g_player, lastCharge);
}
