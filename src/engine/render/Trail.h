#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TrailPath.h"

// A ribbon of light behind a moving node, which narrows and fades over `time` seconds.
//   <Trail color="#39d5ff" width="0.5" time="0.25" isEmitting="false"/>
class Trail : public Drawable {
public:
    static void Describe(Schema<Trail>& schema);

    // Forgets the way so far, as after a jump to another place.
    void Clear() { path.Clear(); }
    void Draw(DrawList& list) override;

    bool isEmitting = true;
    Color color;
    float width = 0.5f;  // before the node's scale
    float time = 0.25f;

private:
    void OnHide() override { Clear(); }
    void OnLateFrame() override;

    TrailPath path;
    bool wasEmitting = false;
};
