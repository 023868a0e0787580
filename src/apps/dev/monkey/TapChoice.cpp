#include "apps/dev/monkey/TapChoice.h"

namespace {

// One tap in this many goes anywhere, even when the last touch brought something new.
constexpr int FollowUpOdds = 2;
// What a control that was never tapped counts as, beside one that was tapped once.
constexpr float FirstTap = 0.2f;

}  // namespace

const Spot& TapChoice::Pick(const List<Spot>& spots) {
    List<const Spot*> all, brought;
    for (const Spot& spot : spots) {
        all.push_back(&spot);
        if (!beforeTouch.contains(spot)) brought.push_back(&spot);
    }
    return LeastTapped(!brought.empty() && random.Below(FollowUpOdds) != 0 ? brought : all);
}

const Spot& TapChoice::LeastTapped(const List<const Spot*>& choices) {
    const Spot* chosen = nullptr;
    float lowest = 0;
    for (const Spot* spot : choices) {
        const auto windows = opened.find(spot->path);
        const float score = (float(taps[spot->path]) + FirstTap) * random.Fraction() /
                            float(1 + (windows == opened.end() ? 0 : windows->second.size()));
        if (!chosen || score < lowest) std::tie(chosen, lowest) = std::pair(spot, score);
    }
    return *chosen;
}

void TapChoice::Touch(const List<Spot>& spots, const std::set<std::string>& shown, const std::string& path) {
    if (!path.empty()) ++taps[path];
    beforeTouch = {spots.begin(), spots.end()};
    shownBeforeTouch = shown;
    lastTapped = path;
}

void TapChoice::Look(const std::set<std::string>& shown) {
    if (lastTapped.empty()) return;
    for (const std::string& screen : shown)
        if (!shownBeforeTouch.contains(screen)) opened[lastTapped].insert(screen);
}
