// Orientation conventions (left-handed, y up, z forward; roll, then pitch, then heading) and the
// interpolations the game relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "EngineTestSupport.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Math.h"
#include "platform/objects/Transform.h"

using namespace enginetest;

namespace {

// Checks the rotation, interpolation, matrix and transform code against values reached another
// way: trigonometry, single-axis turns combined in a known order, or numbers worked out by hand.
// Vectors are compared component by component within a tolerance, and the text passed along names
// the failing input. Orientations are compared by what they do to vectors, because a quaternion
// and its negation are the same rotation. One table of angles feeds three of the Euler tests, and
// the transform test at the end places a child under a turned, scaled parent in a live engine.
void ExpectVecNear(Vec3 a, Vec3 b, float tol, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Same orientation: both turn every basis vector alike.
void ExpectSameRotation(Quat a, Quat b, float tol, const std::string& what) {
    // Where the three axes land fixes a rotation completely, so this passes for q and -q alike,
    // which comparing x, y, z and w would not.
    for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) ExpectVecNear(a * v, b * v, tol, what);
}

std::string Str(Vec3 v) {
    // A stream rather than "(" + ...: GCC 12 at -O2 warns falsely (-Wrestrict) on that chain.
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// Degrees, as x pitch, y heading, z roll. The set deliberately reaches pitch 90 and -90, values
// just short of them, pitch past vertical (135), negative angles and full turns (360, 720).
const std::vector<Vec3> kAngles = {{0, 0, 0},       {0, 90, 0},     {0, 180, 0},    {0, 270, 0},       {30, 45, 0},
                                   {-30, 45, 10},   {10, 200, -40}, {-60, 330, 90}, {45, 720, 30},     {80, 15, 170},
                                   {89.5f, 30, 20}, {90, 10, 0},    {-90, 45, 0},   {-89.9f, 300, 45}, {135, 30, 0},
                                   {0, -90, 0},     {360, 0, 0},    {5, 5, 5}};

TEST(MathEuler, ForwardFollowsPitchAndHeading) {
    for (Vec3 a : kAngles) {
        const float p = a.x * kDegToRad, h = a.y * kDegToRad;
        // Roll is missing from the formula because it is applied first, about the forward axis
        // itself, and so cannot move it. Pitch 30 with heading 0 gives (0, -0.5, 0.866): a
        // positive pitch looks down.
        const Vec3 expected{std::sin(h) * std::cos(p), -std::sin(p), std::cos(h) * std::cos(p)};
        ExpectVecNear(Quat::Euler(a) * Vec3{0, 0, 1}, expected, 1e-5f, Str(a));
    }
}

TEST(MathEuler, NamedDirections) {
    ExpectVecNear(Quat::Euler({0, 90, 0}) * Vec3{0, 0, 1}, {1, 0, 0}, 1e-6f, "heading 90 looks along +x");
    ExpectVecNear(Quat::Euler({0, 90, 0}) * Vec3{1, 0, 0}, {0, 0, -1}, 1e-6f, "and its right is -z");
    ExpectVecNear(Quat::Euler({90, 0, 0}) * Vec3{0, 0, 1}, {0, -1, 0}, 1e-6f, "pitch 90 looks down");
    ExpectVecNear(Quat::Euler({0, 0, 90}) * Vec3{0, 0, 1}, {0, 0, 1}, 1e-6f, "roll keeps the view axis");
    EXPECT_EQ(kDegToRad, 0.017453292f);
}

TEST(MathEuler, ComposesRollThenPitchThenHeading) {
    // Three different non-zero components, so that swapped axes or a wrong order of turns shows up
    // in the result.
    const Vec3 v{0.3f, -0.5f, 0.8f};
    for (Vec3 a : kAngles) {
        const Quat roll = Quat::AngleAxis(a.z * kDegToRad, {0, 0, 1});
        const Quat pitch = Quat::AngleAxis(a.x * kDegToRad, {1, 0, 0});
        const Quat heading = Quat::AngleAxis(a.y * kDegToRad, {0, 1, 0});
        // The rightmost quaternion acts first, so the nesting reads roll, pitch, heading from the
        // inside out.
        ExpectVecNear(Quat::Euler(a) * v, heading * (pitch * (roll * v)), 1e-5f, Str(a));
    }
}

TEST(MathEuler, ToEulerRoundTripsTheOrientation) {
    for (Vec3 a : kAngles) {
        const Quat q = Quat::Euler(a);
        const Vec3 back = q.ToEuler();
        // Each angle must come back in the half-open range from 0 to 360, so a full turn has to be
        // given as 0.
        for (float c : {back.x, back.y, back.z}) {
            EXPECT_GE(c, 0.0f) << Str(a) << " -> " << Str(back);
            EXPECT_LT(c, 360.0f) << Str(a) << " -> " << Str(back);
        }
        // The orientation is compared, not the angles, because several triples can name one
        // orientation. {135, 30, 0} is the same as {45, 210, 180}, and at pitch 90 or -90 heading
        // and roll turn about the same axis.
        ExpectSameRotation(Quat::Euler(back), q, 2e-4f, Str(a) + " -> " + Str(back));
    }
}

TEST(MathEuler, ToEulerGivesBackTheAnglesAwayFromStraightUpOrDown) {
    struct Case {
        Vec3 in, out;
    };
    // With pitch strictly between -90 and 90 the angles are unique up to full turns, so they can
    // be compared directly: -10 comes back as 350 and 400 as 40. The comparison does not wrap, so
    // 359.999 would fail where 0 is expected.
    for (const Case& c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                          Case{{45, 400, 0}, {45, 40, 0}}, Case{{0, 90, 0}, {0, 90, 0}}}) {
        ExpectVecNear(Quat::Euler(c.in).ToEuler(), c.out, 1e-3f, Str(c.in));
    }
}

TEST(MathSlerp, LengthChangesLinearlyAndDirectionTurnsEvenly) {
    struct Case {
        Vec3 a, b;
    };
    // The last two pairs point in opposite directions, where the plane of the turn is not
    // determined; the checks inside the loop therefore look at length and angle from the start,
    // not at a fixed vector. From {2, 0, 0} to {0, 0, 4} at 0.5 the length is 3 and the turn 45
    // degrees.
    for (const Case& c : {Case{{2, 0, 0}, {0, 0, 4}}, Case{{1, 1, 0}, {0, -3, 3}}, Case{{0, 5, 0}, {0, 1, 0.01f}},
                          Case{{1, 0, 0}, {-3, 0, 0}}, Case{{0, 1, 0}, {0, -2, 0}}}) {
        const float la = Length(c.a), lb = Length(c.b);
        // Rounding can push the cosine of parallel vectors slightly past 1, for which acos returns
        // NaN; the clamp prevents that.
        const float angle = std::acos(std::clamp(Dot(c.a, c.b) / (la * lb), -1.0f, 1.0f));
        for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
            const Vec3 s = Slerp(c.a, c.b, t);
            const std::string what = Str(c.a) + " -> " + Str(c.b) + " at " + std::to_string(t);
            EXPECT_NEAR(Length(s), la + (lb - la) * t, 1e-4f) << what;
            const float turned = std::acos(std::clamp(Dot(s, c.a) / (Length(s) * la), -1.0f, 1.0f));
            // The tolerance is wider than for the length because acos is steep near 1 and -1: a
            // cosine off by 1e-7 there already moves the angle by about 4e-4.
            EXPECT_NEAR(turned, angle * t, 2e-3f) << what;
        }
        ExpectVecNear(Slerp(c.a, c.b, 0), c.a, 1e-5f, "t=0");
        ExpectVecNear(Slerp(c.a, c.b, 1), c.b, 1e-4f, "t=1");
        ExpectVecNear(Slerp(c.a, c.b, 7), c.b, 1e-4f, "t clamped above");
        ExpectVecNear(Slerp(c.a, c.b, -1), c.a, 1e-5f, "t clamped below");
    }
}

