/*
 * Reads an animator's data into a Machine, whose states, transitions and parameters refer to each
 * other by index. The base layer is read first and the upper layers after it, each by its own
 * LayerReader, while all add to one list of parameters. Named keeps each finished machine, so
 * later requests for a name share it.
 */
#include "engine/animation/Machine.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/scene/Schema.h"

namespace {

constexpr float UsualFade = 0.1f;  // for a skeleton; fields are not faded unless a state asks

// Also reads the items of `also`, which are further ways into the same state; of those, only
// `when`, `from` and `fade` are used.
struct StateEntry {
    static void Describe(Schema<StateEntry>& schema) {
        schema.Field("clip", &StateEntry::clip).Field("movement", &StateEntry::movement);
        schema.Field("speed", &StateEntry::speed).Field("fade", &StateEntry::fade).Field("final", &StateEntry::isFinal);
        schema.Field("when", &StateEntry::when).Field("from", &StateEntry::from).Field("also", &StateEntry::also);
        schema.Field("next", &StateEntry::next).Field("until", &StateEntry::until);
    }

    Data clip{Data::Kind::Map, {}};
    Data movement;
    float speed = 1;
    std::optional<float> fade;
    bool isFinal = false;
    Data when;
    List<Data> from;
    List<Data> also;
    Data next, until;
};

// Reads both the whole machine and each upper layer; `bones`, `except` and `over` are used only
// for the latter.
struct MachineEntry {
    static void Describe(Schema<MachineEntry>& schema) {
        schema.Field("skeleton", &MachineEntry::skeleton).Field("style", &MachineEntry::style);
        schema.Field("realTime", &MachineEntry::isRealTime).Field("states", &MachineEntry::states);
        schema.Field("layers", &MachineEntry::layers).Field("bones", &MachineEntry::bones);
        schema.Field("except", &MachineEntry::except).Field("over", &MachineEntry::over);
    }

    const Skeleton* skeleton = nullptr;
    std::string style;
    bool isRealTime = false;
    Data states;
    Data layers{Data::Kind::Map, {}};
    // Of a layer
    Data bones, over;
    List<Data> except;
};

class LayerReader {
public:
    explicit LayerReader(Machine& machine) : machine(machine) {}

    // Can be called only on a temporary, since it moves the finished layer out.
    Machine::Layer ReadStates(const Data& states) && {
        if (states.Members().empty()) states.Expected("at least one state");
        // All states are added before any way between them, so `next` and `from` may name a state
        // written further down, and a way can take its target's fade.
        for (const auto& [name, state] : states.Members()) AddState(name, Read<StateEntry>(state));
        for (const auto& [name, state] : states.Members()) AddWays(layer.Find(name), Read<StateEntry>(state));
        // Leaving a state comes after every way into one, so that the next blow of a combo wins over its end.
        layer.transitions.insert(layer.transitions.end(), exits.begin(), exits.end());
        return std::move(layer);
    }

private:
    void AddState(const std::string& name, const StateEntry& entry) {
        layer.states.push_back({.name = name,
                                .clip = Clip(entry.clip, machine.cast),
                                .speed = entry.speed,
                                .fade = entry.fade.value_or(machine.cast.skeleton ? UsualFade : 0),
                                .isFinal = entry.isFinal});
        if (!entry.movement.IsNull()) layer.states.back().movement = ReadMovement(entry.movement);
    }

    Machine::Movement ReadMovement(const Data& data) {
        Machine::Movement movement{{Parameter(data["x"].AsText()), Parameter(data["y"].AsText())}};
        // The order must be that of Movement::Way, which indexes the clips. A direction that is
        // not given uses the forward clip.
        for (const char* way : {"forward", "back", "left", "right"})
            movement.clips.emplace_back(data.Find(way) ? data[way] : data["forward"], machine.cast);
        return movement;
    }

    void AddWays(int state, const StateEntry& entry) {
        if (!entry.when.IsNull()) AddWayIn(state, entry);
        for (const Data& other : entry.also) AddWayIn(state, Read<StateEntry>(other));
        const int next = entry.next.IsNull() ? Machine::None : StateNamed(entry.next);
        // Without `until`, `next` is followed when the clip ends. With it, the clip's end leads
        // nowhere, and the conditions alone open the way out.
        if (entry.until.IsNull()) {
            layer.states[state].next = next;
        } else {
            // None is -1, so an `until` without `next` leads to state 0, the layer's first.
            const int to = std::max(next, 0);
            exits.push_back({{state}, to, Conditions(entry.until), layer.states[to].fade});
        }
    }

