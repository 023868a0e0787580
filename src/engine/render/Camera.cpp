/*
 * Moves the camera's node late in the frame to where the chosen virtual camera of its rig is.
 * ChooseLive picks that camera and notes where the blend begins; OnLateFrame then writes the
 * position, rotation and field of view from which GetView builds the View. With no live camera the
 * node is left alone.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

REGISTER_CLASS(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("background", &Camera::background).Field("sky", &Camera::sky).Field("rig", &Camera::rig);
    schema.Field("fieldOfView", &Camera::fieldOfView).Field("floorHeight", &Camera::floorHeight);
}

View Camera::GetView() const {
    return {node->Position(), node->Rotation(), fieldOfView, Engine::Use<Renderer>().Aspect(), floorHeight};
}

void Camera::ChooseLive() {
    Ref<VirtualCamera> best = live;
    for (const Ref<VirtualCamera>& candidate : rig)
        if (candidate && candidate->IsActive() && (!best || candidate->priority > best->priority)) best = candidate;
    if (best == live) return;
    // Taken before live changes, so that a switch in mid-blend goes on from the view reached so
    // far.
    blendFrom = GetView();
    blendLeft = live ? best->blendTime : 0;
    live = best;
    live->Track(true);
}

void Camera::OnLateFrame() {
    ChooseLive();
    if (!live) return;
    live->Track(false);

    blendLeft = std::max(0.0f, blendLeft - Time::RealDelta());
    // With 0.5 of 2 seconds left, smoothstep of 0.75 gives about 0.84. Testing blendLeft first
    // keeps a blendTime of 0 out of the division.
    const float arrived = blendLeft > 0 ? glm::smoothstep(0.0f, 1.0f, 1 - blendLeft / live->blendTime) : 1;
    node->SetPosition(Lerp(blendFrom.eye, live->node->Position(), arrived));
    node->SetRotation(Slerp(blendFrom.rotation, live->node->Rotation(), arrived));
    fieldOfView = Lerp(blendFrom.fieldOfView, live->fieldOfView, arrived);
}
