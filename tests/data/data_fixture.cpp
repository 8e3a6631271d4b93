/*
 * Hands the sandbox's reset hook on to the data layer's reset.
 */
#include "data_fixture.h"

#include "data/reset.h"

void DataLayerTest::resetModuleState() {
    resetDataAccess();
}
