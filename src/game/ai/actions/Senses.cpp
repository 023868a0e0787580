// The actions by which a graph's enemy finds its way about: directions, lines of sight and neighbours.
#include <limits>

#include "engine/graph/GraphAction.h"
#include "engine/graph/NodeList.h"
#include "engine/physics/Physics.h"
#include "engine/render/Line.h"

namespace {

// Stores the unit vector from the owner to the target.
class GetDirectionToTarget : public RepeatableAction {
public:
    static void Describe(Schema<GetDirectionToTarget>& schema) {
        schema.Extends<RepeatableAction>()
            .Field("targetObject", &GetDirectionToTarget::targetObject)
            .Field("viewVector", &GetDirectionToTarget::viewVector);
    }

private:
    // Without an owner the last stored vector stays. A target that is given but holds no node
    // stores the zero vector, so a reader cannot count on a length of 1.
    void OnEachFrame() override {
        if (!Owner()) return;
        const Vec3 here = Owner()->Position();
        if (!targetObject.IsGiven())
            *viewVector = here;
        else
            *viewVector = *targetObject ? Normalized((*targetObject)->Position() - here) : Vec3{};
    }

    NodeParam targetObject;
    Param<Vec3> viewVector;
};
REGISTER_CLASS(GetDirectionToTarget);

// The base of the actions that look for colliders.
class Sense : public GraphAction {
public:
    static void Describe(Schema<Sense>& schema) {
        schema.Extends<GraphAction>()
            .Field("layers", &Sense::layers)
            .Field("invertMask", &Sense::invertMask)
            .Field("ignoreTriggerColliders", &Sense::ignoreTriggerColliders);
    }

protected:
    // With invertMask the listed layers are the ones left out, so an empty list then means every
    // layer.
    LayerMask Layers() const { return invertMask ? LayerMask::All().Without(layers) : layers; }
    // The layer mask knows nothing of triggers, so the results of a cast have to pass through here
    // one by one for the trigger rule to hold.
    bool Counts(const Collider& collider) const { return !ignoreTriggerColliders || !collider.IsTrigger(); }

private:
    LayerMask layers;
    bool invertMask = false;
    bool ignoreTriggerColliders = false;
};

// Casts a sphere when it is entered, and again every `repeatInterval` frames unless that is 0.
class SphereCast : public Sense {
public:
    static void Describe(Schema<SphereCast>& schema) {
        schema.Extends<Sense>()
            .Field("fromGameObject", &SphereCast::fromGameObject)
            .Field("fromPosition", &SphereCast::fromPosition)
            .Field("radius", &SphereCast::radius)
            .Field("direction", &SphereCast::direction)
            .Field("space", &SphereCast::space)
            .Field("distance", &SphereCast::distance)
            .Field("hitEvent", &SphereCast::hitEvent)
            .Field("noHitEvent", &SphereCast::noHitEvent)
            .Field("storeDidHit", &SphereCast::storeDidHit)
            .Field("storeHitObject", &SphereCast::storeHitObject)
            .Field("storeHitPoint", &SphereCast::storeHitPoint)
            .Field("storeHitNormal", &SphereCast::storeHitNormal)
            .Field("storeHitDistance", &SphereCast::storeHitDistance)
            .Field("repeatInterval", &SphereCast::repeatInterval)
            .Field("debug", &SphereCast::debug)
            .Field("debugColor", &SphereCast::debugColor);
    }

private:
    // Keeps the drawn end finite when the cast has no limit: infinity times a zero component of
    // the direction would give NaN.
    static constexpr float longestDebugLine = 1000;

    // The first cast is made at once, whatever the interval. Any interval but 0 leaves the action
    // running for OnEachFrame.
    void OnEnter() override {
        Cast();
        if (*repeatInterval == 0) Finish();
    }

    // Cast refills the count, so with repeatInterval 3 it runs 3, 2, 1, 0 and the next cast falls
    // on the third frame. With 1 or a negative value there is a cast on each frame.
    void OnEachFrame() override {
        if (--framesLeft <= 0) Cast();
    }

    // Casts once and sends at most one event. The results are stored before the event goes out, so
    // whatever it sets off can already read them.
    void Cast() {
        // Refilled ahead of the early return, so a distance of 0 does not upset the rhythm. A
        // changed repeatInterval takes hold here.
        framesLeft = *repeatInterval;
        // A distance of 0 switches the cast off: no event is sent and the stored results stay as
        // they were.
        if (*distance == 0) return;
        const Ref<Node> from = OrOwner(fromGameObject);
        // fromPosition counts only when OrOwner yields no node.
        const Vec3 origin = from ? from->Position() : *fromPosition;
        // A direction in the node's own space turns with the node: (0, 0, 1) on a node turned a
        // quarter about the y axis lies along the world's x axis. Without a node it is taken as a
        // world direction.
        const Vec3 way = from && space == Space::Self ? from->Rotation() * *direction : *direction;
        const float length = *distance > 0 ? *distance : std::numeric_limits<float>::infinity();
        if (debug) DrawLine(origin, origin + Normalized(way) * std::min(length, longestDebugLine));

        const List<Hit> hits = Physics::CastAll(origin, *radius, way, length, Layers());
        // All hits are fetched because the trigger rule cannot be put to the cast itself. A
        // trigger that does not count is passed over, and a collider behind it can still be found.
        const auto hit = std::ranges::find_if(hits, [this](const Hit& each) { return Counts(*each.collider); });
        *storeDidHit = hit != hits.end();
        // On a miss only storeDidHit changes; the object, point, normal and distance keep the
        // values of the last hit.
        if (!*storeDidHit) return Send(noHitEvent);
        *storeHitObject = hit->collider->node;
        *storeHitPoint = hit->point;
        *storeHitNormal = hit->normal;
        *storeHitDistance = hit->distance;
        Send(hitEvent);
    }

