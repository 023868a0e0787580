/*
 * Runs the registered checks on a freshly launched game and then looks up every asset name that
 * was read on the way. Faults are not thrown to the caller but logged, so one fault does not hide
 * the next, and the log's count decides the exit code.
 */
#include <set>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/EnumNames.h"
#include "base/Log.h"

namespace {

void RunLogged(const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Collects the asset names that are read while it lives.
class NameFollower {
public:
    NameFollower() {
        WatchAssetNames([this](AssetKind kind, const Data& name) {
            // Only the first sight of a kind and name is queued, so names that refer to each other
            // cannot keep FollowAll going forever.
            if (seen.emplace(kind, name.AsText()).second) unfollowed.emplace_back(kind, name);
        });
    }
    ~NameFollower() { WatchAssetNames({}); }

    // Following a name may read more of them. Returns how many there were in all.
    std::size_t FollowAll() {
        // The list is swapped for an empty one before the walk, since following may append to it.
        while (!unfollowed.empty())
            for (const auto& [kind, name] : std::exchange(unfollowed, {})) RunLogged([&] { Follow(kind, name); });
        return seen.size();
    }

private:
    static void Follow(AssetKind kind, const Data& name) {
        // A kind without a registered check is accepted as it is.
        const auto exists = NameCheck::All().find(kind);
        if (exists != NameCheck::All().end() && !exists->second(name.AsText()))
            name.Fail(fmt::format("there is no {} named \"{}\"", EnumName(kind), name.AsText()));
    }

    std::set<std::pair<AssetKind, std::string>> seen;
    List<std::pair<AssetKind, Data>> unfollowed;
};

int CheckAssets(const ToolOptions& options) {
    // Made before the game, so that the names read at launch are caught too.
    NameFollower names;
    Playthrough play;
    for (const auto& [name, check] : Check::All()) {
        if (!name.starts_with(options.Get("NAME"))) continue;
        play.Launch();
        RunLogged([&] { check->run(play); });
    }
    play.Launch();
    const std::size_t nameCount = names.FollowAll();
    play.Close();

    const int faults = Log::TakeErrors().Count();
    fmt::print("{} faults; followed {} names\n", faults, nameCount);
    return faults == 0 ? 0 : 1;
}

const Tool check("check [NAME]", "Loads every asset and lists each fault", CheckAssets);

}  // namespace
