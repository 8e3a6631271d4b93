/*
 * Resets the data layer by calling each part's own reset.
 */
#include "data/reset.h"

#include "data/bug_report.h"
#include "data/database.h"
#include "data/message_catalogue.h"

void resetDataAccess() {
    resetDatabases();
    resetBugReport();
    resetMessageCatalogue();
}
