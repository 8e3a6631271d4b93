// The ground of an end-to-end run: a fresh folder holding the built data file and an empty save,
// and a player's script typed into the game line by line.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

class GameFolder : public ::testing::Test {
  protected:
    void SetUp() override;

    TempFolder temp;
    const std::filesystem::path folder = temp.path();
};

// The first `count` lines of `lines`, each with its line end.
std::string scriptUpTo(const std::vector<std::string>& lines, std::size_t count);
