/*
 * Answers one question, given as a kind and an argument, by reading the engine or the game and
 * turning the result into text. The kinds are tried in turn and the matching one returns, so an
 * unknown kind falls through to the empty string at the end. A missing object or a failed lookup
 * also gives an empty string in several kinds, so a caller cannot tell these cases apart by the
 * answer.
 */
#include "app/PageQueries.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "app/GameQueries.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

std::string AnswerPageQuery(Engine& engine, const std::string& kind, const std::string& arg) {
    static const GameQueries game = MakeGameQueries();
    if (kind == "scene") return engine.ActiveSceneName();
    if (kind == "camera") return game.cameraPosition ? game.cameraPosition().value_or("") : "";
    if (kind == "pref") {
        PreferenceStore& p = engine.prefs();
        if (!p.HasKey(arg)) return "absent";
        // INT_MIN goes in as the default, so getting it back is taken to mean that no int is
        // stored, and the value is read as a float.
        const int i = p.GetInt(arg, std::numeric_limits<int>::min());
        if (i != std::numeric_limits<int>::min()) return std::to_string(i);
        std::ostringstream o;
        o << p.GetFloat(arg, NAN);
        return o.str();
    }
    if (kind == "active") {
        GameObject* o = engine.Find(arg);
        return o && o->activeInHierarchy() ? "true" : "false";
    }
    if (kind == "slot") {
        char* end = nullptr;
        const long n = std::strtol(arg.c_str(), &end, 10);
        const int count = game.slotCount ? game.slotCount() : -1;
        // Text after the number is refused, as in "2x". Without a slot count the limit is -1, so
        // slotItem is never called.
        if (end == arg.c_str() || *end || n < 0 || n >= count) return "";
        return game.slotItem(static_cast<int>(n));
    }
    if (kind == "text") {
        GameObject* o = engine.Find(arg);
        auto* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "";
    }
    if (kind == "log") {
        std::string out;
        for (const auto& l : Log::Lines()) out += (out.empty() ? "" : "\n") + l.text;
        return out;
    }
    if (kind == "point") {
        GameObject* o = engine.Find(arg);
        if (!o || !o->activeInHierarchy()) return "";
        std::ostringstream out;
        float l, t, w, h;
        // A widget answers with the centre of its rectangle; otherwise the centre of the box
        // collider is projected.
        if (UiLayout::ScreenRectOf(o, l, t, w, h)) {
            out << l + w * 0.5f << " " << t + h * 0.5f;
            return out.str();
        }
        auto* col = o->GetComponent<BoxCollider>();
        Camera* cam = engine.MainCamera();
        if (!col || !cam) return "";
        auto p = cam->WorldToScreenPoint(col->WorldCenter());
        if (!p || !cam->InViewport(*p)) return "";
        out << p->x << " " << p->y;
        return out.str();
    }
    return "";
}