TEST(MathSlerp, ZeroLengthEndFallsBackToAStraightLine) {
    // A zero vector has no direction to turn from, so the components are blended instead: a
    // quarter of the way to 4 is 1, and a quarter of the way from 4 to 0 is 3.
    ExpectVecNear(Slerp({0, 0, 0}, {4, 0, 0}, 0.25f), {1, 0, 0}, 1e-6f);
    ExpectVecNear(Slerp({4, 0, 0}, {0, 0, 0}, 0.25f), {3, 0, 0}, 1e-6f);
}

// From heading 10 to 350 the short way is 20 degrees through 0, the long way 340 degrees through
// 180.
TEST(MathNlerp, TakesTheShorterArc) {
    const Quat a = Quat::Euler({0, 10, 0});
    Quat b = Quat::Euler({0, 350, 0});
    b = {-b.x, -b.y, -b.z, -b.w};  // same orientation, other sign
    ExpectSameRotation(Nlerp(a, b, 0.5f), Quat::Euler({0, 0, 0}), 1e-5f, "halfway between 10 and -10");
}

TEST(MathMatrix, InverseUndoesTheTransform) {
    // The scale differs per axis, so an inverse that merely transposed the rotation part would
    // fail.
    const Mat4 m = Mat4::TRS({1, -2, 3}, Quat::Euler({20, 130, -15}), {2, 0.5f, 3});
    const Mat4 inv = m.Inverse();
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-5, 0.25f, 9}}) {
        ExpectVecNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f, Str(p));
        // The product is tested in the other order too, which also covers matrix multiplication.
        ExpectVecNear((m * inv).MultiplyPoint(p), p, 1e-4f, Str(p));
    }
}

