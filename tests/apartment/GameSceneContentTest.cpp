// The shipped Game scene, loaded as the game loads it, checked for the faults that make the
// apartment unplayable without any single script noticing: a lock whose answer no dial can show,
// a gimmick with no registry entry or two, a registry entry pointing at an object without the
// component its kind needs, a tap target naming a camera position that does not exist, a piece
// of room dressing that catches taps or is drawn again every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "ShippedGame.h"
#include "core/GameComponents.h"
#include "core/GimmickClearManager.h"
#include "core/GimmickName.h"
#include "gimmicks/ChangeJugdeParent.h"
#include "gimmicks/ChangeObjectJugde.h"
#include "gimmicks/DoorsOpenJugde.h"
#include "gimmicks/GimmickClearJudge.h"
#include "gimmicks/OpenJudge.h"
#include "gimmicks/TapItemUse.h"
#include "navigation/CameraPositionTable.h"
#include "navigation/DoorManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/QuadRenderer.h"
#include "tap/TapCameraMove.h"
#include "tap/TapCollider.h"
#include "tap/TapObjectChange.h"

namespace {

class GameSceneContent : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        ASSERT_NO_FATAL_FAILURE(LoadShippedGame(engine));
        for (const auto& row : CameraPositionRows()) positions.insert(row.name);
    }

    template <typename T>
    std::vector<T*> All() {
        std::vector<T*> out;
        engine->ForEachObject([&](GameObject& o) {
            for (T* c : o.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }

    std::unique_ptr<Engine> engine;
    std::set<std::string> positions;
};

TEST_F(GameSceneContent, EveryDialLockCanShowItsAnswerAndStartsOnItsFirstFace) {
    const auto judges = All<ChangeJugdeParent>();
    ASSERT_FALSE(judges.empty());
    for (ChangeJugdeParent* j : judges) {
        const std::string where = j->gameObject()->Path();
        ASSERT_GE(j->AnserIndexes.size(), j->TapChanges.size()) << where;
        for (std::size_t i = 0; i < j->TapChanges.size(); ++i) {
            TapObjectChange* dial = j->TapChanges[i].get();
            ASSERT_NE(dial, nullptr) << where << " dial " << i;
            const int answer = j->AnserIndexes[i];
            EXPECT_GE(answer, 0) << where << " dial " << i;
            EXPECT_LT(answer, static_cast<int>(dial->Objects.size()))
                << where << " dial " << i << ": the answer is not one of its faces";
            for (std::size_t f = 0; f < dial->Objects.size(); ++f) {
                ASSERT_NE(dial->Objects[f].get(), nullptr) << where << " dial " << i << " face " << f;
                EXPECT_EQ(dial->Objects[f]->activeSelf(), f == 0) << where << " dial " << i << " face " << f;
            }
        }
        // A lock whose dials all start on their answer would open by itself.
        bool solvedAtStart = !j->TapChanges.empty();
        for (std::size_t i = 0; i < j->TapChanges.size(); ++i) solvedAtStart = solvedAtStart && j->AnserIndexes[i] == 0;
        EXPECT_FALSE(solvedAtStart) << where << ": every dial already shows its answer";
        EXPECT_TRUE(positions.count(j->OpenPositionName)) << where << " opens at '" << j->OpenPositionName << "'";
        if (dynamic_cast<OpenJudge*>(j)) {
            EXPECT_NE(j->GetComponent<DoorManager>(), nullptr) << where << ": an OpenJudge opens its own door";
        }
    }
}

TEST_F(GameSceneContent, EveryGimmickHasOneRegistryEntryOnTheComponentOfItsKind) {
    std::map<GimmickName::Type, std::vector<std::string>> seen;
    for (GimmickClearManager* m : All<GimmickClearManager>()) {
        const std::string where = m->gameObject()->Path();
        seen[m->gimmickName].push_back(where);
        GameObject* target = m->gimmickObject.get();
        ASSERT_NE(target, nullptr) << where;
        EXPECT_EQ(target, m->gameObject()) << where << ": the entry sits beside its logic";
        bool ok = false;
        switch (m->gimmickType) {
            case GimmickKind::TapItemUse:
                ok = target->GetComponent<TapItemUse>() != nullptr;
                break;
            case GimmickKind::OpenJudge:
                ok = target->GetComponent<OpenJudge>() != nullptr;
                break;
            case GimmickKind::ChangeObjectJugde:
                ok = target->GetComponent<ChangeObjectJugde>() != nullptr;
                break;
            case GimmickKind::DoorOpenJugde:
                ok = target->GetComponent<DoorsOpenJugde>() != nullptr;
                break;
            case GimmickKind::GimmickClearJudge:
                ok = target->GetComponent<GimmickClearJudge>() != nullptr;
                break;
            case GimmickKind::TapGimmickClear:
                ok = true;
                break;
            default:
                ok = false;
        }
        EXPECT_TRUE(ok) << where << ": no component of its kind on " << target->Path();
    }
    for (int g = 1; g <= 31; ++g) {
        const auto name = static_cast<GimmickName::Type>(g);
        EXPECT_EQ(seen[name].size(), 1u) << EnumName(name);
    }
    EXPECT_TRUE(seen[GimmickName::Type::None].empty());
}

TEST_F(GameSceneContent, EveryTapTargetNamesRealCameraPositions) {
    for (TapCollider* t : All<TapCollider>()) {
        const std::string where = t->gameObject()->Path();
        EXPECT_TRUE(positions.count(t->EnableCameraPositionName))
            << where << " is tappable at '" << t->EnableCameraPositionName << "'";
        if (auto* move = dynamic_cast<TapCameraMove*>(t)) {
            EXPECT_TRUE(positions.count(move->MovePositionName))
                << where << " leads to '" << move->MovePositionName << "'";
        }
        if (auto* use = dynamic_cast<TapItemUse*>(t)) {
            EXPECT_TRUE(positions.count(use->MovePositionName))
                << where << " moves to '" << use->MovePositionName << "'";
        }
    }
    for (GimmickClearJudge* j : All<GimmickClearJudge>())
        EXPECT_TRUE(positions.count(j->MovePositionName)) << j->gameObject()->Path();
}

// The bathroom's showcase before its lock opens: a dim glass case whose shelf and glass can be
// made out (not a black hole), drawn unlit so the room light never makes it glow, and with
// nothing of the lit case or its hint card showing yet.
TEST_F(GameSceneContent, TheShowcaseIsADimGlassCaseUntilItsLockOpens) {
    const std::string showcase = "/Apartment/BathRoom/Showcase";
    GameObject* dark = engine->Find(showcase + "/Dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(dark->activeSelf());
    int parts = 0;
    float brightest = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        auto check = [&](const Color& c, bool unlit) {
            ++parts;
            const float m = std::max({c.r, c.g, c.b});
            brightest = std::max(brightest, m);
            EXPECT_TRUE(unlit) << o.Path() << " is lit by the room";
            EXPECT_LT(m, 0.4f) << o.Path() << " glows before the case is lit";
        };
        for (BoxRenderer* b : o.GetComponents<BoxRenderer>()) check(b->color, b->unlit);
        for (QuadRenderer* q : o.GetComponents<QuadRenderer>()) check(q->color, q->unlit);
        for (const auto& c : o.children()) visit(*c);
    };
    visit(*dark);
    EXPECT_GE(parts, 3) << "a case with its shelf and glass";
    EXPECT_GT(brightest, 0.2f) << "nothing in the dark case can be made out";
    for (const char* hidden : {"/Lit", "/HintCard3"}) {
        GameObject* o = engine->Find(showcase + hidden);
        ASSERT_NE(o, nullptr) << hidden;
        EXPECT_FALSE(o->activeSelf()) << hidden << " shows before the lock opens";
    }
}

// What dresses a room (the `Decoration` and `Dressing` groups: lamps, rugs, pictures without a
// title, tiles) is there to be looked at: a collider on it would take the taps meant for the
// furniture behind it, and anything not static would be drawn one by one every frame.
TEST_F(GameSceneContent, RoomDressingCatchesNoTapAndIsBakedStatic) {
    int pieces = 0;
    std::set<std::string> rooms;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (!o.GetComponents<BoxRenderer>().empty() || !o.GetComponents<QuadRenderer>().empty()) {
            ++pieces;
            EXPECT_TRUE(o.isStatic) << o.Path() << " is dressing but not static";
        }
        EXPECT_TRUE(o.GetComponents<BoxCollider>().empty()) << o.Path() << " is dressing and catches taps";
        for (const auto& c : o.children()) visit(*c);
    };
    engine->ForEachObject([&](GameObject& o) {
        if ((o.name() == "Decoration" || o.name() == "Dressing") && o.parent() && o.parent()->parent()) {
            rooms.insert(o.parent()->name());
            visit(o);
        }
    });
    EXPECT_GE(rooms.size(), 5u) << "every room is dressed";
    EXPECT_GT(pieces, 100);
}

}  // namespace
