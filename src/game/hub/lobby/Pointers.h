// The tutorial's pointers in the lobby. Each number n has its text in "GUIDE<n>".
#pragma once

namespace Pointer {
inline constexpr int Wordless = -1;
inline constexpr int StoryEntry = 0, FirstChapter = 1, StartStory = 2;
inline constexpr int SimulationEntry = 26, StartSimulation = 27;
inline constexpr int TowerEntry = 28, Tower = 29, StartTower = 30;
inline constexpr int CrushBoxEntry = 31, CrushBox = 32, FirstGrade = 33;
inline constexpr int TrainingTicket = 100, EventTicket = 101;
}  // namespace Pointer
