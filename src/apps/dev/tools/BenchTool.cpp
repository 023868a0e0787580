/*
 * Runs the registered benchmarks whose names begin with NAME and leaves the printing to them.
 */
#include "apps/dev/Registry.h"

namespace {

const Tool bench("bench [NAME]", "Prints one `name value unit` for each measurement", [](const ToolOptions& options) {
    for (const auto& [name, benchmark] : Benchmark::All())
        if (name.starts_with(options.Get("NAME"))) benchmark->run();
    return 0;
});

}  // namespace
