// A module's menu scratch record: the last choice and answer its menus read, loop flags and the
// scratch list of the spread editor. Each module that shows menus keeps one of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct MenuState {
    // Loop counters of list screens.
    int index = 0;
    int subIndex = 0;

    // What the module's last menu and last yes/no question read.
    int choice = 0;
    char answer = 0;

    // Screen loop flags: `looping` runs while set, `done` runs until set.
    bool looping = false;
    bool done = false;

    std::vector<std::pair<int, std::string>> entries;
};