    void AddWayIn(int state, const StateEntry& entry) {
        // A way's own fade goes before that of the state. `from` starts empty and stays so if none
        // is named, which means any state that is not final.
        Machine::Transition way{{}, state, Conditions(entry.when), entry.fade.value_or(layer.states[state].fade)};
        for (const Data& name : entry.from) way.from.push_back(StateNamed(name));
        layer.transitions.push_back(way);
    }

    int StateNamed(const Data& name) const {
        const int state = layer.Find(name.AsText());
        if (state == Machine::None) name.Expected("the name of a state");
        return state;
    }

    List<Machine::Condition> Conditions(const Data& data) {
        List<Machine::Condition> conditions;
        for (const Data& text : data.IsList() ? data.Items() : List<Data>{data}) conditions.push_back(Condition(text));
        return conditions;
    }

    // "Name", "!Name" or "Name == 3".
    Machine::Condition Condition(const Data& text) {
        const List<Data> words = text.AsList();
        if (words.Count() == 1) {
            const std::string name = words[0].AsText();
            const bool isNegated = name.starts_with('!');
            // After the index and the value 0 come the answers for below, equal and above. "Name"
            // gives true, false, true and so holds for anything but 0; "!Name" gives false, true,
            // false.
            return {Parameter(name.substr(isNegated ? 1 : 0)), 0, !isNegated, isNegated, !isNegated};
        }
        const List<std::string> signs{"==", "!=", "<", "<=", ">", ">="};
        if (words.Count() != 3 || !signs.Contains(words[1].AsText()))
            text.Expected("a condition such as \"Step == 2\"");
        const std::string sign = words[1].AsText();
        const bool isUnequal = sign == "!=";
        // The sign's first character decides below and above, its last one equality: "<=" gives
        // true, true, false. "!=" also ends in "=", hence the separate test.
        return {Parameter(words[0].AsText()), words[2].AsFloat(), isUnequal || sign[0] == '<',
                !isUnequal && sign.back() == '=', isUnequal || sign[0] == '>'};
    }

    // A name seen before gives its old index, so all layers share the parameter. Names are only
    // appended, as indices already handed out must stay right.
    int Parameter(const std::string& name) {
        if (!machine.parameters.Contains(name)) machine.parameters.push_back(name);
        return machine.parameters.IndexOf(name);
    }

    Machine& machine;
    Machine::Layer layer;
    List<Machine::Transition> exits;
};

Machine::Layer ReadUpperLayer(const Data& data, Machine& machine) {
    const auto entry = Read<MachineEntry>(data);
    Machine::Layer layer = LayerReader(machine).ReadStates(data["states"]);
    if (!entry.over.IsNull()) {
        // Needs the base layer to be in the machine already.
        layer.over = machine.layers[0].Find(entry.over.AsText());
        if (layer.over == Machine::None) entry.over.Expected("a state of the base layer");
    }
    if (const Skeleton* skeleton = machine.cast.skeleton) {
        // Without `bones` the layer starts from bone 0.
        const int top = entry.bones.IsNull() ? 0 : skeleton->Get(entry.bones);
        for (int bone = 0; bone < static_cast<int>(skeleton->bones.size()); ++bone) {
            const auto excludes = [&](const Data& name) { return skeleton->IsBelow(bone, skeleton->Get(name)); };
            // One flag per bone, in the skeleton's order: it must be below `top` and below none of
            // the exceptions.
            layer.movesBone.push_back(skeleton->IsBelow(bone, top) && std::ranges::none_of(entry.except, excludes));
        }
    }
    return layer;
}

}  // namespace

// If two states share a name, the first is found.
int Machine::Layer::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? None : static_cast<int>(found - states.begin());
}

const Machine& Machine::Named(std::string_view name, Where askedAt) {
    // Entries of a map do not move when others are added, so the references handed out, and the
    // pointers that animators keep, stay valid. If reading throws, nothing is stored and the next
    // request reads again.
    static std::map<std::string, Machine, std::less<>> cache;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    return cache.emplace(name, Machine(Assets::Catalog("animators").Get(name, askedAt))).first->second;
}

Machine::Machine(const Data& data) {
    const auto entry = Read<MachineEntry>(data);
    // Set before any layer is read, because clips are read with this cast and the usual fade
    // depends on its skeleton.
    cast = {entry.skeleton, entry.style};
    isRealTime = entry.isRealTime;
    layers.push_back(LayerReader(*this).ReadStates(data["states"]));
    for (const auto& [name, layer] : entry.layers.Members()) layers.push_back(ReadUpperLayer(layer, *this));
}
