/*
 * Checks generated solids by measuring their signed volume and comparing it with the one known
 * from geometry, then checks that equal shapes share a welded mesh. Volume also compares each
 * triangle's winding with its stored normal, so a solid can fail on either count.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace zarn {
namespace {

/// Positive only for a closed surface whose triangles are all wound outwards.
float Volume(const Shape& shape) {
    const auto& v = shape.Vertices();
    float volume = 0;
    // Vertices come in threes, one triple a triangle, with no index list.
    for (size_t i = 0; i < v.size(); i += 3) {
        const Vector3 cross = glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
        EXPECT_GT(glm::dot(Normalized(cross), v[i].normal), 0.99f);
        // The signed volume of the tetrahedron from the origin to this triangle; over a closed
        // surface the parts outside the solid cancel.
        volume += glm::dot(v[i].position, cross) / 6;
    }
    return volume;
}

TEST(Shape, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Round solids get 48 segments to come within the 1 percent allowed. The block loses about 0.1
    // * 0.1 / 2 * 2 = 0.01 at each of 12 edges, so 8 - 0.12 = 7.88; the rod is 5 long, from a
    // 3-4-5 triangle.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"box", Shape::Box({1, 2, 3}), 6},
        {"block", Shape::Block({2, 2, 2}, 0.1f), 7.88f},
        {"wedge", Shape::Wedge({1, 2, 3}), 3},
        {"ball", Shape::Ball(1, {}, 48), 4 * kPi / 3},
        {"dome", Shape::Dome({1, 2, 1}, {}, 48), 4 * kPi / 3},
        {"cone", Shape::Cone(1, 3, {}, 48), kPi},
        {"capsule", Shape::Capsule(1, 4, {}, 48), 2 * kPi + 4 * kPi / 3},
        {"rod", Shape::Rod({1, 0, 0}, {1, 3, 4}, 1, 1, {}, 48), 5 * kPi},
        {"torus", Shape::Torus(2, 1, {}, 48), 8.89f},
        {"star", Shape::Star(1, 1), 1.47f},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01f);
        // Scaling by -2 mirrors and doubles the solid. Unless the winding is turned back, the
        // volume comes out negative; the shift must leave it unchanged.
        EXPECT_NEAR(Volume(shape.Turned(20, 30, 40).Scaled({-2, 1, 1}).At(3, 2, 1)), 2 * volume, volume * 0.02f);
    }
}

TEST(Shape, AWedgeRisesForwardAndARodReachesItsEnd) {
    // Held in the loop's init statement, the shape outlives the walk over its vertices.
    for (const Shape wedge = Shape::Wedge({1, 2, 4}); const MeshVertex& vertex : wedge.Vertices()) {
        EXPECT_LE(vertex.position.y, vertex.position.z / 2 + 1e-4f);
    }
    // The far radius is 0, so the tip itself is the highest corner of the bounds.
    EXPECT_NEAR(Distance(Shape::Rod({}, {5, 6, 7}, 0.1f, 0).GetBounds().max, {5, 6, 7}), 0, 1e-4f);
}

TEST(Mesh, EqualShapesShareOneMeshWhoseVerticesAreWelded) {
    const MeshPtr box = Mesh::From(Shape::Box({1, 1, 1}, 0xFF0000));
    EXPECT_EQ(box, Mesh::From(Shape::Box({1, 1, 1}, 0xFF0000)));
    EXPECT_NE(box, Mesh::From(Shape::Box({1, 1, 1}, 0xFF0001)));
    // 36 triangle corners weld to four a face; corners shared between faces stay apart because
    // their normals differ.
    EXPECT_EQ(box->Vertices().size(), 24u);
    EXPECT_EQ(box->TriangleCount(), 12);
}

}  // namespace
}  // namespace zarn