    // The line is made on first use as a child of this node and reused by later casts. Its ends
    // are held in this node's space, hence the conversion from world positions.
    void DrawLine(Vec3 from, Vec3 to) {
        if (!line) line = Node::Create("Sight", node)->Add<Line>();
        line->color = debugColor;
        line->from = node->ToLocal(from);
        line->to = node->ToLocal(to);
    }

    NodeParam fromGameObject, storeHitObject;
    Param<Vec3> fromPosition, direction, storeHitPoint, storeHitNormal;
    Param<float> radius, storeHitDistance;
    Param<float> distance = 100.0f;  // below 0: no limit
    Param<bool> storeDidHit;
    Param<int> repeatInterval = 1;
    Space space = Space::Self;
    std::string hitEvent, noHitEvent;
    bool debug = false;
    Color debugColor{1, 1, 0};

    int framesLeft = 0;
    Ref<Line> line;
};
REGISTER_CLASS(SphereCast);

// Adds everything within a range to a list.
class ArrayListCastOverlapSphere : public Sense {
public:
    static void Describe(Schema<ArrayListCastOverlapSphere>& schema) {
        using Self = ArrayListCastOverlapSphere;
        schema.Extends<Sense>()
            .Field("scanOrigin", &Self::scanOrigin)
            .Field("scanRange", &Self::scanRange)
            .Field("arrayListOwner", &Self::arrayListOwner)
            .Field("arrayListReference", &Self::arrayListReference)
            .Field("ErrorEvent", &Self::ErrorEvent);
    }

private:
    // Finds are added behind what the list already holds, with no check for duplicates: a node
    // with two counted colliders in range goes in twice. If the list is not found, the action
    // finishes without an event.
    void OnEnter() override {
        if (const Ref<NodeList> list = NodeList::Find(OrOwner(arrayListOwner), *arrayListReference)) {
            // Older entries make a test for an empty list useless, so the counts are compared: 3
            // before and 3 after means this scan added nothing.
            const int before = list->nodes.Count();
            for (const Ref<Collider>& found :
                 Physics::OverlapSphere(OrOwner(scanOrigin)->Position(), *scanRange, Layers()))
                if (Counts(*found)) list->nodes.push_back(found->node);
            if (list->nodes.Count() == before) Send(ErrorEvent);
        }
        Finish();
    }

    NodeParam scanOrigin, arrayListOwner;
    Param<float> scanRange;
    Param<std::string> arrayListReference;
    std::string ErrorEvent;  // nothing was found
};
REGISTER_CLASS(ArrayListCastOverlapSphere);

// Picks the nearest node of the owner's list to which a line meets a collider. An owner that is named is left out.
class ArrayListGetClosestGameObjectInSightExceptSelf : public Sense {
public:
    static void Describe(Schema<ArrayListGetClosestGameObjectInSightExceptSelf>& schema) {
        using Self = ArrayListGetClosestGameObjectInSightExceptSelf;
        schema.Extends<Sense>()
            .Field("reference", &Self::reference)
            .Field("distanceFrom", &Self::distanceFrom)
            .Field("orDistanceFromVector3", &Self::orDistanceFromVector3)
            .Field("everyframe", &Self::everyframe)
            .Field("fromGameObject", &Self::fromGameObject)
            .Field("closestGameObject", &Self::closestGameObject)
            .Field("closestIndex", &Self::closestIndex);
    }

private:
    // Looks the list up once and searches it right away. OnEachFrame uses the list without a test,
    // which is why the action must finish when there is none.
    void OnEnter() override {
        list = NodeList::Find(Owner(), *reference);
        if (list) OnEachFrame();
        if (!list || !everyframe) Finish();
    }

    // Searches the whole list afresh on each call. When no candidate qualifies, closestGameObject
    // and closestIndex keep their former values.
    void OnEachFrame() override {
        // With a distanceFrom node the vector is an offset from it along the world's axes; without
        // one it is the point itself.
        const Vec3 centre = *orDistanceFromVector3 + (*distanceFrom ? (*distanceFrom)->Position() : Vec3{});
        const Vec3 eye = OrOwner(fromGameObject)->Position();
        float nearest = std::numeric_limits<float>::infinity();
        for (int index = 0; index < list->nodes.Count(); ++index) {
            const Ref<Node> candidate = list->nodes[index];
            if (!candidate || candidate == *owner) continue;
            const float away = LengthSquared(candidate->Position() - centre);
            // The distance is tested first to spare casts: once a candidate at squared distance 9
            // is taken, one at 16 is dropped without a line. At equal distances the later one
            // wins, since only a greater distance is dropped.
            if (away > nearest || !Physics::CastLine(eye, candidate->Position(), Layers())) continue;
            nearest = away;
            *closestGameObject = candidate;
            *closestIndex = index;
        }
    }

    Param<std::string> reference;
    NodeParam distanceFrom, fromGameObject, closestGameObject;
    Param<Vec3> orDistanceFromVector3;
    Param<int> closestIndex;
    bool everyframe = true;

    Ref<NodeList> list;
};
REGISTER_CLASS(ArrayListGetClosestGameObjectInSightExceptSelf);

}  // namespace
