// The game's only door to the terminal. Every prompt, every printed line, every screen clear and
// every "press a key" goes through here, so tests can script the input and capture what is printed.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace platform {

// Thrown by every read once standard input has ended; main catches it and ends the game cleanly,
// exactly as quitting from the game menu would.
struct InputEnded {};

// Where everything the game prints goes (standard output unless a test redirected it).
std::ostream& out();

// Reads one whole number the way the stream's integer input does: blanks and line ends are
// skipped, what follows the number stays for the next read. Anything that is not a whole number
// (letters, a lone sign, a value outside 32 bits) yields nothing and the rest of that line is
// thrown away, so the next prompt reads afresh.
std::optional<int> readNumber();

// Reads one non-blank character (a yes/no answer); the rest of the line stays in the input.
char readCharacter();

// Reads one word: leading blanks and line ends skipped, ending at the next blank or line end.
std::string readWord();

// Clears the screen and homes the cursor on a terminal; prints nothing into a pipe or a file.
void clearScreen();

// Prints "Press any key to continue . . . " and, on a terminal, waits for one key without echo
// and takes every byte the key sends; a game stopped and resumed during the wait goes on waiting
// for the key. When the input is not a terminal it only prints the text and a line end, and
// reads nothing.
void pause();

// Test seams: run the game against in-memory streams (neither counts as a terminal), and go back.
void useStreams(std::istream& input, std::ostream& output);
void useStandardStreams();

}  // namespace platform
