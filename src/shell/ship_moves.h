// The question a ship's move asks, in an asteroid belt and in a battle alike: how many
// kilometres to go.
#pragma once

// Prints message 36 and reads the kilometres, and asks again after message 38 until the answer is
// one the engines can still give (0 to `kilometresLeft`). A negative distance is refused: it would
// move the other way and hand the engines kilometres back.
int readMoveDistance(int kilometresLeft);
