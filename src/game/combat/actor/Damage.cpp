#include "game/combat/actor/Damage.h"

// The elements are numbered along the cycle, so the last beats the first at a distance of four.
Matchup MatchupOf(int attackElement, int targetElement) {
    const int distance = targetElement - attackElement;
    if (distance == 1 || distance == -4) return Matchup::Weak;
    if (distance == -1 || distance == 4) return Matchup::Resist;
    return Matchup::Neutral;
}
