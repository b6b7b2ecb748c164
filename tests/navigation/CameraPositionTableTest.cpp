// The camera position table: size and order, links that lead somewhere, rings that wrap, chain
// ends without links, close-ups with only Back that reach a room heading within three steps,
// and poses that look where the names say.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "navigation/CameraPositionTable.h"
#include "navigation/PositionIndicator.h"
#include "platform/objects/Math.h"

namespace {

// True for a room's full name followed by exactly one digit: "LivingRoom0" has 10 + 1 characters
// and passes, while a close-up such as "LR7CGimmick" matches no prefix. An empty name fails the
// prefix test, so back() is not reached.
bool IsRoomHeading(const std::string& n) {
    for (const char* room : {"Hallway", "LivingRoom", "BedRoom", "ToiletRoom", "BathRoom"})
        if (n.rfind(room, 0) == 0 && n.size() == std::string(room).size() + 1 && std::isdigit(n.back())) return true;
    return false;
}

// The table is built anew for each test. Links() dereferences MoveNames without a check, so it is
// meant for names that are in the table.
class TableTest : public ::testing::Test {
protected:
    CameraPositionMap table = BuildCameraPositionTable();
    const MoveNames& Links(const std::string& n) { return *table.at(n).MoveNames; }
};

TEST_F(TableTest, HoldsTheTemplateFirstThenTwentySevenHeadingsAndSeventySixCloseUps) {
    const auto& rows = CameraPositionRows();
    // 104 is the template plus 27 headings plus 76 close-ups. The assertion stops the test before
    // front() and the indexing below would read a table of the wrong size.
    ASSERT_EQ(rows.size(), 104u);
    // The rows are a plain list, while the map holds a name once: one repeated name would leave
    // 104 rows but only 103 entries.
    EXPECT_EQ(table.size(), 104u) << "a name is given twice";
    EXPECT_STREQ(rows.front().name, "テンプレート");
    int headings = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) headings += IsRoomHeading(rows[i].name);
    // Five for the hallway, eight each for the living room and bedroom, three each for the toilet
    // and bathroom.
    EXPECT_EQ(headings, 27);
    // Headings come before the close-ups.
    for (std::size_t i = 1; i <= 27; ++i) EXPECT_TRUE(IsRoomHeading(rows[i].name)) << rows[i].name;
}

TEST_F(TableTest, TemplateLinksAreEmptyStringsNotAbsent) {
    const MoveNames& t = Links("テンプレート");
    // Presence is asserted first because dereferencing an empty optional is undefined.
    ASSERT_TRUE(t.Left && t.Right && t.Back);
    EXPECT_EQ(*t.Left, "");
    EXPECT_EQ(*t.Right, "");
    EXPECT_EQ(*t.Back, "");
    EXPECT_EQ(table.at("テンプレート").Position, (Vec3{0, 2, 0}));
}

TEST_F(TableTest, EveryLinkNamesAnEntryAndNoneLeadsToTheTemplate) {
    for (const auto& [name, info] : table) {
        // The template's links are empty strings, which name no entry, so it would fail the check
        // below.
        if (name == "テンプレート") continue;
        // The loop runs over pointers to the optionals: *link tests whether a link is there,
        // **link is its name.
        for (const auto* link : {&info.MoveNames->Left, &info.MoveNames->Right, &info.MoveNames->Back})
            if (*link) {
                EXPECT_TRUE(table.count(**link)) << name << " -> " << **link;
                EXPECT_NE(**link, "テンプレート");
            }
    }
}

