#include "shell/move_distance.h"

#include <optional>
#include <ostream>

#include "data/message_catalogue.h"
#include "platform/console.h"

namespace {

constexpr int kMoveDistanceMessage = 36;
constexpr int kTooFarMessage = 38;

}  // namespace

int readMoveDistance(int kilometresLeft) {
    while (true) {
        printMessage(kMoveDistanceMessage);
        platform::out() << "> ";
        const std::optional<int> distance = platform::readNumber();
        if (distance && *distance >= 0 && *distance <= kilometresLeft) {
            return *distance;
        }
        printMessage(kTooFarMessage);
    }
}
