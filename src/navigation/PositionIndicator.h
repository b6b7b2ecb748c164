#pragma once
// "Where am I": a small label with the room and the view within it, 「リビング 3/8」 at a room
// heading and 「リビング 3/8（アップ）」 at a close-up (the heading it was entered from). Derived
// from the camera position table: headings are the entries with Left/Right neighbours, numbered
// along Right from the start of their chain (a ring starts at its heading 0); close-ups follow
// Back to their heading.
#include <string>

#include "navigation/CameraPositionTable.h"
#include "platform/objects/Component.h"
#include "platform/ui/Text.h"

// The indicator's text for a position of the table; "" for a name that is not in it, the
// template entry, or a room this game does not name.
std::string PositionLabel(const CameraPositionMap& table, const std::string& positionName);

class PositionIndicator : public Component {
public:
    Ref<Text> label;  // scene-configured

    void Update() override;

private:
    std::string shownFor;
    bool shown = false;
};
