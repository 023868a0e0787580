#include "apps/dev/checks/ScreenChecks.h"

#include <set>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "engine/input/ActionButton.h"
#include "engine/scene/NodeLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/services/LanguageControl.h"

void CheckShownTexts(const Node& root) {
    for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>(Hidden::Include)) {
        for (Widget* widget : canvas->ShownWidgets()) {
            auto* text = dynamic_cast<Text*>(widget);
            if (text && text->IsOverflowing())
                Log::Error("{}: \"{}\" does not fit its box", text->node->Path(), text->GetText());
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
    const bool wasShown = node.IsShown();
    node.Show();
    if (!wasShown && node.GetInChildren<Text>()) CheckShownTexts(scene);
    for (Node* child : node.Children()) CheckEachHiddenPart(scene, *child);
    node.SetShown(wasShown);
}

void CheckTextsIn(const Node& scene, const LanguageFile::Texts& texts) {
    Ui& ui = Engine::Use<Ui>();
    ui.SetLanguage(
        [&texts](const std::string& key) { return texts.contains(key) ? std::optional(texts.at(key)) : std::nullopt; },
        ui.LanguageFont());
    for (const Vec2 size : WindowSizes) {
        ui.SetWindowSize(size);
        CheckShownTexts(scene);
        for (Node* child : scene.Children()) CheckEachHiddenPart(scene, *child);
    }
}

// Code may listen to any button that it refers to.
std::set<const Button*> ButtonsKnownToCode(const Node& scene) {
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
        const bool isBound = !button->onClick.IsEmpty() || !button->onPress.IsEmpty() || button.As<ActionButton>();
        if (!isBound && button->IsSolid() && button->IsInteractable() && !known.contains(button.Get()))
            Log::Error("{}: the button is bound to nothing", button->node->Path());
    }
}

const Check screens("screens", "Every button does something, and every text fits in every language.",
                    [](Playthrough& play) {
                        LanguageFile& languages = LanguageFile::Named(LanguageControl::DefaultFile);
                        for (const auto& [name, element] : NodeLibrary::Get().Scenes()) {
                            play.Launch();
                            const Ref<Node> scene = Scene::CreateHidden(name);
                            CheckButtons(*scene);
                            for (int index = 0; index < languages.Count(); ++index)
                                if (!languages.TextsOf(index).empty()) CheckTextsIn(*scene, languages.TextsOf(index));
                        }
                    });

}  // namespace