TEST_F(TableTest, RingsWrapAndChainEndsHaveNoLink) {
    struct Case {
        const char* from;
        const char* left;  // nullptr: absent
        const char* right;
    };
    // The living room and bedroom are rings, so 7 leads right to 0. The other rooms are chains
    // with an absent link at each end; the hallway's runs 4, 5, 6, 7, 0, which is why Hallway0 is
    // its right end.
    const Case cases[] = {
        {"LivingRoom7", "LivingRoom6", "LivingRoom0"},
        {"LivingRoom0", "LivingRoom7", "LivingRoom1"},
        {"BedRoom7", "BedRoom6", "BedRoom0"},
        {"BedRoom0", "BedRoom7", "BedRoom1"},
        {"Hallway4", nullptr, "Hallway5"},
        {"Hallway0", "Hallway7", nullptr},
        {"ToiletRoom0", nullptr, "ToiletRoom1"},
        {"ToiletRoom2", "ToiletRoom1", nullptr},
        {"BathRoom0", nullptr, "BathRoom1"},
        {"BathRoom2", "BathRoom1", nullptr},
    };
    for (const Case& c : cases) {
        const MoveNames& m = Links(c.from);
        EXPECT_EQ(m.Left.has_value(), c.left != nullptr) << c.from;
        EXPECT_EQ(m.Right.has_value(), c.right != nullptr) << c.from;
        // A wrong has_value() above only records a failure and the test goes on, so both sides are
        // checked again before the optional is dereferenced.
        if (c.left && m.Left) {
            EXPECT_EQ(*m.Left, c.left) << c.from;
        }
        if (c.right && m.Right) {
            EXPECT_EQ(*m.Right, c.right) << c.from;
        }
    }
}

TEST_F(TableTest, HeadingsTurnFortyFiveDegreesPerStep) {
    for (const auto& [name, info] : table) {
        if (!IsRoomHeading(name)) continue;
        EXPECT_EQ(info.Rotate.x, 10.0f) << name;
        if (info.MoveNames->Right) {
            // Adding 360 before the modulo keeps the wrap positive: from 315 to 0 gives -315 + 360
            // = 45, and from 0 to 45 gives 405, which also reduces to 45. Multiples of 45 are
            // exact in a float, so plain equality holds.
            const float d = std::fmod(table.at(*info.MoveNames->Right).Rotate.y - info.Rotate.y + 360.0f, 360.0f);
            EXPECT_EQ(d, 45.0f) << name;
        }
    }
}

TEST_F(TableTest, BackLinksOutOfRooms) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hallway0", "LivingRoom1"}, {"LivingRoom2", "BedRoom2"}, {"BedRoom6", "LivingRoom6"},
        {"ToiletRoom0", "Hallway5"}, {"ToiletRoom2", "Hallway5"}, {"BathRoom1", "ToiletRoom0"},
    };
    for (auto [from, to] : cases) {
        ASSERT_TRUE(Links(from).Back) << from;
        EXPECT_EQ(*Links(from).Back, to);
    }
    // Back belongs to single headings, not to a whole room: LivingRoom2 has it, LivingRoom0 does
    // not.
    EXPECT_FALSE(Links("LivingRoom0").Back);
}

TEST_F(TableTest, CloseUpsHaveOnlyBackAndReachARoomHeadingWithinThreeSteps) {
    int closeUps = 0;
    for (const auto& [name, info] : table) {
        if (name == "テンプレート" || IsRoomHeading(name)) continue;
        ++closeUps;
        EXPECT_FALSE(info.MoveNames->Left) << name;
        EXPECT_FALSE(info.MoveNames->Right) << name;
        std::string at = name;
        int steps = 0;
        // The cap of four steps ends the walk if Back links form a loop; such a close-up then
        // fails both checks below. F1BUIDrain, for one, passes through F1BathUnitInside before it
        // reaches a heading.
        while (!IsRoomHeading(at) && steps < 4) {
            ASSERT_TRUE(table.at(at).MoveNames->Back) << at;
            at = *table.at(at).MoveNames->Back;
            ++steps;
        }
        EXPECT_TRUE(IsRoomHeading(at)) << name;
        EXPECT_LE(steps, 3) << name;
    }
    EXPECT_EQ(closeUps, 76);
}

TEST_F(TableTest, LookupIsExact) {
    EXPECT_TRUE(table.count("LivingRoom0"));
    EXPECT_FALSE(table.count("livingroom0"));
    EXPECT_FALSE(table.count("LivingRoom0 "));
}

