/*
 * Holds small behaviours that share no state and do not call one another. Some run by themselves
 * from the engine's callbacks, such as the spin, the fade and the rising number. Others wait for a
 * call from outside, such as setting the number's text or freezing a model.
 */
#include "game/combat/props/SmallProps.h"

#include "base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Cloth.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"

REGISTER_CLASS(Objects);
REGISTER_CLASS(Rotate);
REGISTER_CLASS(ClothController);
REGISTER_CLASS(DestroyParent);
REGISTER_CLASS(DestroyOveTime);
REGISTER_CLASS(FloatingNumbers);
REGISTER_CLASS(ConvertRegularMesh);

namespace {

constexpr float DegreesPerSecond = 100;
constexpr float ClothColliderDelay = 0.5f;
constexpr float ClothColliderPeriod = 1;

}  // namespace

void Rotate::OnStart() {
    angle = ToEuler(node->Rotation());
}

void Rotate::OnFrame() {
    // The angles are kept here and not read back from the node, so the starting tilt stays as it
    // was. A full turn takes 3.6 seconds.
    angle.y += Time::Delta() * DegreesPerSecond;
    node->SetRotation(FromEuler(angle));
}

void ClothController::OnStart() {
    cloth = Get<Cloth>();
    CallRepeating("CheckCollider", ClothColliderDelay, ClothColliderPeriod, [this] { CheckCollider(); });
}

void ClothController::CheckCollider() {
    if (cloth->CapsuleColliders().empty())
        if (const Ref<CapsuleCollider> capsule = node->GetInParents<CapsuleCollider>())
            cloth->SetCapsuleColliders({capsule});
    // The check cancels its own repeat, so it runs once, half a second after the start.
    CancelCall("CheckCollider");
}

void DestroyParent::OnContact(const Contact& contact) {
    // The node needs a parent, and goes away together with it.
    if (contact.isTrigger && contact.other->node->Tag() == "Player") node->Parent()->Destroy();
}

void DestroyOveTime::Describe(Schema<DestroyOveTime>& schema) {
    schema.Field("textDamage", &DestroyOveTime::textDamage).Field("timeToDestroy", &DestroyOveTime::timeToDestroy);
}

void DestroyOveTime::OnFrame() {
    timeToDestroy -= Time::Delta();
    // The seconds left serve as the alpha: the text is opaque down to 1 and at 0.4 with 0.4
    // seconds to go.
    textDamage->SetColor(textDamage->GetColor().WithAlpha(Clamp01(timeToDestroy)));
    if (timeToDestroy <= 0) node->Destroy();
}

void FloatingNumbers::Describe(Schema<FloatingNumbers>& schema) {
    schema.Field("damageText", &FloatingNumbers::damageText).Field("textSpeed", &FloatingNumbers::textSpeed);
}

void FloatingNumbers::SetDamagText(float damage) {
    damageText->SetText(ToText(damage));
}

void FloatingNumbers::OnFrame() {
    node->SetPosition(node->Position() + Axis::Up * textSpeed * Time::Delta());
}

void ConvertRegularMesh::Describe(Schema<ConvertRegularMesh>& schema) {
    schema.Operation("Convert", &ConvertRegularMesh::Convert);
}

void ConvertRegularMesh::Convert() {
    const Ref<ModelRenderer> renderer = Get<ModelRenderer>();
    // The baked mesh holds the pose of this moment. Afterwards only this component is switched
    // off, and the renderer goes on drawing.
    renderer->SetMesh(renderer->Bake());
    SetEnabled(false);
}
