// The wallpaper of the shipped Game scene, measured where the player sees it: every wall piece
// shows the paper at one size, and on the entrance's wall, the first wall of the game, the
// pattern runs on unbroken across the joins above the door.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedGame.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/GameObject.h"

namespace {

constexpr float kRepeat = 1.5f;         // metres of wall one picture covers
constexpr float kPatternAcross = 0.5f;  // the picture repeats itself every half picture across
constexpr float kPatternUp = 0.25f;     // and every quarter picture up
constexpr float kDoorTop = 2.2f;

// A box face as the renderer lays its picture: u from the -right edge, v from the top edge.
struct Face {
    Vec3 n, right, up;
};
const Face kFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

struct Piece {
    std::string path;
    const GameObject* object;
    const BoxRenderer* box;
};

class Wallpaper : public ::testing::Test {
protected:
    void SetUp() override { LoadShippedGame(engine); }

    // Every papered box of the rooms' shells.
    std::vector<Piece> Pieces() {
        std::vector<Piece> out;
        std::function<void(const GameObject&, const std::string&)> walk = [&](const GameObject& o,
                                                                              const std::string& path) {
            for (auto* b : o.GetComponents<BoxRenderer>())
                if (b->texture.path.find("wallpaper") != std::string::npos) out.push_back({path, &o, b});
            for (const auto& c : o.children()) walk(*c, path + "/" + c->name());
        };
        const GameObject* apartment = engine->Find("/Apartment");
        EXPECT_NE(apartment, nullptr);
        if (apartment) walk(*apartment, "/Apartment");
        return out;
    }

    std::unique_ptr<Engine> engine;
};

// The picture's (u, v) at world point p on the face of `piece` that looks along `towards`.
bool PictureAt(const Piece& piece, Vec3 towards, Vec3 p, float& u, float& v) {
    const Mat4 m = piece.object->transform().localToWorld();
    for (const Face& f : kFaces) {
        const Vec3 n = Normalized(m.MultiplyVector(f.n));
        if (n.x * towards.x + n.y * towards.y + n.z * towards.z < 0.99f) continue;
        const Vec3 corner = m.MultiplyPoint(f.n * 0.5f - f.right * 0.5f - f.up * 0.5f);
        const Vec3 along = m.MultiplyVector(f.right), upward = m.MultiplyVector(f.up);
        const Vec3 d = p - corner;
        const float s = (d.x * along.x + d.y * along.y + d.z * along.z) /
                        (along.x * along.x + along.y * along.y + along.z * along.z);
        const float w = (d.x * upward.x + d.y * upward.y + d.z * upward.z) /
                        (upward.x * upward.x + upward.y * upward.y + upward.z * upward.z);
        u = s * piece.box->tiling.x;
        v = (1 - w) * piece.box->tiling.y;
        return true;
    }
    return false;
}

// How far apart two picture coordinates are, as a share of the pattern's repeat (0..0.5).
float PatternMismatch(float a, float b, float repeat) {
    const float d = std::fmod(std::fabs(a - b), repeat) / repeat;
    return std::min(d, 1 - d);
}

TEST_F(Wallpaper, EveryWallPieceShowsThePaperAtOneSize) {
    const std::vector<Piece> pieces = Pieces();
    ASSERT_GT(pieces.size(), 20u);
    for (const Piece& p : pieces) {
        const Vec3 s = p.object->transform().localScale();
        const float across = std::fabs(s.x) > std::fabs(s.z) ? std::fabs(s.x) : std::fabs(s.z);
        EXPECT_NEAR(across / std::fabs(p.box->tiling.x), kRepeat, 0.002f) << p.path << " across";
        EXPECT_NEAR(std::fabs(s.y) / std::fabs(p.box->tiling.y), kRepeat, 0.002f) << p.path << " up";
    }
}

TEST_F(Wallpaper, TheEntranceWallsPatternRunsOnAcrossTheJoinsAboveTheDoor) {
    // The pieces of the wall behind the exit door, the hallway looking at them along +z.
    std::vector<Piece> wall;
    for (const Piece& p : Pieces())
        if (p.path.rfind("/Apartment/Hallway/", 0) == 0 &&
            std::fabs(p.object->transform().position().z - 13.6f) < 0.01f)
            wall.push_back(p);
    ASSERT_GE(wall.size(), 3u);
    const Vec3 hallwaySide{0, 0, -1};
    const float faceZ = 13.6f - 0.06f;
    int joins = 0;
    for (const Piece& a : wall)
        for (const Piece& b : wall) {
            if (&a == &b) continue;
            // b's low-x edge against a's high-x edge, above the door's trim.
            const Vec3 pa = a.object->transform().position(), sa = a.object->transform().localScale();
            const Vec3 pb = b.object->transform().position(), sb = b.object->transform().localScale();
            const float aHigh = pa.x + std::fabs(sa.x) / 2, bLow = pb.x - std::fabs(sb.x) / 2;
            if (std::fabs(aHigh - bLow) > 0.001f) continue;
            for (float y : {kDoorTop + 0.2f, 2.9f, 3.3f}) {
                if (std::fabs(y - pa.y) > std::fabs(sa.y) / 2 || std::fabs(y - pb.y) > std::fabs(sb.y) / 2) continue;
                float ua = 0, va = 0, ub = 0, vb = 0;
                ASSERT_TRUE(PictureAt(a, hallwaySide, {aHigh, y, faceZ}, ua, va)) << a.path;
                ASSERT_TRUE(PictureAt(b, hallwaySide, {bLow, y, faceZ}, ub, vb)) << b.path;
                EXPECT_LT(PatternMismatch(ua, ub, kPatternAcross), 0.01f)
                    << a.path << " | " << b.path << " at y " << y << ": u " << ua << " vs " << ub;
                EXPECT_LT(PatternMismatch(va, vb, kPatternUp), 0.01f)
                    << a.path << " | " << b.path << " at y " << y << ": v " << va << " vs " << vb;
                ++joins;
            }
        }
    EXPECT_GE(joins, 4) << "expected two joins above the door, each measured at two heights";
}

}  // namespace
