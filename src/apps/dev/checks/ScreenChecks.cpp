/*
 * Builds each scene hidden, adds parts that it would make only while running, and tests its
 * buttons, tap sounds and texts. The texts are tested for each offered language at each window
 * size: first as shown, then with every hidden part opened in turn, then with the texts that code
 * would fill in. These steps change the scene as they go, so each puts visibility back for the
 * next. Language and window size are set on the engine's shared Ui and stay until the next pass
 * replaces them.
 */
#include "apps/dev/checks/ScreenChecks.h"

#include <regex>
#include <set>

#include "apps/dev/Language.h"
#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "engine/input/ActionButton.h"
#include "engine/input/TouchStick.h"
#include "engine/scene/NodeLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

void CheckShownTexts(const Node& root) {
    for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>(Hidden::Include)) {
        for (Widget* widget : canvas->ShownWidgets()) {
            // A widget that is not a text gives null here and falls through all the tests below.
            auto* text = dynamic_cast<Text*>(widget);
            if (text && text->IsOverflowing())
                Log::Error("{}: \"{}\" does not fit its box", text->node->Path(), text->GetText());
            else if (text && text->IsSplit())
                Log::Error("{}: \"{}\" breaks inside a word or a count", text->node->Path(), text->GetText());
            // Tested apart from the fit, so one text can be logged for both. Overflowing and
            // splitting exclude each other, and overflowing is named first.
            if (text && !text->MissingCharacters().empty())
                Log::Error("{}: no font has \"{}\"", text->node->Path(), text->MissingCharacters());
        }
    }
}

