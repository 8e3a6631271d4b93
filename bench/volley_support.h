// What the volley benchmarks share: a console that drops everything printed (the combat messages
// and pauses cost their formatting, not a terminal's time), and hand-built hardpoints, so no
// benchmark reads the data file.
#pragma once

#include <iomanip>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/console.h"

// Takes every character and keeps none.
class DroppingBuffer : public std::streambuf {
  protected:
    int overflow(int character) override { return character; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The game's console pointed at the dropping buffer (numbers as the game prints them) while it
// lives, with no input to read.
class DroppedConsole {
  public:
    DroppedConsole() {
        console_ << std::fixed << std::setprecision(2);
        platform::useStreams(noInput_, console_);
    }
    ~DroppedConsole() { platform::useStandardStreams(); }
    DroppedConsole(const DroppedConsole&) = delete;
    DroppedConsole& operator=(const DroppedConsole&) = delete;

  private:
    DroppingBuffer dropping_;
    std::ostream console_{&dropping_};
    std::istringstream noInput_;
};

// Appends a hardpoint of plain damage in that range, in focus from 10 to 60 km and reaching 250 km,
// and counts it in the hull and in use.
template <class Kind>
Kind& install(std::vector<Kind>& list, int& inUse, int& hullCount, int minDamage, int maxDamage,
              const std::string& type) {
    Kind& hardpoint = list.emplace_back(static_cast<int>(list.size()), type);
    hardpoint.weapon.name = type;
    hardpoint.weapon.minDamage = minDamage;
    hardpoint.weapon.maxDamage = maxDamage;
    hardpoint.weapon.minOptimum = 10;
    hardpoint.weapon.maxOptimum = 60;
    hardpoint.weapon.maxRange = 250;
    hardpoint.weapon.damageType = "null";
    ++inUse;
    ++hullCount;
    return hardpoint;
}
