/*
 * Sells under its own source name; the result is ignored because nothing further depends on it.
 */
#include "rewards/GetLives.h"

void GetLives::BuyLife() { Sell("menuGetLife"); }
