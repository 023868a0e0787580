// Game time runs at the time scale and stops at 0; real time always runs. Both count seconds from the engine's start.
#pragma once

namespace Time {

double Now();
double RealNow();
// The game time that this frame covers, or inside a step the step's length.
float Delta();
float RealDelta();

float Scale();
void SetScale(float scale);
// The length of a step in game time. It shrinks in slow motion.
float Step();
void SetStep(float seconds);
// How far the frame is past the last step, from 0 to 1.
float StepFraction();

}  // namespace Time
