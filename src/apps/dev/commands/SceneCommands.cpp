// Starting the game, and reaching into its tree of nodes.
#include "apps/dev/Script.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace {

// Starts the game or a single scene, then looks into the running tree and acts on its nodes by
// path. The commands that change the game play at least one frame before they return, so the next
// line of a script sees the result; the probes and the printing commands play none. Where a node
// has to exist it is fetched with Require, and where its absence is itself an answer, with Find.
// Class names and fields are read through ClassInfo, so a component without one is passed over.
void PrintTree(const Node& node, int depth) {
    List<std::string> classes;
    for (const auto& component : node.Components())
        if (const ClassInfo* info = ClassInfo::Of(*component)) classes.push_back(info->name);
    // An empty text padded to twice the depth makes the indent: six spaces at depth 3.
    fmt::print("{:{}}{}{} {}\n", "", 2 * depth, node.Name(), node.IsShown() ? "" : " (hidden)", Join(classes, " "));
    // Below a hidden node nothing is printed, unless it is the node that was asked for. `tree
    // Shop` thus lists what a closed Shop holds.
    if (node.IsShown() || depth == 0)
        for (const Node* child : node.Children()) PrintTree(*child, depth + 1);
}

// Tells whether the field is of type T, and fills the text only then. The result is kept apart
// from the text because an empty string is a proper value too. The type is compared before the
// cast, which would otherwise read the memory as something it is not.
template <class T>
bool AsText(const FieldInfo& field, void* object, std::string& text) {
    if (*field.type == typeid(T)) text = fmt::to_string(*static_cast<T*>(field.address(object)));
    return *field.type == typeid(T);
}

// Goes through the node's components in order and answers with the first that has a readable field
// of that name. A component whose field is of another type does not end the search.
std::string FieldValue(Playthrough&, const Arguments& arguments) {
    for (const auto& component : Playthrough::Require(arguments[0]).Components()) {
        const ClassInfo* info = ClassInfo::Of(*component);
        const FieldInfo* field = info ? info->FindField(arguments[1]) : nullptr;
        // Without an address function there is no way to get at the value, so the next component
        // is tried.
        if (!field || !field->address) continue;
        Object* object = component.get();
        std::string text;
        // The types are tried in turn, and the first match stops the chain, so the text is written
        // once at most.
        if (AsText<int>(*field, object, text) || AsText<float>(*field, object, text) ||
            AsText<bool>(*field, object, text) || AsText<std::string>(*field, object, text))
            return text;
    }
    throw std::runtime_error("no component there has such a field that is a number, a flag or a text");
}

const Command intro("start intro", "Starts or restarts the game, and leaves it at the first frame of its intro.",
                    [](Playthrough& play, const Arguments&) {
                        // Only one frame follows, so that later lines, such as those of `start
                        // veteran`, can still act before the hub opens.
                        play.Launch().Start();
                        play.RunFrame();
                    });

const Command scene("start scene NAME",
                    "Starts the game in a scene of the assets or of tests/fixtures/, with no account.",
                    [](Playthrough& play, const Arguments& arguments) {
                        // The fixtures lie beside the assets folder. They have to be known as a
                        // root before the load below can find a scene there.
                        Assets::AddRoot(Assets::Root().parent_path() / "tests/fixtures");
                        // Launch is not followed by Start as in `start intro`; the named scene is
                        // loaded instead, so no login takes place.
                        play.Launch();
                        Scene::Load(arguments[0]);
                        play.RunSeconds(0.1f);
                    });

const Command background("background STATE", "Sends the game to the background (on) or brings it back (off).",
                         [](Playthrough& play, const Arguments& arguments) {
                             // Any word but "on" brings the game back.
                             Engine::Get().SetInBackground(arguments[0] == "on");
                             play.RunFrame();
                         });

const Command make(
    "make TEMPLATE [PARENT]", "Adds a template to the scene.", [](Playthrough& play, const Arguments& arguments) {
        // A parent that is named has to exist. With none named, null is passed as the parent.
        Template(arguments[0]).Create(arguments.HasIndex(1) ? &Playthrough::Require(arguments[1]) : nullptr);
        play.RunFrame();
    });

const Command call("call BINDING...", "Calls an operation as a button would: `call Shop.Buy(2)`, `call Help:Show`.",
                   [](Playthrough& play, const Arguments& words) {
                       // Has to stay alive while the next line reads the binding, since names in
                       // it are looked up from the root of the scene. The words are joined again
                       // because the script has split the binding at its spaces.
                       const ReadingOn reading(&Scene::Root());
                       Read<Event>(Join(words, " ")).Fire();
                       play.RunFrame();
                   });

const Command tree("tree [PATH]", "Prints the nodes of the scene, or those below a path.",
                   [](Playthrough&, const Arguments& arguments) {
                       PrintTree(arguments.empty() ? Scene::Root() : Playthrough::Require(arguments[0]), 0);
                   });

const Probe shown("shown PATH", "Whether there is an active node at the path.",
                  [](Playthrough&, const Arguments& arguments) {
                      // Find and not Require, so a path that leads nowhere answers "false" and
                      // does not stop the script.
                      const Ref<Node> node = Playthrough::Find(arguments[0]);
                      return fmt::to_string(node && node->IsActive());
                  });

// Counts direct children only, and nothing deeper.
const Probe children("children PATH", "How many of a node's children are shown.",
                     [](Playthrough&, const Arguments& arguments) {
                         return ToText(
                             std::ranges::count_if(Playthrough::Require(arguments[0]).Children(), &Node::IsShown));
                     });

const Probe field("field PATH NAME", "A declared field of a component of the node.", FieldValue);

const Probe playing("playing PATH", "The sound that the audio source of a node is playing; empty when it is silent.",
                    [](Playthrough&, const Arguments& arguments) {
                        const Ref<AudioSource> source = Playthrough::Require(arguments[0]).Get<AudioSource>();
                        // A missing source is an error, so that an empty answer can only mean
                        // silence or a sound without a name.
                        if (!source) throw std::runtime_error("there is no audio source there");
                        return source->IsPlaying() ? std::string(source->sound) : std::string();
                    });

const Probe heard("heard NAME", "How often a sound has begun to play since the game started.",
                  [](Playthrough&, const Arguments& arguments) {
                      const auto& heard = Engine::Use<Audio>().Heard();
                      // A sound that was never played has no entry and counts as 0. A misspelt
                      // name gives 0 as well; `sounds` lists the names as they are kept.
                      const auto found = heard.find(arguments[0]);
                      return ToText(found == heard.end() ? 0 : found->second);
                  });

const Command sounds("sounds", "Prints every sound that has begun to play since the game started, and how often.",
                     [](Playthrough&, const Arguments&) {
                         for (const auto& [name, count] : Engine::Use<Audio>().Heard())
                             fmt::print("sound {}: {}\n", name, count);
                     });

const Probe sceneName("scene", "The name of the scene.",
                      [](Playthrough&, const Arguments&) { return Scene::CurrentName(); });

const Probe timeScale("timescale", "The time scale.",
                      [](Playthrough&, const Arguments&) { return ToText(Time::Scale()); });

const Probe quitting("quitting", "Whether the game has asked to quit.",
                     [](Playthrough&, const Arguments&) { return fmt::to_string(Engine::Get().IsQuitting()); });

}  // namespace
