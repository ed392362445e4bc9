#pragma once

#include "pack/levels/Composition.h"

// What each ingredient lays on the board, with the goal that counts it. Things on a single cell are rows of the table
// in Ingredients.cpp; these are the ones that need more.
namespace pack::lays {

// Elements, covers and locks.
void crates(Composition& level, const Ingredient& ingredient);
void scattered(Composition& level, const Ingredient& ingredient);
void large(Composition& level, const Ingredient& ingredient);
void drinks(Composition& level, const Ingredient& ingredient);
void carpet(Composition& level, const Ingredient& ingredient);
void honey(Composition& level, const Ingredient& ingredient);
void water(Composition& level, const Ingredient& ingredient);
void buckets(Composition& level, const Ingredient& ingredient);
void grass(Composition& level, const Ingredient& ingredient);
void plantSculpture(Composition& level, const Ingredient& ingredient);
void bubbleSpawners(Composition& level, const Ingredient& ingredient);
void iceCover(Composition& level, const Ingredient& ingredient);
void clouds(Composition& level, const Ingredient& ingredient);
void grapeJam(Composition& level, const Ingredient& ingredient);
void locks(Composition& level, const Ingredient& ingredient);
void shelf(Composition& level, const Ingredient& ingredient);
void fishBoxes(Composition& level, const Ingredient& ingredient);
void bowknots(Composition& level, const Ingredient& ingredient);

// Things with a way across the board.
void animal(Composition& level, const Ingredient& ingredient);
void sodas(Composition& level, const Ingredient& ingredient);
void hoses(Composition& level, const Ingredient& ingredient);
void spools(Composition& level, const Ingredient& ingredient);
void drinkSpawner(Composition& level, const Ingredient& ingredient);

// Tile features.
void portals(Composition& level, const Ingredient& ingredient);
void pipes(Composition& level, const Ingredient& ingredient);
void ropes(Composition& level, const Ingredient& ingredient);
void louvers(Composition& level, const Ingredient& ingredient);
void tarp(Composition& level, const Ingredient& ingredient);
void blanket(Composition& level, const Ingredient& ingredient);
void movableTiles(Composition& level, const Ingredient& ingredient);
void coffer(Composition& level, const Ingredient& ingredient);
void generator(Composition& level, const Ingredient& ingredient);
void popsicles(Composition& level, const Ingredient& ingredient);

}  // namespace pack::lays
