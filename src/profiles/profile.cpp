/*
 * Reads the knock-out phase from the tournament's phase number (faza 1); with no tournament it
 * answers false.
 */
#include "profiles/profile.h"

#include "tournament/world_cup.h"

bool TProfile::knockOutPhase() const { return worldCup && worldCup->faza == 1; }
