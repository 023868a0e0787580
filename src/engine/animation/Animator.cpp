/*
 * Plays the layers of a Machine on one node, with all changing state held in Progress. Once a
 * frame Update lets Play move each layer through its events and transitions, then has the
 * FieldDriver write the leading clip's tracks. Bones take another path: Update only invalidates
 * the Pose, and Sample blends the layers when it is called. Layers run in order and share one set
 * of parameters, so what an earlier layer does to a trigger is seen by the later ones.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/animation/FieldDriver.h"
#include "engine/animation/Playback.h"

REGISTER_CLASS(Animator);

namespace {

// Stops states that lead to each other at once from holding up the frame.
constexpr int MostTransitionsPerFrame = 8;

// Bools, ints and triggers are all kept as a float, where 0 means false or not set. `isTrigger`
// turns true at the first SetTrigger and stays so when the value returns to 0.
struct Parameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;
};

// Bind is called here only for the error it throws when a field is not found; the writers it
// returns are dropped.
void CheckClip(const Clip& clip, Node& node) {
    for (const Track& track : clip.tracks) track.Bind(node);
    for (const Clip::Cue& event : clip.events)
        if (!HasOperation(node, event.operation.AsText()))
            event.operation.Expected("an operation of a component on \"" + node.Path() + "\"");
}

}  // namespace

struct Animator::Progress {
    // Unknown names are appended behind the machine's own, so the indices in conditions stay
    // right. Appending may move the list, so use the reference before asking for another name.
    Parameter& ParameterNamed(std::string_view name) {
        const auto found = std::ranges::find(parameters, name, &Parameter::name);
        return found != parameters.end() ? *found : parameters.emplace_back(std::string(name));
    }

    // A way without `from` leads out of any state but a final one, so a final state is left only
    // by a way that names it. A trigger counts as the cause only while it is set: a condition such
    // as "!Hit" holds at 0 but cannot restart the current state.
    bool Allows(const Machine::Transition& way, const Playback& playback) const {
        const bool isFromHere = way.from.empty() ? !playback.State().isFinal : way.from.Contains(playback.StateIndex());
        bool isTriggered = false;
        for (const Machine::Condition& condition : way.conditions) {
            const Parameter& parameter = parameters[condition.parameter];
            if (!condition.Holds(parameter.value)) return false;
            isTriggered = isTriggered || (parameter.isTrigger && parameter.value != 0);
        }
        // Only a trigger starts a state again: any other condition would do so for ever.
        return isFromHere && (way.to != playback.StateIndex() || isTriggered);
    }

    const Machine* machine = nullptr;
    List<Parameter> parameters;  // the machine's first
    List<Playback> layers;
    FieldDriver fields;
    Ref<Pose> pose;
    int rebinds = 0;
};

Animator::Animator() : progress(std::make_unique<Progress>()) {}

Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Property("machine", &Animator::SetMachine).Field("speed", &Animator::speed);
    schema.Operation("SetTrigger", &Animator::Trigger).Operation("Rebind", &Animator::Rebind);
}

// Replaces the whole Progress, so parameters set before the machine are lost.
void Animator::SetMachine(const Data& name) {
    *progress = {.machine = &Machine::Named(name.AsText(), name.where)};
    // The order must be the machine's, because conditions and movements refer to parameters by
    // index.
    for (const std::string& parameter : progress->machine->parameters) progress->parameters.push_back({parameter});
    for (const Machine::Layer& layer : progress->machine->layers) progress->layers.emplace_back(layer);
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& parameter = progress->ParameterNamed(name);
    parameter.value = 1;
    parameter.isTrigger = true;
}

void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetInt(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) {
    progress->ParameterNamed(name).value = value;
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

int Animator::GetInt(std::string_view name) const {
    return static_cast<int>(GetFloat(name));
}

// An unknown name reads as 0 and, unlike in the setters, is not added.
float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(progress->parameters, name, &Parameter::name);
    return found == progress->parameters.end() ? 0 : found->value;
}

bool Animator::IsInState(std::string_view name) const {
    return !progress->layers.empty() && progress->layers[0].State().name == name;
}

void Animator::Rebind() {
    // Play compares this count after each event, and stops when the event has rebound the
    // animator, so the time left over is not spent on the first state.
    ++progress->rebinds;
    for (Parameter& parameter : progress->parameters) parameter.value = 0;
    for (Playback& playback : progress->layers) {
        // The playback is replaced in place, and the old one is kept until Leave has compared its
        // clip with that of the first state.
        const Playback left = std::exchange(playback, Playback(playback.GetLayer()));
        progress->fields.Leave(*node, left.LeadingClip(), playback.LeadingClip());
    }
    if (progress->pose) progress->pose->Invalidate(*this);
}

void Animator::CheckBindings() const {
    for (const Playback& playback : progress->layers)
        for (const Machine::State& state : playback.GetLayer().states) {
            CheckClip(state.clip, *node);
            if (state.movement) CheckClip(state.movement->clips[Machine::Movement::Forward], *node);
        }
}

void Animator::Sample(std::span<BonePose> bones) const {
    for (const Playback& playback : progress->layers) {
        const int over = playback.GetLayer().over;
        // A layer tied to a base state takes that state's weight in layer 0 as its own, so it is
        // skipped while the weight is 0.
        const float weight = over == Machine::None ? 1 : progress->layers[0].WeightOf(over);
        if (weight > 0) playback.Sample(bones, weight);
    }
}

void Animator::OnShow() {
    // Without a machine the animator is never added to Animation, so Update can rely on having
    // one. A machine without a skeleton needs no Pose and drives fields alone.
    if (!progress->machine) return;
    Engine::Use<Animation>().Add(*this);
    if (!progress->machine->cast.skeleton) return;
    const Ref<Pose> pose = Get<Pose>();
    if (!pose || &pose->GetSkeleton() != progress->machine->cast.skeleton)
        throw std::logic_error("this animator needs a Pose with its machine's skeleton beside it");
    progress->pose = pose;
    pose->Invalidate(*this);
}

void Animator::OnHide() {
    // If the node is still active when this is called, the playback and the parameters are kept.
    if (!node->IsActive()) Rebind();
}

void Animator::Update() {
    const float seconds = progress->machine->isRealTime ? Time::RealDelta() : Time::Delta();
    for (int layer = 0; layer < progress->layers.Count() && IsActive(); ++layer) {
        Play(layer, seconds);
        const Playback& playback = progress->layers[layer];
        // Asked again because an event in Play may have hidden the node, after which this clip
        // must not write to it.
        if (IsActive()) progress->fields.Drive(*node, playback.LeadingClip(), playback.ClipTime(), playback.FadedIn());
    }
    if (progress->pose) progress->pose->Invalidate(*this);
}

// Goes from event to event, because each may set a trigger, change the speed or hide the node.
void Animator::Play(int layer, float seconds) {
    Playback& playback = progress->layers[layer];
    if (const auto& movement = playback.State().movement) {
        const auto [x, y] = movement->parameters;
        playback.Steer({progress->parameters[x].value, progress->parameters[y].value}, seconds * std::max(speed, 0.0f));
    }
    const int rebinds = progress->rebinds;
    // Only transitions count towards the limit; events do not, since each one uses up its place in
    // the clip.
    for (int transitions = 0; transitions < MostTransitionsPerFrame && rebinds == progress->rebinds;) {
        if (TakeTransition(layer)) ++transitions;
        // Stands after TakeTransition, so an animator frozen by speed 0 or stopped time still
        // changes state, though once per layer and frame at most.
        if (speed <= 0 || seconds <= 0 || !IsActive()) return;
        float clipSeconds = seconds * speed;
        const Clip::Cue* event = playback.Advance(clipSeconds);
        // What Advance leaves is turned back into unscaled time, because the event may change
        // `speed`. At speed 2, 0.1 s are 0.2 clip seconds; if 0.15 of them are left, 0.075 s go
        // into the next turn at whatever speed holds then.
        seconds = clipSeconds / speed;
        if (event) {
            Guard([&] { CallOperation(*node, event->operation.AsText(), event->arguments); });
        } else if (const int next = playback.State().next; next != Machine::None && playback.HasEnded()) {
            // The loop goes on, so the time left after the clip's end is played in the next state
            // within the same frame.
            Enter(layer, next, playback.GetLayer().states[next].fade);
            ++transitions;
        } else {
            return;
        }
    }
}

bool Animator::TakeTransition(int layer) {
    const Playback& playback = progress->layers[layer];
    // The first way that is allowed wins, so the order of the machine's transitions is their
    // priority.
    for (const Machine::Transition& way : playback.GetLayer().transitions) {
        if (!progress->Allows(way, playback)) continue;
        for (const Machine::Condition& condition : way.conditions)
            if (Parameter& parameter = progress->parameters[condition.parameter]; parameter.isTrigger)
                parameter.value = 0;
        Enter(layer, way.to, way.fade);
        return true;
    }
    return false;
}

void Animator::Enter(int layer, int state, float fade) {
    Playback& playback = progress->layers[layer];
    // Taken before the playback moves on, since Leave needs both the old clip and the new one.
    const Clip& left = playback.LeadingClip();
    playback.Enter(state, fade);
    progress->fields.Leave(*node, left, playback.LeadingClip());
}