namespace {

// The usual shape of window, and those that give the canvas its least width and its least height.
constexpr Vec2 WindowSizes[] = {{1280, 720}, {1500, 1000}, {1900, 1000}};

// Each hidden node is looked at on its own, with what it lies in. Below a hidden scene, showing one runs no code.
void CheckEachHiddenPart(const Node& scene, Node& node) {
    // Read before Show changes it, and restored only after the children are visited. A node thus
    // stays open while the nodes below it are looked at, but is closed again before its next
    // sibling is opened.
    const bool wasShown = node.IsShown();
    node.Show();
    // A node that was already shown was covered by the look taken when its surroundings were
    // shown, and one without a text adds nothing, so both skip the look. The look takes in the
    // whole scene, so a text that stays visible can be logged more than once.
    if (!wasShown && node.GetInChildren<Text>()) CheckShownTexts(scene);
    for (Node* child : node.Children()) CheckEachHiddenPart(scene, *child);
    node.SetShown(wasShown);
}

// Adds the parts that a scene makes only while it runs, so that their texts are looked at too.
void AddLateParts(Node& scene) {
    constexpr std::pair<const char*, const char*> templatesAndParents[] = {
        {"DialogScript", "Screens"}, {"GuideCell", "MissionMenu/Steps"}, {"MissionCell", "MissionMenu/Missions"}};
    // A scene without the parent node is passed over, so one table serves all scenes.
    for (const auto& [name, path] : templatesAndParents)
        if (const Ref<Node> parent = scene.FindNode(path)) Template(name).CreateHidden(parent);
}

// A text widget that code fills with one of many texts, of which a script sees only a few.
struct FilledText {
    const char* className;
    const char* field;
    const char* keys;  // a regular expression
};

// A pattern must match the whole key: STAGE_1-2 fits the title's pattern, while STAGE_1-2_DESC
// fits only the description's. Classes and fields are found by these names at run time, so
// renaming one means changing its row too.
constexpr FilledText FilledTexts[] = {{"DialogUI", "text_Script", R"(DS\d.*)"},
                                      {"Frame_Guide", "text_Guide", R"(GUIDE\d+)"},
                                      {"UIPortalStory", "text_Title", R"(STAGE_[-\d]+)"},
                                      {"UIPortalStory", "text_Desc", "STAGE_.*_DESC"},
                                      {"Entity_Sub_Mission", "text_Sub_Mission", "SUB-MISSION_.*"},
                                      {"Cell_Mission", "text_Title", R"(MISSION\d_\d+)"},
                                      {"Cell_Guide", "text_RewardName", R"(GUIDE\d_\d+)"},
                                      {"UISkill", "text_SkillDesc", "SKILL_.*_DESC"},
                                      {"UIProb", "text_ResourceTitle", "ITEM_.*_DESC"},
                                      {"Frame_Boss", "tmp_BossName", "BOSS_.*"}};

// The widget of the first such component; empty when the scene has none.
Ref<Text> FindWidget(const Node& scene, const FilledText& filled) {
    const ClassInfo* info = ClassInfo::Find(filled.className);
    // The named field must be a Ref<Text>, as the cast below takes it for one.
    const FieldInfo* field = info ? info->FindField(filled.field) : nullptr;
    // A wrong row throws, because an empty result means that the scene merely lacks the component
    // and would hide the mistake.
    if (!field) throw std::logic_error(fmt::format("there is no field {}.{}", filled.className, filled.field));
    for (Component* component : scene.ComponentsBelow(Hidden::Include))
        if (ClassInfo::Of(*component) == info)
            return *static_cast<Ref<Text>*>(field->address(static_cast<Object*>(component)));
    return {};
}

void CheckFilledText(const Node& scene, const FilledText& filled, const LanguageFile::Texts& texts) {
    const Ref<Text> widget = FindWidget(scene, filled);
    if (!widget) return;
    List<Ref<Node>> opened;
    // Climbs from the widget to just below the scene and notes only the hidden nodes, so that the
    // Hide at the end closes exactly what was opened here. The climb ends only because the widget
    // lies below the scene.
    for (Ref<Node> node = widget->node; node.Get() != &scene; node = node->Parent())
        if (!node->IsShown()) opened.push_back(node);
    for (const Ref<Node>& node : opened) node->Show();

    const std::regex keys(filled.keys);
    for (const auto& [key, text] : texts) {
        if (!std::regex_match(key, keys)) continue;
        widget->SetText(text);
        widget->Bounds();  // lays the screen out for this text
        if (widget->IsOverflowing())
            Log::Error("{}: \"{}\" does not fit its box", widget->node->Path(), text);
        else if (widget->IsSplit())
            Log::Error("{}: \"{}\" breaks inside a word or a count", widget->node->Path(), text);
    }
    // Emptied so that the next window size or language does not find the last text tried still in
    // the widget.
    widget->SetText("");
    for (const Ref<Node>& node : opened) node->Hide();
}

void CheckTextsIn(const Node& scene, const Language& language) {
    const LanguageFile::Texts& texts = language.Texts();
    Ui& ui = Engine::Use<Ui>();
    // The lookup refers to the language's texts and does not copy them, so they must outlive its
    // use. An unknown key gives nullopt, where calling at for it would throw.
    ui.SetLanguage(
        [&texts](const std::string& key) { return texts.contains(key) ? std::optional(texts.at(key)) : std::nullopt; },
        language.font);
    // The size is set before the three looks because the fit depends on it. Three sizes and ten
    // rows call CheckFilledText 30 times for each scene and language, and it returns early where
    // the scene lacks the widget.
    for (const Vec2 size : WindowSizes) {
        ui.SetWindowSize(size);
        CheckShownTexts(scene);
        for (Node* child : scene.Children()) CheckEachHiddenPart(scene, *child);
        for (const FilledText& filled : FilledTexts) CheckFilledText(scene, filled, texts);
    }
}

// Code may listen to any button that it refers to.
std::set<const Button*> ButtonsKnownToCode(const Node& scene) {
    // Only fields declared exactly as Ref<Button> count; a list of buttons has another type and is
    // not seen. A null in the set does no harm, since the set is asked only about buttons that
    // exist.
    std::set<const Button*> known;
    for (Component* component : scene.ComponentsBelow(Hidden::Include))
        for (const FieldInfo& field : ClassInfo::Of(*component)->fields)
            if (field.address && *field.type == typeid(Ref<Button>))
                known.insert(static_cast<Ref<Button>*>(field.address(static_cast<Object*>(component)))->Get());
    return known;
}

void CheckButtons(const Node& scene) {
    const std::set<const Button*> known = ButtonsKnownToCode(scene);
    for (const Ref<Button>& button : scene.GetAllInChildren<Button>(Hidden::Include)) {
        // An ActionButton counts as bound by its type alone, whatever its events hold.
        const bool isBound = !button->onClick.IsEmpty() || !button->onPress.IsEmpty() || button.As<ActionButton>();
        if (!isBound && button->IsSolid() && button->IsInteractable() && !known.contains(button.Get()))
            Log::Error("{}: the button is bound to nothing", button->node->Path());
    }
}

// A combat button or stick is heard through what it sets off; every other control clicks when it is tapped.
void CheckControlSounds(const Node& scene) {
    for (const Ref<Control>& control : scene.GetAllInChildren<Control>(Hidden::Include))
        if (control->TapSound().empty() && control->IsSolid() && control->IsInteractable() &&
            !control.As<ActionButton>() && !control.As<TouchStick>())
            Log::Error("{}: the control makes no sound when it is tapped", control->node->Path());
}

const Check screens("screens", "Every button does something and clicks, and every text fits whole in every language.",
                    [](Playthrough& play) {
                        for (const auto& [name, element] : NodeLibrary::Get().Scenes()) {
                            play.Launch();
                            const Ref<Node> scene = Scene::CreateHidden(name);
                            // Comes before the other checks, so that the added parts have their
                            // buttons and sounds tested as well.
                            AddLateParts(*scene);
                            CheckButtons(*scene);
                            CheckControlSounds(*scene);
                            // Comes last because it opens nodes and empties filled widgets, while
                            // the two checks before it only read the scene.
                            for (const Language& language : Language::Offered()) CheckTextsIn(*scene, language);
                        }
                    });

}  // namespace
