#pragma once
// Builders for gimmick tests: dials, judges with their registry entry, and a way to measure
// how long a success routine keeps input locked.
#include <functional>
#include <string>

#include "../core/GameTestSupport.h"
#include "core/GimmickClearManager.h"
#include "gimmicks/ChangeObjectJugde.h"
#include "gimmicks/DoorsOpenJugde.h"
#include "gimmicks/GimmickClearJudge.h"
#include "gimmicks/OpenJudge.h"
#include "gimmicks/TapItemUse.h"
#include "tap/TapObjectChange.h"

namespace gametest {

class GimmickTest : public GameTest {
protected:
    void SetUp() override { AddGameBasics("LivingRoom0"); }

    // A dial of n faces showing face 0, tappable at LivingRoom0.
    TapObjectChange* AddDial(const std::string& name, int n = 3) {
        GameObject* o = engine->CreateObject(name);
        o->AddComponent<BoxCollider>();
        auto* d = o->AddComponent<TapObjectChange>();
        d->EnableCameraPositionName = "LivingRoom0";
        for (int i = 0; i < n; ++i) {
            GameObject* f = engine->CreateObject("Face" + std::to_string(i), o);
            f->SetActive(i == 0);
            d->Objects.push_back(f);
        }
        return d;
    }
    // The registry entry on o; gimmickObject is o itself.
    GimmickClearManager* AddEntry(GameObject* o, GimmickName::Type name, GimmickKind kind) {
        auto* g = o->AddComponent<GimmickClearManager>();
        g->gimmickName = name;
        g->gimmickType = kind;
        g->gimmickObject = o;
        return g;
    }
    template <typename T>
    T* AddJudge(const std::string& name, GimmickName::Type gimmick, GimmickKind kind, bool withEntry = true) {
        GameObject* o = engine->CreateObject(name);
        T* j = o->template AddComponent<T>();
        j->se = o->AddComponent<AudioSource>();
        if (withEntry) AddEntry(o, gimmick, kind);
        return j;
    }
    GameObject* AddObject(const std::string& name, bool active) {
        GameObject* o = engine->CreateObject(name);
        o->SetActive(active);
        return o;
    }
    DoorManager* AddDoor(const std::string& name, bool open = false) {
        auto* d = engine->CreateObject(name)->AddComponent<DoorManager>();
        d->doorOpen = open;
        return d;
    }
    // Runs frames until the input lock is released; the game time it stayed set, or -1 when
    // it was never set or is still set after 10 s.
    double LockedFor() {
        if (!lock->GetIsControlStop()) return -1;
        const double start = Time::time();
        while (lock->GetIsControlStop() && Time::time() - start < 10) Frame();
        return lock->GetIsControlStop() ? -1 : Time::time() - start;
    }
    // Continues a saved game: the keys are written before the first frame.
    void SaveCleared(GimmickName::Type g) {
        prefs().SetInt("IsContinue", 1);
        prefs().SetInt(std::string(EnumName(g)), 1);
    }
    std::string Buttons() {
        std::string s;
        if (Active("/Left")) s += "L";
        if (Active("/Right")) s += "R";
        if (Active("/Back")) s += "B";
        return s;
    }
};

// One frame at 60 per second: the resolution of a routine's stage boundaries.
constexpr double kFrameSlack = 1.0 / 60 + 1e-6;

}  // namespace gametest
