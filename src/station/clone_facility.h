// The station's E-Med facility, where clones are sold: the facility's terms, the three grades of
// clone it makes (Equipment_Data 201 to 203) and the choice of one, which the station visit then
// buys through the emporium's clone purchase.
#pragma once

// Prints the facility's texts and its clones; returns the clone id chosen (201 to 203), or 0 for
// none: "204) Return to station menu" quietly, any other number after message 5.
int chooseCloneToBuy();
