// The player's standing with one faction: the faction's name and an affinity number, read out
// as a label from "Allies" down to "Enemies".
#pragma once

#include <string>
#include <utility>

class Relation {
  public:
    Relation() = default;
    Relation(std::string name, int affinity) : Relation_Name(std::move(name)), Relation_Affinity(affinity) {}

    std::string getName() const { return Relation_Name; }
    int getAffinity() const { return Relation_Affinity; }

    // "Allies" above 77, "Friendly" 52..77, "Warm" 26..51, "Acquaintances" 1..25, "Ambivalent" 0,
    // "Cool" -22..-1, "Suspicious" -48..-23, "Paranoid" -76..-49, "Enemies" -77 and below.
    std::string getStatusLabel() const;

    std::string Relation_Name;  // a faction name such as "Earth Alliance"
    int Relation_Affinity = 0;
};
