#pragma once
// A continued game's held items, put back into the item box at the game scene's start.
class PreferenceStore;

// Spawns every item the store marks as held (value 1 under the item's name) into the item box,
// in ascending type order. Logs and does nothing without an item box or item catalogue.
void RestoreHeldItems(PreferenceStore& prefs);
