#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Math.h"

// The bare geometry of one shape: triangles that share their points, before they get colours and normals.
class Surface {
public:
    using Ring = std::vector<Vec3>;

    enum class Ends {
        Capped,  // rings are loops, and the first and the last are filled
        Open,    // rings are loops
        Sheet,   // rings are arcs
    };

    struct Point {
        Vec3 position;
        float along;    // 0 at the shape's start, 1 at its end: what colours fade by
        Vec3 shift{0};  // to its place at the blend shape's weight 0; normals are those of the shape as it is written
        Vec3 blend{0};  // from there to its place at weight 100
    };

    struct Face {
        std::array<int, 3> corners;
        int band;  // which gap between rings it lies in: what lists of colours count
    };

    // Joins rings of equally many points. A ring may shrink to one point; the faces come out facing outwards.
    static Surface FromRings(std::span<const Ring> rings, Ends ends);
    // Fills a polygon of the XY plane, facing +Z. It fades from top to bottom.
    static Surface FromPolygon(const Ring& polygon);

    // Twice as long as the face's area.
    Vec3 Normal(const Face& face) const;
    // Makes the top the shape's start and the bottom its end.
    void FadeDownwards();
    // Turns every face to the side of `direction`.
    void FaceTowards(const Vec3& direction);

    std::vector<Point> points;
    std::vector<Face> faces;

private:
    int AddPoint(const Vec3& position, float along);
    void AddFace(int a, int b, int c, int band);
    void Fill(std::vector<int> loop, int band);
    void FaceOutwards();
};
