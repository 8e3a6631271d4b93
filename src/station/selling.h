// The emporium's first question, buy or sell, and the selling side: the player picks the kind of
// item, where it is kept, the entry and how many units; a confirmation shows what the sale pays,
// a quarter of the base price per unit, and the units leave the hold or the storage.
#pragma once

// 1 buy, 2 sell, 0 back to the station menu.
int chooseBuyOrSell();

// What kind of item to work with: 1 weapons, equipment or resources, 2 a ship, 0 back.
int chooseItemKind();
