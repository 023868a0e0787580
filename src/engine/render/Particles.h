#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/TrailPath.h"

struct Effect;
class ModelRenderer;

// Plays an effect of assets/effects, moved, turned and scaled by its node.
//   <Particles effect="hit" color="#f80" playsOnShow="true" whenDone="Hide"/>
// A particle is a function of its number and the time, worked out when it is drawn: nothing is simulated.
class Particles : public Drawable {
public:
    enum class WhenDone { Stay, Hide, Destroy };

    static void Describe(Schema<Particles>& schema);

    // Starts from the beginning, unless it is a loop that already plays.
    void Play();
    // Ends the emission; what is in the air lives on.
    void Stop();
    // Removes it at once.
    void Clear();
    bool IsPlaying() const;

    // How long it emits, and how long its steady layers last.
    float Duration() const;
    void SetDuration(float seconds) { duration = seconds; }
    // The model that "body" layers cover. Without one it is the nearest model on a node above.
    void SetBody(Ref<ModelRenderer> value) { body = value; }
    void SetEffect(const EffectName& name);

    void Draw(DrawList& list) override;

    bool playsOnShow = true;
    WhenDone whenDone = WhenDone::Stay;  // what becomes of the node after the last particle
    std::optional<Color> color;          // in place of the effect's main colour

private:
    void OnShow() override;
    void OnHide() override { Clear(); }
    void OnLateFrame() override;

    float Age() const { return float(Time::Now() - startTime); }
    float EmissionEnd() const;
    Ref<ModelRenderer> FindBody();

    const Effect* effect = nullptr;
    std::optional<float> duration;
    Ref<ModelRenderer> body;

    bool isAlive = false;
    double startTime = 0;
    std::optional<float> stopAge;
    int playCount = 0;
    TrailPath path;
};
