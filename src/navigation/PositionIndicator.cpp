/*
 * Works out which room and which view of it the camera shows, and writes that into a label. Update
 * hands the camera manager's table and current name to PositionLabel, which follows Back from a
 * close-up to its heading, walks Left to the start of the heading's chain, then counts along
 * Right. A link counts only when its target is in the table.
 */
#include "navigation/PositionIndicator.h"

#include <algorithm>
#include <set>
#include <vector>

#include "navigation/CameraManager.h"

namespace {

// An absent link and a name the table lacks both give null, so callers need one test. The result
// points into the table.
const CameraPositionInfo* Find(const CameraPositionMap& t, const std::optional<std::string>& name) {
    if (!name) return nullptr;
    auto it = t.find(*name);
    return it == t.end() ? nullptr : &it->second;
}

// A room heading: it has a Left or a Right neighbour in the table.
bool IsHeading(const CameraPositionMap& t, const CameraPositionInfo& e) {
    return e.MoveNames && (Find(t, e.MoveNames->Left) || Find(t, e.MoveNames->Right));
}

// Drops trailing digits, so "BedRoom2" and "BedRoom" both match the code "BedRoom". An unlisted
// code gives "", which PositionLabel turns into an empty label.
std::string RoomName(const std::string& headingName) {
    std::string room = headingName;
    while (!room.empty() && room.back() >= '0' && room.back() <= '9') room.pop_back();
    static const std::pair<const char*, const char*> kRooms[] = {
        {"Hallway", "廊下"},      {"LivingRoom", "リビング"}, {"BedRoom", "寝室"},
        {"ToiletRoom", "トイレ"}, {"BathRoom", "お風呂"},
    };
    for (auto [code, name] : kRooms)
        if (room == code) return name;
    return {};
}

}  // namespace

std::string PositionLabel(const CameraPositionMap& table, const std::string& positionName) {
    std::string heading = positionName;
    const CameraPositionInfo* e = Find(table, heading);
    bool closeUp = false;
    // Close-ups reach their heading in at most three Back steps; a few more cost nothing.
    for (int step = 0; e && !IsHeading(table, *e) && step < 8; ++step) {
        if (!e->MoveNames || !Find(table, e->MoveNames->Back)) return {};
        heading = *e->MoveNames->Back;
        e = Find(table, heading);
        closeUp = true;
    }
    // The step limit can run out before a heading is found, for example when Back links form a
    // loop.
    if (!e || !IsHeading(table, *e)) return {};
    const std::string room = RoomName(heading);
    if (room.empty()) return {};

    // The start of the chain: follow Left to its end; a ring has none, so it starts at the
    // heading looking along +z (the smallest heading angle).
    std::string start = heading;
    std::set<std::string> seen{start};
    bool ring = false;
    for (const CameraPositionInfo* at = e; at->MoveNames && Find(table, at->MoveNames->Left);) {
        const std::string& left = *at->MoveNames->Left;
        // A name seen before closes a ring; without this test the walk would not end.
        if (!seen.insert(left).second) {
            ring = true;
            break;
        }
        start = left;
        at = Find(table, left);
    }
    if (ring)
        start = *std::min_element(seen.begin(), seen.end(), [&](const std::string& a, const std::string& b) {
            // at() finds both names: a name enters seen only after Find has found it.
            return table.at(a).Rotate.y < table.at(b).Rotate.y;
        });
    std::vector<std::string> order{start};
    for (const CameraPositionInfo* at = Find(table, start); at->MoveNames && Find(table, at->MoveNames->Right);) {
        const std::string& right = *at->MoveNames->Right;
        // In a ring this stops the count after one round.
        if (std::find(order.begin(), order.end(), right) != order.end()) break;
        order.push_back(right);
        at = Find(table, right);
    }
    // Right links need not mirror Left links, so the heading may be missing from the order. At
    // index 2 of 8 it reads "3/8".
    const auto it = std::find(order.begin(), order.end(), heading);
    if (it == order.end()) return {};
    std::string text = room + " " + std::to_string(it - order.begin() + 1) + "/" + std::to_string(order.size());
    if (closeUp) text += "（アップ）";
    return text;
}

void PositionIndicator::Update() {
    Text* t = label.get();
    const CameraManager* m = CameraManager::instance.get();
    if (!t || !m || !m->CurrentPositionName) return;
    // The flag marks the first run, when shownFor is still empty without having been shown. The
    // text is rebuilt only when the name changes.
    if (shown && shownFor == *m->CurrentPositionName) return;
    shownFor = *m->CurrentPositionName;
    shown = true;
    t->text = PositionLabel(m->CameraPositionInfoes, shownFor);
}
