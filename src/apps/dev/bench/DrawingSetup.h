#pragma once

class Display;

// Prints, beside a benchmark's frame times, how many threads a software renderer draws with and on how many cores,
// since those times mean little without them.
void ReportDrawingSetup(const Display& display);
