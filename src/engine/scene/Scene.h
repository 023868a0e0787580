#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

// A scene that is being built, a little each frame, while the current one goes on. It takes over once it is ready and
// has been released.
class SceneLoad {
public:
    // A held load stops at this progress once it is built, and counts as complete.
    static constexpr float Built = 0.9f;

    // From 0 to `Built`.
    float Progress() const;
    bool IsReady() const;
    void Release() { isReleased = true; }

private:
    friend class Scene;

    std::string name;
    const NodePlan* plan = nullptr;
    std::unique_ptr<Node> staging;
    int builtCount = 0;
    bool isReleased = false;
};

// The tree of all nodes, the loops over their components, and the change from one scene to the next.
class Scene {
public:
    // The parent of the top-level nodes, for searches: `Scene::Root().GetInChildren<Door>()`.
    static Node& Root();

    // The scene changes at the end of the frame. A later request replaces an earlier one, held or not.
    static void Load(const std::string& name) { LoadHeld(name)->Release(); }
    static void Load(int index) { Load(NameOf(index)); }
    static std::shared_ptr<SceneLoad> LoadHeld(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadHeld(int index) { return LoadHeld(NameOf(index)); }

    static const std::string& CurrentName();
    // -1 for a scene that has no index.
    static int CurrentIndex();
    // How many scenes have taken over so far, a reload of the same one included.
    static int LoadCount();

    // Makes a scene's nodes below a hidden parent, where none of their callbacks run; for tools.
    static Ref<Node> CreateHidden(const std::string& name);

    Scene();
    ~Scene();

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class Template;

    static Scene& Get();
    static std::string NameOf(int index);

    Node& MakeHiddenNode(std::string name, Node* parent);
    void DestroyLater(Node& node) { doomed.push_back(&node); }
    void Enlist(Component& component);

    void RunStarts();
    void RunSteps() { RunLoop(Component::StepLoop, &Component::OnStep); }
    void RunFrames() { RunLoop(Component::FrameLoop, &Component::OnFrame); }
    void RunLateFrames() { RunLoop(Component::LateFrameLoop, &Component::OnLateFrame); }
    void RunLoop(Component::Loop loop, void (Component::*callback)());
    void SendBackground(bool isInBackground);
    void EndFrame();
    void DestroyDoomed();
    void DestroyEverything();
    void BuildNextPart(SceneLoad& load);
    void SwitchTo(SceneLoad& load);

    std::unique_ptr<Node> root;
    int lastId = 0;
    List<Ref<Node>> doomed;
    List<Ref<Component>> unstarted;
    List<Ref<Component>> loops[Component::LoopCount];
    std::shared_ptr<SceneLoad> pending;
    std::string currentName;
    int currentIndex = -1;
    int loadCount = 0;
};
