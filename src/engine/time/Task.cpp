#include "engine/time/Task.h"

void TaskProgress::AddWaiter(Fiber& fiber) {
    if (hasFailed)
        fiber.Stop();
    else
        waiters.push_back(fiber.shared_from_this());
}

void TaskProgress::End(bool hasResult) {
    isDone = hasResult;
    hasFailed = !hasResult;
    for (const auto& waiter : std::exchange(waiters, {})) hasResult ? waiter->Resume() : waiter->Stop();
}
