/*
 * Resets the records first, then the name generator's state.
 */
#include "shell/reset.h"

#include "model/reset.h"
#include "shell/name_generator.h"

void resetShell() {
    resetRecords();
    resetNameGeneratorState();
}
