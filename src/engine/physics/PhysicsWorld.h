#pragma once

#include <array>
#include <vector>

#include "engine/physics/Solid.h"

// Bullet's world and the solids in it. Bullet finds the pairs and solves their contacts; this class keeps fast bodies
// from tunnelling and tells the components what began to touch. Private to this folder.
class PhysicsWorld {
public:
    struct Met {
        Solid* solid;
        Shape::Touch touch;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    void Queue(Solid& stale);
    void Forget(Solid& solid);
    void DropPairsOf(Solid& solid);
    void Step(float step);

    // The colliding solids whose bounds reach a box, or a thick line.
    std::vector<Solid*> Around(Vec3 centre, Vec3 halfSize, LayerMask layers);
    std::vector<Solid*> Along(Vec3 from, Vec3 to, float radius, LayerMask layers);
    // What a moving sphere touches, the nearest first.
    std::vector<Met> Sweep(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers);
    bool OverlapsBox(Solid& solid, Vec3 centre, Vec3 halfSize);
    // As much of a move as the scenery and the kinematic bodies allow.
    Vec3 Slide(Solid& mover, Vec3 motion);

private:
    struct Bullet;
    using Pair = std::pair<uint64_t, uint64_t>;
    struct NewContact;

    LayerMask LayersMetBy(const Solid& solid) const;
    void RefreshStale();
    void Leave(Solid& solid);
    void FindSolvedContacts();
    Vec3 StopAtFirstTouch(Solid& mover);
    bool NoteTouch(Solid& a, Solid& b, Vec3 point);
    void DeliverContacts();

    std::unique_ptr<Bullet> bullet;
    Vec3 gravity{0.0f};
    std::array<LayerMask, Layer::MaxCount> layersPassed;

    std::vector<Solid*> solids;
    std::vector<Solid*> stale;
    uint64_t entries = 0;
    std::vector<Pair> touching;
    std::vector<Pair> wasTouching;  // sorted
    std::vector<NewContact> newContacts;
};
