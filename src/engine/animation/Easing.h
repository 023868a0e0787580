#pragma once

class Data;

// How a value travels from one key to the next: takes and gives the share of the way, 0 at one key and 1 at the next.
using Easing = float (*)(float);

// "smooth", "linear", "in", "out", "snap", "back", "bounce" or "hold".
Easing ReadEasing(const Data& name);

float EaseSmoothly(float share);