TEST_F(TableTest, SampledPosesAreAsAuthored) {
    const auto& f = table.at("F1BUIDrain");
    EXPECT_EQ(f.Position, (Vec3{-17.51f, 0.65f, 12.56f}));
    EXPECT_EQ(f.Rotate, (Vec3{45, 315, 0}));
    EXPECT_EQ(*f.MoveNames->Back, "F1BathUnitInside");
    // A negative pitch looks up: at -15 the view's y is sin 15, about 0.26.
    EXPECT_EQ(table.at("LR7WineBottles").Rotate, (Vec3{-15, 270, 0}));
    EXPECT_EQ(table.at("LR5DDrawerGimmick").Position, (Vec3{-6.85f, 0.9f, -7.105f}));
}

// With roll 0, pitch p and heading h the view runs along (sin h cos p, -sin p, cos h cos p).
TEST_F(TableTest, EveryPoseLooksAlongTheDirectionItsAnglesGive) {
    for (const auto& [name, info] : table) {
        const float p = info.Rotate.x * kDegToRad, h = info.Rotate.y * kDegToRad;
        // Pins the order of the turns, pitch first and then heading. F1BUIDrain, with pitch 45 and
        // heading 315, must give (-0.5, -0.707, 0.5); the opposite order would give (-0.707, -0.5,
        // 0.5).
        const Vec3 expected{std::sin(h) * std::cos(p), -std::sin(p), std::cos(h) * std::cos(p)};
        const Vec3 forward = Quat::Euler(info.Rotate) * Vec3{0, 0, 1};
        EXPECT_NEAR(forward.x, expected.x, 1e-5) << name;
        EXPECT_NEAR(forward.y, expected.y, 1e-5) << name;
        EXPECT_NEAR(forward.z, expected.z, 1e-5) << name;
    }
    // From LivingRoom2 (heading 90) the camera looks towards the books, at larger x.
    const auto& lr2 = table.at("LivingRoom2");
    const Vec3 toBooks = table.at("LR2Books").Position - lr2.Position;
    // A positive dot product only says that the books lie in the half-space in front of the
    // camera, not that they are centred.
    EXPECT_GT(Dot(Quat::Euler(lr2.Rotate) * Vec3{0, 0, 1}, toBooks), 0);
}

}  // namespace

namespace {

// "Where am I": room and view number along Right, close-ups under the heading they are entered
// from; every position of the table gets a text, except the template.
TEST(PositionLabelTest, NamesTheRoomAndTheView) {
    const CameraPositionMap table = BuildCameraPositionTable();
    // The number is the one-based place along Right, not the digit in the name: Hallway4 starts
    // its chain and is 1/5, Hallway0 ends it and is 5/5. A close-up takes the label of the heading
    // its Back links reach, so F1BUIDrain counts under BathRoom1 as 2/3. An unknown name gives an
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"Hallway4", "廊下 1/5"},
        {"Hallway0", "廊下 5/5"},
        {"LivingRoom0", "リビング 1/8"},
        {"LivingRoom7", "リビング 8/8"},
        {"BedRoom3", "寝室 4/8"},
        {"ToiletRoom0", "トイレ 1/3"},
        {"BathRoom2", "お風呂 3/3"},
        {"WBHintCard", "廊下 4/5（アップ）"},
        {"LR7CGimmick", "リビング 8/8（アップ）"},
        {"BR7BUHintCard", "寝室 8/8（アップ）"},
        {"FinalDoorGimmick", "廊下 5/5（アップ）"},
        {"F1BUIDrain", "お風呂 2/3（アップ）"},
        {"テンプレート", ""},
        {"livingroom0", ""},
    };
    for (auto [name, text] : cases) EXPECT_EQ(PositionLabel(table, name), text) << name;
    // The cases above are samples; this pass catches a position for which no room or view number
    // can be found.
    for (const CameraPositionRow& row : CameraPositionRows()) {
        if (std::string(row.name) == "テンプレート") continue;
        EXPECT_NE(PositionLabel(table, row.name), "") << row.name;
    }
}

}  // namespace
