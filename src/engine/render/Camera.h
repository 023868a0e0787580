#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

class VirtualCamera;

// The eye of a scene. With a rig it takes the place of the virtual camera of the highest priority, and blends over
// when that changes; without one it stays where its node is.
//   <Camera background="#1d1e2b" sky="sky" floorHeight="1.65" rig="Cameras/*"/>
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);
    // Empty in a scene of widgets alone.
    static Ref<Camera> Main() { return InstanceOf<Camera>(); }

    View GetView() const;
    // Screen points run from (0, 0) at the bottom left to (1, 1); z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
    ViewRay ScreenToRay(Vec2 point) const { return GetView().ScreenToRay(point); }

    // The virtual camera that it shows or is blending to. Among equals the live one stays.
    Ref<VirtualCamera> Live() const { return live; }

    Color background = Color::FromBytes(29, 30, 43);
    std::optional<Material> sky;
    float fieldOfView = 40;
    float floorHeight = 0;

private:
    void OnLateFrame() override;
    void ChooseLive();

    List<Ref<VirtualCamera>> rig;
    Ref<VirtualCamera> live;
    View blendFrom;
    float blendLeft = 0;  // in real seconds
};
