#pragma once

#include <map>

#include "engine/animation/Clip.h"

// Writes the tracks of an animator's clips into the fields that they name, and remembers what it wrote, so that a
// cross-fade has something to start from and a field at rest is left alone.
class FieldDriver {
public:
    // `fadedIn` is how far the clip has taken over from the last one.
    void Drive(Node& node, const Clip& clip, float time, float fadedIn);
    // A clip that is cut short leaves its fields as it would have ended, but for those that `next` drives on.
    void Leave(Node& node, const Clip& clip, const Clip& next);

private:
    struct Field {
        List<Track::Writer> writers;
        std::optional<Track::Value> written;
        std::optional<Track::Value> fadeStart;
    };

    Field& FieldOf(Node& node, const Track& track);
    static void Write(Field& field, const Track::Value& value);

    std::map<std::string, Field> fields;
};
