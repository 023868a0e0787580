// Early saves counted the guide's progress in stages, where today's keep a pointer into its missions.
#pragma once

namespace OldGuide {

bool IsPresent();
// Converts the rows in memory, and pays what the missions that it passes over would have paid.
void Convert();

}  // namespace OldGuide
