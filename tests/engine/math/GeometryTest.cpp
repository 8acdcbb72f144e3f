/*
 * Fixes the conventions of the vector, quaternion, matrix and shape types with small worked cases:
 * the direction and order of turns, what a zero length gives, where projected points land and
 * which edges belong to a shape.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {

// GoogleTest finds this through the namespace of its argument, so it has to stand outside the
// unnamed namespace.
void PrintTo(const Vector3& v, std::ostream* out) {
    *out << v.x << ", " << v.y << ", " << v.z;
}

namespace {

TEST(Vector, SurvivesZeroLengths) {
    EXPECT_TRUE(Same(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero()));
    EXPECT_EQ(Vector2::Angle({}, Vector2::Up()), 0);
    EXPECT_EQ(Vector3::MoveTowards({}, {}, -1), Vector3::Zero());
    // The way is 5 long, so a step of 2.5 covers half of it.
    EXPECT_EQ(Vector3::MoveTowards({}, {3, 4, 0}, 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3::Project(Vector3::One(), {}), Vector3::Zero());
}

TEST(Quaternion, TurnsAboutZThenXThenY) {
    EXPECT_EQ(Quaternion::Euler({0, 90, 0}) * Vector3::Forward(), Vector3::Right());
    // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
    // would end elsewhere.
    EXPECT_EQ(Quaternion::Euler({90, 90, 90}) * Vector3::Right(), Vector3::Right());
    EXPECT_EQ(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), Vector3::Down());
}

TEST(Quaternion, AnglesAndAxesRoundTrip) {
    // Angles come back between 0 and 360, so -10 returns as 350.
    EXPECT_LT(Vector3::Distance(Quaternion::Euler({-10, 200, 30}).ToEuler(), {350, 200, 30}), 1e-3);
    for (const float x : {0, 45, 90, 170, 270}) {
        for (const float y : {0, 100, 180, 300}) {
            for (const float z : {0, 60, 180}) {
                const Quaternion turn = Quaternion::Euler({x, y, z});
                // Turns are compared, not angles, because several sets of angles can give one
                // turn. At x = 90 and 270, y and z turn about the same axis.
                EXPECT_EQ(Quaternion::Euler(turn.ToEuler()), turn) << x << " " << y << " " << z;
                EXPECT_EQ(Matrix4::Rotate(turn).GetRotation(), turn) << x << " " << y << " " << z;
            }
        }
    }
}

TEST(Quaternion, LooksInEveryDirection) {
    for (const Vector3 way : {Vector3::Up(), Vector3::Down(), Vector3::Back(), Vector3(1, 2, -3)}) {
        EXPECT_EQ(Quaternion::LookRotation(way) * Vector3::Forward(), way.Normalized());
        // Opposite directions have no single shortest turn, so an axis has to be picked.
        EXPECT_EQ(Quaternion::FromTo(-way, way) * -way, way);
    }
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion());
    EXPECT_EQ(Quaternion::FromTo({}, Vector3::Up()), Quaternion());
}

TEST(Quaternion, InterpolatesTheShortWay) {
    const Quaternion from = Quaternion::Euler({0, 350, 0});
    const Quaternion to = Quaternion::Euler({0, 30, 0});
    // The short way from 350 to 30 is 40 degrees through zero: a quarter of it is 10, which ends
    // at no turn.
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.25f), Quaternion());
    EXPECT_EQ(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler({0, 10, 0}));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 10), Quaternion());
}

TEST(Matrix4, TransformsAndInverts) {
    const Matrix4 matrix = Matrix4::Trs({1, 2, 3}, Quaternion::Euler({0, 90, 0}), {-2, 1, 4});
    // The z of 1 is scaled to 4, turned onto x and moved by (1, 2, 3).
    EXPECT_EQ(matrix.TransformPoint({0, 0, 1}), Vector3(5, 2, 3));
    EXPECT_EQ(matrix.GetScale(), Vector3(-2, 1, 4));
    EXPECT_EQ(matrix * matrix.Inverse(), Matrix4());
    EXPECT_TRUE(Same(Matrix4::Scale({1, 0, 1}).Inverse(), Matrix4::Zero()));
    // The scaled sides are 2, 1 and 4, and the quarter turn swaps x and z.
    EXPECT_EQ(Bounds({}, Vector3::One()).Transformed(matrix), Bounds({1, 2, 3}, {4, 1, 2}));
}

TEST(Matrix4, ProjectsTheFrustumOntoTheUnitCube) {
    // At depth 10 a 90 degree view is 10 high and, with an aspect of 2, 20 wide from its centre,
    // so this is the far upper corner.
    EXPECT_EQ(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, -10}), Vector3::One());
    EXPECT_EQ(Matrix4::Ortho(0, 4, 0, 2, 1, 10).ProjectPoint({0, 0, -1}), -Vector3::One());
}

TEST(Shapes, KnowTheirEdges) {
    const Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.Contains({0, 0}));
    // The lower edges belong to the rectangle and the upper ones do not.
    EXPECT_FALSE(rect.Contains({2, 1}));
    EXPECT_FALSE(rect.Overlaps({2, 0, 1, 1}));
    EXPECT_EQ(rect.Intersection({1, 1, 5, 5}), Rect(1, 1, 1, 1));
    EXPECT_TRUE(rect.Intersection({5, 5, 1, 1}).IsEmpty());

    const Ray ray({0, 4, 0}, {0, -2, 0});
    // The direction is 2 long, yet the result is the distance 4, not the 2 steps it would take. A
    // plane behind the ray gives none.
    EXPECT_EQ(ray.DistanceToPlane({}, Vector3::Up()), 4);
    EXPECT_FALSE(ray.DistanceToPlane({0, 5, 0}, Vector3::Up()));
}

}  // namespace
}  // namespace engine
