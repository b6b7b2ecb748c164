/*
 * Each frame the pointer is over a piece, the handler tests the distance first and the mouse
 * second, then starts opening or closing according to the flag open. The started routine logs,
 * plays its clip if an animator is set, and flips open before it waits. Texts, clips and distance
 * come from the kToggles row that the piece's constructor binds to spec_, and RegisterAll takes
 * the scene-file names from the same rows.
 */
#include "furniture/FurnitureToggle.h"

#include "furniture/FurnitureReach.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace {

// Field names, clip names and log lines are the scene files' and the logs' own spellings.
enum Piece { kTableFlipL, kTableFlipR, kCloset, kOven, kBRGlassDoor, kWindow, kDrawer };
// Rows are looked up by Piece value, so their order has to follow the enum: kDrawer is 6 and must
// find Drawer_Pull_Zopp at index 6. Pieces keep references to these rows, so the array has to
// outlive them.
const FurnitureToggleSpec kToggles[] = {
    {"TableFlipL", "FlipL", "Lup", "Ldown", "you are opening the door", "you are closing the door", 15.0f},
    {"TableFlipR", "FlipR", "Rup", "Rdown", "you are opening the door", "you are closing the door", 15.0f},
    {"ClosetopencloseDoor", "Closetopenandclose", "ClosetOpening", "ClosetClosing", "you are opening the door",
     "you are closing the door", 15.0f},
    {"OvenFlip", "openandcloseoven", "OpenOven", "ClosingOven", "you are opening the Window",
     "you are closing the Window", 15.0f},
    {"BRGlassDoor", "openandclose", "BRGlassDoorOpen", "BRGlassDoorClose", "you are opening", "you are closing", 15.0f},
    {"opencloseWindowApt", "openandclosewindow", "Openingwindow", "Closingwindow", "you are opening the Window",
     "you are closing the Window", 15.0f},
    {"Drawer_Pull_Zopp", "pull", "openpullopp", "closepushopp", "you are opening the door", "you are closing the door",
     10.0f, "object name"},
};

// T sets the class and piece selects the row; nothing checks that the two agree, so each call must
// pair them correctly.
template <typename T>
void RegisterPiece(ComponentRegistry& r, Piece piece) {
    const FurnitureToggleSpec& s = kToggles[piece];
    r.Register<T>(s.className)
        .Field(s.animatorField, &FurnitureToggle::animator)
        .Field("open", &FurnitureToggle::open)
        .Field("Player", &FurnitureToggle::Player);
}

}  // namespace

TableFlipL::TableFlipL() : FurnitureToggle(kToggles[kTableFlipL]) {}
TableFlipR::TableFlipR() : FurnitureToggle(kToggles[kTableFlipR]) {}
ClosetopencloseDoor::ClosetopencloseDoor() : FurnitureToggle(kToggles[kCloset]) {}
OvenFlip::OvenFlip() : FurnitureToggle(kToggles[kOven]) {}
BRGlassDoor::BRGlassDoor() : FurnitureToggle(kToggles[kBRGlassDoor]) {}
opencloseWindowApt::opencloseWindowApt() : FurnitureToggle(kToggles[kWindow]) {}
Drawer_Pull_Zopp::Drawer_Pull_Zopp() : FurnitureToggle(kToggles[kDrawer]) {}

void FurnitureToggle::RegisterAll(ComponentRegistry& r) {
    RegisterPiece<TableFlipL>(r, kTableFlipL);
    RegisterPiece<TableFlipR>(r, kTableFlipR);
    RegisterPiece<ClosetopencloseDoor>(r, kCloset);
    RegisterPiece<OvenFlip>(r, kOven);
    RegisterPiece<BRGlassDoor>(r, kBRGlassDoor);
    RegisterPiece<opencloseWindowApt>(r, kWindow);
    RegisterPiece<Drawer_Pull_Zopp>(r, kDrawer);
}

void FurnitureToggle::Start() { open = false; }

void FurnitureToggle::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), spec_.reach)) return;
    // Stands ahead of the click test so that it runs on hover alone; rows without a hoverLog hold
    // null and skip it.
    if (spec_.hoverLog) Log::Info(spec_.hoverLog);
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine FurnitureToggle::opening() {
    Log::Info(spec_.openLog);
    if (Animator* a = animator.get()) a->Play(spec_.openClip);
    // Flipped before the wait, so a click within the half second already picks closing.
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine FurnitureToggle::closing() {
    Log::Info(spec_.closeLog);
    if (Animator* a = animator.get()) a->Play(spec_.closeClip);
    open = false;
    co_await WaitSeconds{0.5f};
}
