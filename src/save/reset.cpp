/*
 * Hands the reset down to the records layer through one call.
 */
#include "save/reset.h"

#include "model/reset.h"

void resetSaves() {
    resetRecords();
}
