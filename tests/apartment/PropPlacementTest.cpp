// Props of the shipped Game scene that tell the player something by where they sit, measured in
// world space: a thing that a hint says lies under a piece of furniture must be under it and
// still show from the room, a worn ring must sit on its finger, the empty place of a row clue
// must leave a gap as wide as the things in the row, and no pickup may lie buried in a solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedGame.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/GameObject.h"
#include "tap/TapItemGet.h"

namespace {

// An axis-aligned box round the unit cube an object draws (its transform's scale, turned).
struct Aabb {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
};

Aabb WorldBox(const GameObject& o) {
    const Mat4 m = o.transform().localToWorld();
    Aabb b;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p = m.MultiplyPoint({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    return b;
}

// Length of [lo, hi] that lies inside [a, b].
float OverlapLength(float lo, float hi, float a, float b) { return std::max(0.0f, std::min(hi, b) - std::max(lo, a)); }

class PropPlacement : public ::testing::Test {
protected:
    void SetUp() override { LoadShippedGame(engine); }

    // The drawn box of the object at `path`; fails the test when there is none.
    Aabb Box(const std::string& path) {
        const GameObject* o = engine->Find(path);
        EXPECT_NE(o, nullptr) << path << " is not in the scene";
        return o ? WorldBox(*o) : Aabb{};
    }

    std::unique_ptr<Engine> engine;
};

const std::string kLiving = "/Apartment/LivingRoom";

// Each pickup that lies under something: the share of its length under the piece's footprint
// and below its underside, and the share that sticks out into the room where it can be seen.
TEST_F(PropPlacement, HiddenPickupsLieUnderTheirFurnitureWithAnEndShowing) {
    struct Case {
        std::string thing, over;  // the pickup's drawn part, the piece it lies under
        float minUnder, minOut;   // fractions of the pickup's extent along the room's depth
    };
    const Case cases[] = {
        {kLiving + "/Sofa/IronPipe/Pipe", kLiving + "/Sofa/Seat", 0.4f, 0.1f},
    };
    for (const Case& c : cases) {
        const Aabb t = Box(c.thing), f = Box(c.over);
        const float depth = t.hi.z - t.lo.z, width = t.hi.x - t.lo.x;
        ASSERT_GT(depth, 0) << c.thing;
        EXPECT_LT(t.hi.y, f.lo.y) << c.thing << " does not fit under " << c.over;
        const float under = OverlapLength(t.lo.z, t.hi.z, f.lo.z, f.hi.z) / depth;
        const float across = OverlapLength(t.lo.x, t.hi.x, f.lo.x, f.hi.x) / width;
        EXPECT_GE(under, c.minUnder) << c.thing << ": too little of it under " << c.over;
        EXPECT_GE(across, 0.99f) << c.thing << " reaches past the side of " << c.over;
        EXPECT_GE(1 - under, c.minOut) << c.thing << ": nothing of it shows from under " << c.over;
    }
}

TEST_F(PropPlacement, TheWornRingSitsRoundTheRingFinger) {
    const Aabb ring = Box(kLiving + "/Bookshelf/Hand/UseRing/Ring/Band");
    const Aabb finger = Box(kLiving + "/Bookshelf/Hand/Finger2");
    const Vec3 mid{(ring.lo.x + ring.hi.x) / 2, (ring.lo.y + ring.hi.y) / 2, (ring.lo.z + ring.hi.z) / 2};
    // Its middle is on the finger's axis and its band wider than the finger, on its lower half.
    EXPECT_NEAR(mid.x, (finger.lo.x + finger.hi.x) / 2, 0.003f);
    EXPECT_GT(mid.y, finger.lo.y);
    EXPECT_LT(mid.y, (finger.lo.y + finger.hi.y) / 2);
    EXPECT_GT(ring.hi.z - ring.lo.z, finger.hi.z - finger.lo.z);
    for (const char* other : {"Finger1", "Finger3"}) {
        const Aabb o = Box(kLiving + "/Bookshelf/Hand/" + other);
        EXPECT_FALSE(mid.z > o.lo.z && mid.z < o.hi.z) << "the ring is on " << other;
    }
}

// The books clue: five places in a row, one empty. Seen along +x the row runs towards -z.
TEST_F(PropPlacement, TheEmptyBookPlaceIsAGapAtLeastABookWide) {
    const GameObject* shelf = engine->Find(kLiving + "/Bookshelf");
    ASSERT_NE(shelf, nullptr);
    std::vector<Aabb> books;
    for (const auto& k : shelf->children()) {
        const std::string& n = k->name();
        if (n.rfind("Book", 0) == 0 && n.size() > 5 && std::isdigit(static_cast<unsigned char>(n[4])) && n[5] == '_')
            books.push_back(WorldBox(*k));
    }
    ASSERT_EQ(books.size(), 4u) << "four books and one empty place";
    std::sort(books.begin(), books.end(), [](const Aabb& a, const Aabb& b) { return a.lo.z > b.lo.z; });
    float widest = 0, thickest = 0, narrowest = 1e30f;
    for (size_t i = 0; i < books.size(); ++i) {
        thickest = std::max(thickest, books[i].hi.z - books[i].lo.z);
        if (i == 0) continue;
        const float gap = books[i - 1].lo.z - books[i].hi.z;
        widest = std::max(widest, gap);
        narrowest = std::min(narrowest, gap);
    }
    EXPECT_GE(widest, thickest) << "the empty place is narrower than a book";
    // And the other books stand close, so that only one gap reads as a missing book.
    EXPECT_LT(narrowest, thickest / 2);
}

bool Within(const GameObject& o, const GameObject* root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == root) return true;
    return false;
}

// Dressing added round a pickup (a cabinet's back panel, a fridge's shelf, a crate's boards)
// must not swallow it: the middle of every pickup's tap box lies outside every static drawn
// box-shaped solid. Static solids never move or go away, so a pickup inside one is never seen;
// a closed lid that opens is no static. (Round solids are left out: their cube is larger than
// they are.)
TEST_F(PropPlacement, NoPickupLiesBuriedInASolid) {
    std::vector<const GameObject*> pickups, solids;
    engine->ForEachObject([&](GameObject& o) {
        if (o.GetComponent<TapItemGet>() && o.GetComponent<BoxCollider>()) pickups.push_back(&o);
        const auto* r = o.GetComponent<BoxRenderer>();
        if (r && o.isStatic && (r->shape == BoxShape::Box || r->shape == BoxShape::Rounded)) solids.push_back(&o);
    });
    ASSERT_GE(pickups.size(), 10u);
    for (const GameObject* p : pickups) {
        const Vec3 mid = p->GetComponent<BoxCollider>()->WorldCenter();
        for (const GameObject* s : solids) {
            if (Within(*s, p)) continue;
            const Vec3 q = s->transform().localToWorld().Inverse().MultiplyPoint(mid);
            const float inside = 0.5f - 1e-3f;
            EXPECT_FALSE(std::abs(q.x) < inside && std::abs(q.y) < inside && std::abs(q.z) < inside)
                << p->Path() << " lies inside " << s->Path();
        }
    }
}

}  // namespace
