// A ranked score is a number of points less the seconds that the run took.
#pragma once

namespace Scores {

inline constexpr int TeamPoints = 1000, FloorPoints = 100000;

inline int TeamSeconds(int score) {
    return TeamPoints - score;
}
inline int TowerFloor(int score) {
    return (score + FloorPoints - 1) / FloorPoints;
}
inline int TowerSeconds(int score) {
    return TowerFloor(score) * FloorPoints - score;
}

}  // namespace Scores
