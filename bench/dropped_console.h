// A console for the benchmarks that drops everything the game prints, so a benchmark measures the
// work and the formatting, never a terminal or a growing buffer.
#pragma once

#include <iomanip>
#include <ostream>
#include <sstream>
#include <streambuf>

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