class MathTransform : public QuietEngineTest {
protected:
    MathTransform() : engine(Options()) {}
    Engine engine;
};

TEST_F(MathTransform, ChildWorldPoseComposesWithItsParent) {
    GameObject* parent = engine.CreateObject("P");
    GameObject* child = engine.CreateObject("C", parent);
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    // The local offset is scaled to (0, 0, 2), turned by heading 90 to (2, 0, 0), then moved by
    // the parent's (10, 0, 0).
    child->transform().SetLocalPosition({0, 0, 1});
    // One unit ahead of a parent that faces +x and is twice as large.
    ExpectVecNear(child->transform().position(), {12, 0, 0}, 1e-5f, "position");
    ExpectVecNear(child->transform().forward(), {1, 0, 0}, 1e-5f, "forward");

    child->transform().SetPosition({10, 4, 0});
    ExpectVecNear(child->transform().position(), {10, 4, 0}, 1e-5f, "set world position");
    // Undoing the parent takes the steps in reverse: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), the
    // heading leaves y alone, and halving gives (0, 2, 0).
    ExpectVecNear(child->transform().localPosition(), {0, 2, 0}, 1e-5f, "local after set");

    const Quat world = Quat::Euler({30, 200, 10});
    child->transform().SetRotation(world);
    ExpectSameRotation(child->transform().rotation(), world, 1e-5f, "set world rotation");
    child->transform().SetEulerAngles({0, 0, 0});
    ExpectVecNear(child->transform().forward(), {0, 0, 1}, 1e-5f, "world euler");
    // A world heading of 0 under a parent at 90 needs a local heading of -90, reported as 270.
    ExpectVecNear(child->transform().localEulerAngles(), {0, 270, 0}, 1e-3f, "local euler undoes the parent");
    ExpectVecNear(child->transform().lossyScale(), {2, 2, 2}, 1e-6f, "scale");
}

}  // namespace
