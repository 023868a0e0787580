// Getting from the launch to the hub, as a player does.
#include "apps/dev/Script.h"
#include "engine/scene/Scene.h"
#include "engine/time/Workers.h"
#include "game/core/hub/SDB.h"
#include "game/data/scenes/IntroManager.h"

namespace {

// Takes a launched game through its intro to a hub that has finished loading. `start hub` and
// `restart` launch first, while `enter hub` joins an intro already begun. The intro is looked up
// afresh at each use, because it goes away when the hub's scene comes.
Ref<IntroManager> Intro() {
    return InstanceOf<IntroManager>();
}

// Goes by the workers having nothing left to do, not by any particular request.
void WaitUntilIdle(Playthrough& play) {
    play.WaitFor("the server's answers", [] { return Workers::Get().IsIdle(); });
}

// Only some languages' players are asked.
void AgreeToTerms(Playthrough& play) {
    for (const char* line : {"wait 0.5", "tap Terms/USE", "tap Terms/PRIVACY"}) RunLine(play, line);
}

void EnterHub(Playthrough& play, const Arguments&) {
    play.WaitFor("the intro", [] { return bool(Intro()); });
    if (!Intro()->IsReady()) Intro()->OnTouch();
    play.WaitFor("the start-up", [] { return Intro()->IsReady(); });
    const Ref<Node> terms = Playthrough::Find("Terms");
    const auto isInHub = [] { return Scene::CurrentIndex() == SceneIndex::Hub; };
    play.WaitFor("the hub or the terms", [&] {
        // Touches again at every check, as long as there is an intro to touch.
        if (Intro()) Intro()->OnTouch();
        return isInHub() || (terms && terms->IsShown());
    });
    // Not being in the hub means that the terms ended the wait.
    if (!isInHub()) AgreeToTerms(play);
    play.WaitFor("the hub", isInHub);
    // Gives the hub time to send its first requests; idle workers would prove nothing before that.
    play.RunSeconds(0.1f);
    WaitUntilIdle(play);
}

void StartHub(Playthrough& play, const Arguments&) {
    play.Launch().Start();
    EnterHub(play, {});
}

const Command startHub("start hub", "Starts the game and goes through the intro to the hub.", StartHub);
// Nothing in StartHub clears the profile, so the same function serves both commands.
const Command restart("restart", "Quits, starts again on the same profile, and goes on to the hub.", StartHub);
const Command enterHub("enter hub", "Goes on from an intro that is running, or about to, to the hub.", EnterHub);

const Command settle("settle", "Plays on until the server has answered everything.",
                     [](Playthrough& play, const Arguments&) { WaitUntilIdle(play); });

}  // namespace
