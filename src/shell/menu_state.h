// A module's menu scratch record: the last choice and answer its menus read, and its loop flags.
// Each module that shows menus keeps one of its own.
#pragma once

struct MenuState {
    // The loop counter of list screens.
    int index = 0;

    // What the module's last menu and last yes/no question read.
    int choice = 0;
    char answer = 0;

    // Screen loop flags: `looping` runs while set, `done` runs until set.
    bool looping = false;
    bool done = false;
};
