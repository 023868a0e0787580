#include "apps/dev/bench/DrawingSetup.h"

#include <sched.h>
#include <unistd.h>

#include <cstdlib>

#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "engine/render/Display.h"

void ReportDrawingSetup(const Display& display) {
    if (!display.IsSoftware()) return;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int coreCount = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    // Without LP_NUM_THREADS the renderer takes a thread for each processor of the machine, pinned or not.
    const char* threads = std::getenv("LP_NUM_THREADS");
    Report("drawing.threads", threads ? ToInt(threads) : int(sysconf(_SC_NPROCESSORS_ONLN)), "threads");
    Report("drawing.cores", coreCount, "cores");
}
