/*
 * Keeps the camera positions as constant rows and turns them into a map keyed by name. Links
 * between positions are names, not pointers, so a row may refer to one further down, and a link is
 * resolved only when a move looks it up in the map. BuildCameraPositionTable copies each row into
 * a CameraPositionInfo, with Link turning a null pointer into an absent link. CameraPositionRows
 * gives the same rows unprocessed, and the map built here is what CameraManager stores in its
 * constructor.
 */
#include "navigation/CameraPositionTable.h"

#include "platform/base/Log.h"

namespace {

// Typed as a character pointer so that it can stand in any link column and go straight into Link.
// The columns are filled by position in the order Left, Right, Back, and all three have the same
// type, so swapped links still compile. Hallway4, for example, has kNo, "Hallway5", kNo: it can
// only turn right.
constexpr const char* kNo = nullptr;  // absent link

// name, position (x, y, z), rotate (pitch, heading, roll), Left, Right, Back: from
// navigation/camera_positions.json
// clang-format off
const std::vector<CameraPositionRow> kRows = {
    // clang-format off
    // BEGIN generated: camera rows
    {"テンプレート",                {0.0f, 2.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, "", "", ""},
    // Room headings: one standing point per room, pitch 10, Left -45 and Right +45 degrees.
    {"Hallway0",              {0.0f, 2.0f, 9.0f}, {10.0f, 0.0f, 0.0f}, "Hallway7", kNo, "LivingRoom1"},
    {"Hallway4",              {0.0f, 2.0f, 9.0f}, {10.0f, 180.0f, 0.0f}, kNo, "Hallway5", kNo},
    {"Hallway5",              {0.0f, 2.0f, 9.0f}, {10.0f, 225.0f, 0.0f}, "Hallway4", "Hallway6", kNo},
    {"Hallway6",              {0.0f, 2.0f, 9.0f}, {10.0f, 270.0f, 0.0f}, "Hallway5", "Hallway7", kNo},
    {"Hallway7",              {0.0f, 2.0f, 9.0f}, {10.0f, 315.0f, 0.0f}, "Hallway6", "Hallway0", kNo},
    {"LivingRoom0",           {-4.0f, 2.0f, -2.5f}, {10.0f, 0.0f, 0.0f}, "LivingRoom7", "LivingRoom1", kNo},
    {"LivingRoom1",           {-4.4f, 2.0f, -2.2f}, {10.0f, 45.0f, 0.0f}, "LivingRoom0", "LivingRoom2", kNo},
    {"LivingRoom2",           {-4.0f, 2.0f, -2.5f}, {10.0f, 90.0f, 0.0f}, "LivingRoom1", "LivingRoom3", "BedRoom2"},
    {"LivingRoom3",           {-4.0f, 2.0f, -2.5f}, {10.0f, 135.0f, 0.0f}, "LivingRoom2", "LivingRoom4", kNo},
    {"LivingRoom4",           {-4.0f, 2.0f, -2.5f}, {10.0f, 180.0f, 0.0f}, "LivingRoom3", "LivingRoom5", kNo},
    {"LivingRoom5",           {-4.0f, 2.0f, -2.5f}, {10.0f, 225.0f, 0.0f}, "LivingRoom4", "LivingRoom6", kNo},
    {"LivingRoom6",           {-4.0f, 2.0f, -2.5f}, {10.0f, 270.0f, 0.0f}, "LivingRoom5", "LivingRoom7", kNo},
    {"LivingRoom7",           {-4.0f, 2.0f, -2.5f}, {10.0f, 315.0f, 0.0f}, "LivingRoom6", "LivingRoom0", kNo},
    {"BedRoom0",              {-13.5f, 2.0f, -2.5f}, {10.0f, 0.0f, 0.0f}, "BedRoom7", "BedRoom1", kNo},
    {"BedRoom1",              {-13.5f, 2.0f, -2.5f}, {10.0f, 45.0f, 0.0f}, "BedRoom0", "BedRoom2", kNo},
    {"BedRoom2",              {-13.5f, 2.0f, -2.5f}, {10.0f, 90.0f, 0.0f}, "BedRoom1", "BedRoom3", kNo},
    {"BedRoom3",              {-13.5f, 2.0f, -2.5f}, {10.0f, 135.0f, 0.0f}, "BedRoom2", "BedRoom4", kNo},
    {"BedRoom4",              {-13.5f, 2.0f, -2.5f}, {10.0f, 180.0f, 0.0f}, "BedRoom3", "BedRoom5", kNo},
    {"BedRoom5",              {-13.5f, 2.0f, -2.5f}, {10.0f, 225.0f, 0.0f}, "BedRoom4", "BedRoom6", kNo},
    {"BedRoom6",              {-13.5f, 2.0f, -2.5f}, {10.0f, 270.0f, 0.0f}, "BedRoom5", "BedRoom7", "LivingRoom6"},
    {"BedRoom7",              {-13.5f, 2.0f, -2.5f}, {10.0f, 315.0f, 0.0f}, "BedRoom6", "BedRoom0", kNo},
    {"ToiletRoom0",           {-5.0f, 1.6f, 5.0f}, {10.0f, 270.0f, 0.0f}, kNo, "ToiletRoom1", "Hallway5"},
    {"ToiletRoom1",           {-5.0f, 1.6f, 5.0f}, {10.0f, 315.0f, 0.0f}, "ToiletRoom0", "ToiletRoom2", "Hallway5"},
    {"ToiletRoom2",           {-5.0f, 1.6f, 5.0f}, {10.0f, 0.0f, 0.0f}, "ToiletRoom1", kNo, "Hallway5"},
    {"BathRoom0",             {-13.0f, 2.0f, 5.0f}, {10.0f, 270.0f, 0.0f}, kNo, "BathRoom1", "ToiletRoom0"},
    {"BathRoom1",             {-13.0f, 2.0f, 5.0f}, {10.0f, 315.0f, 0.0f}, "BathRoom0", "BathRoom2", "ToiletRoom0"},
    {"BathRoom2",             {-13.0f, 2.0f, 5.0f}, {10.0f, 0.0f, 0.0f}, "BathRoom1", kNo, "ToiletRoom0"},
    // Close-ups: Back leads to the position they are entered from.
    {"FinalDoorKnob",         {0.1f, 2.0f, 12.0f}, {25.0f, 15.0f, 0.0f}, kNo, kNo, "Hallway0"},
    {"FinalDoorGimmick",      {0.61f, 1.28f, 13.3f}, {40.0f, 0.0f, 0.0f}, kNo, kNo, "FinalDoorKnob"},
    {"ToiletDoor",            {0.0f, 2.0f, 5.0f}, {10.0f, 270.0f, 0.0f}, kNo, kNo, "Hallway5"},
    {"HallwayPicture",        {-2.0f, 2.3f, 9.0f}, {0.0f, 270.0f, 0.0f}, kNo, kNo, "Hallway6"},
    {"WoodBox",               {-1.869f, 1.123f, 11.544f}, {30.0f, 330.0f, 0.0f}, kNo, kNo, "Hallway7"},
    {"WBHintCard",            {-2.83f, 0.45f, 12.7f}, {60.0f, 340.0f, 0.0f}, kNo, kNo, "WoodBox"},
    {"GimmickToLivingDoor",   {-1.25f, 2.0f, 5.0f}, {0.0f, 180.0f, 0.0f}, kNo, kNo, "Hallway4"},
    {"GimmickToToiletRoom",   {-2.25f, 1.68f, 5.01f}, {5.0f, 270.0f, 0.0f}, kNo, kNo, "ToiletDoor"},
    {"LR0Left",               {-4.85f, 1.45f, 1.4f}, {30.0f, 0.0f, 0.0f}, kNo, kNo, "LivingRoom0"},
    {"LR0LInside",            {-4.85f, 0.5f, 2.6f}, {30.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Left"},
    {"LR0LGimmick",           {-4.85f, 0.5f, 1.7f}, {5.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Left"},
    {"LR0Center",             {-4.0f, 1.45f, 1.34f}, {30.0f, 0.0f, 0.0f}, kNo, kNo, "LivingRoom0"},
    {"LR0CTopGimmick",        {-4.0f, 0.65f, 2.35f}, {20.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Center"},
    {"LR0CTopInside",         {-4.0f, 1.04f, 2.38f}, {60.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Center"},
    {"LR0CBottomGimmick",     {-4.0f, 0.4f, 2.35f}, {20.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Center"},
    {"LR0CBottomInside",      {-4.0f, 0.8f, 2.17f}, {75.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Center"},
    {"LR0Right",              {-3.15f, 1.45f, 1.4f}, {30.0f, 0.0f, 0.0f}, kNo, kNo, "LivingRoom0"},
    {"LR0RInside",            {-3.15f, 0.5f, 2.6f}, {30.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Right"},
    {"LR0RGimmick",           {-3.14f, 0.5f, 1.7f}, {5.0f, 0.0f, 0.0f}, kNo, kNo, "LR0Right"},
    {"LR2Books",              {-0.65f, 2.5f, -1.87f}, {10.0f, 90.0f, 0.0f}, kNo, kNo, "LivingRoom2"},
    {"LR2Hand",               {-0.429f, 1.913f, -2.78f}, {10.0f, 90.0f, 0.0f}, kNo, kNo, "LivingRoom2"},
    {"LR2TreasureChest",      {-1.28f, 2.245f, -2.78f}, {60.0f, 90.0f, 0.0f}, kNo, kNo, "LivingRoom2"},
    {"LR3Monitor",            {-3.0f, 2.3f, -6.78f}, {2.0f, 90.0f, 0.0f}, kNo, kNo, "LivingRoom3"},
    {"LR3Table",              {-2.23f, 2.9f, -4.23f}, {50.0f, 135.0f, 0.0f}, kNo, kNo, "LivingRoom3"},
    {"LR3TChess",             {-1.47f, 2.16f, -4.92f}, {85.0f, 135.0f, 0.0f}, kNo, kNo, "LR3Table"},
    {"LR3TMugcups",           {-1.185f, 2.05f, -5.86f}, {85.0f, 180.0f, 0.0f}, kNo, kNo, "LR3Table"},
    {"LR4Clock",              {-3.75f, 2.25f, -7.5f}, {340.0f, 180.0f, 0.0f}, kNo, kNo, "LivingRoom4"},
    {"LR4UnderSofa",          {-3.62f, 0.3f, -6.65f}, {8.0f, 180.0f, 0.0f}, kNo, kNo, "LivingRoom4"},
    {"LR5Desk",               {-4.5f, 2.7f, -7.7f}, {30.0f, 270.0f, 0.0f}, kNo, kNo, "LivingRoom5"},
    {"LR5DMonitor",           {-6.7f, 1.9f, -8.08f}, {10.0f, 270.0f, 0.0f}, kNo, kNo, "LR5Desk"},
    {"LR5DPC",                {-7.4f, 1.64f, -7.42f}, {10.0f, 270.0f, 0.0f}, kNo, kNo, "LR5Desk"},
    {"LR5DDrawerGimmick",     {-6.85f, 0.9f, -7.105f}, {5.0f, 270.0f, 0.0f}, kNo, kNo, "LR5Desk"},
    {"LR5DDrawerInside",      {-6.95f, 1.93f, -7.105f}, {70.0f, 270.0f, 0.0f}, kNo, kNo, "LR5Desk"},
    {"LR5SideTable",          {-6.37f, 1.45f, -5.53f}, {30.0f, 270.0f, 0.0f}, kNo, kNo, "LivingRoom5"},
    {"LR5STOthello",          {-8.04f, 1.82f, -5.53f}, {85.0f, 270.0f, 0.0f}, kNo, kNo, "LR5SideTable"},
    {"LR5STDresser",          {-7.31f, 1.25f, -5.53f}, {50.0f, 270.0f, 0.0f}, kNo, kNo, "LR5SideTable"},
    {"LR6Candle",             {-8.0f, 2.22f, -1.7f}, {30.0f, 300.0f, 0.0f}, kNo, kNo, "LivingRoom6"},
    {"LR7WineBottles",        {-6.15f, 1.53f, 1.0f}, {-15.0f, 270.0f, 0.0f}, kNo, kNo, "LivingRoom7"},
    {"LR7Cabinet",            {-5.95f, 1.89f, 0.87f}, {30.0f, 270.0f, 0.0f}, kNo, kNo, "LivingRoom7"},
    {"LR7CGimmick",           {-8.1f, 2.01f, 0.87f}, {80.0f, 270.0f, 0.0f}, kNo, kNo, "LR7Cabinet"},
    {"LR7CInside",            {-7.6f, 1.6f, 0.87f}, {60.0f, 270.0f, 0.0f}, kNo, kNo, "LR7Cabinet"},
    {"LR7Refrigerator",       {-4.9f, 2.45f, 2.8f}, {20.0f, 270.0f, 0.0f}, kNo, kNo, "LivingRoom7"},
    {"LR7RGimmick",           {-7.2f, 1.9f, 2.526f}, {5.0f, 270.0f, 0.0f}, kNo, kNo, "LR7Refrigerator"},
    {"LR7RLeft",              {-6.635f, 2.3f, 3.26f}, {20.0f, 230.0f, 0.0f}, kNo, kNo, "LR7Refrigerator"},
    {"LR7RRight",             {-6.5f, 2.3f, 2.5f}, {20.0f, 310.0f, 0.0f}, kNo, kNo, "LR7Refrigerator"},
    {"LR7RBottom",            {-7.1f, 2.3f, 2.8f}, {80.0f, 270.0f, 0.0f}, kNo, kNo, "LR7Refrigerator"},
    {"BR0TableEnd",           {-14.4f, 1.76f, 1.4f}, {30.0f, 0.0f, 0.0f}, kNo, kNo, "BedRoom0"},
    {"BR0TInside",            {-14.4f, 1.34f, 2.47f}, {60.0f, 0.0f, 0.0f}, kNo, kNo, "BR0TableEnd"},
    {"BR0ShogiBan",           {-12.6f, 1.55f, 3.0f}, {80.0f, 0.0f, 0.0f}, kNo, kNo, "BedRoom0"},
    {"BR1Kotatsu",            {-10.44f, 4.3f, 0.56f}, {85.0f, 45.0f, 0.0f}, kNo, kNo, "BedRoom1"},
    {"BR3Locker",             {-10.2f, 3.2f, -3.28f}, {18.0f, 180.0f, 0.0f}, kNo, kNo, "BedRoom3"},
    {"BR3LockerGimmick",      {-10.695f, 1.95f, -6.19f}, {5.0f, 180.0f, 0.0f}, kNo, kNo, "BR3Locker"},
    {"BR3LSmallObjects",      {-10.25f, 2.88f, -6.36f}, {50.0f, 180.0f, 0.0f}, kNo, kNo, "BR3Locker"},
    {"BR3LNumberPanelA",      {-10.2f, 2.35f, -6.9f}, {5.0f, 180.0f, 0.0f}, kNo, kNo, "BR3Locker"},
    {"BR4Picture",            {-13.5f, 2.82f, -6.45f}, {-5.0f, 180.0f, 0.0f}, kNo, kNo, "BedRoom4"},
    {"BR5Dresser",            {-14.5f, 1.9f, -7.32f}, {15.0f, 270.0f, 0.0f}, kNo, kNo, "BedRoom5"},
    {"BR5DRingCase",          {-17.2f, 1.8f, -7.32f}, {30.0f, 270.0f, 0.0f}, kNo, kNo, "BR5Dresser"},
    {"BR6SideTable",          {-15.7f, 1.9f, -2.5f}, {30.0f, 270.0f, 0.0f}, kNo, kNo, "BedRoom6"},
    {"BR6STopLock",           {-17.3f, 0.8f, -2.5f}, {10.0f, 270.0f, 0.0f}, kNo, kNo, "BR6SideTable"},
    {"BR6STopInside",         {-17.3f, 1.48f, -2.5f}, {70.0f, 270.0f, 0.0f}, kNo, kNo, "BR6SideTable"},
    {"BR6SBottomInside",      {-17.05f, 1.0f, -2.5f}, {60.0f, 270.0f, 0.0f}, kNo, kNo, "BR6SideTable"},
    {"BR7Bed",                {-15.9f, 2.2f, 0.7f}, {30.0f, 315.0f, 0.0f}, kNo, kNo, "BedRoom7"},
    {"BR7BUnderPillow",       {-17.63f, 2.52f, 2.17f}, {70.0f, 0.0f, 0.0f}, kNo, kNo, "BR7Bed"},
    {"BR7BUHintCard",         {-17.34f, 1.2f, 2.48f}, {80.0f, 0.0f, 0.0f}, kNo, kNo, "BR7BUnderPillow"},
    {"T1HighPlace",           {-7.05f, 1.62f, 6.5f}, {350.0f, 318.0f, 0.0f}, kNo, kNo, "ToiletRoom1"},
    {"T2ToiletFront",         {-4.98f, 1.45f, 5.85f}, {27.0f, 0.0f, 0.0f}, kNo, kNo, "ToiletRoom2"},
    {"T2TFToiletPaperHolder", {-4.95f, 1.05f, 7.3f}, {26.0f, 25.0f, 0.0f}, kNo, kNo, "T2ToiletFront"},
    {"T2TFToiletHintPanel",   {-5.1f, 0.82f, 7.1f}, {8.0f, 0.0f, 0.0f}, kNo, kNo, "T2ToiletFront"},
    {"F0PhotoStand",          {-17.15f, 1.55f, 5.0f}, {40.0f, 270.0f, 0.0f}, kNo, kNo, "BathRoom0"},
    {"F1BathUnitFront",       {-16.133f, 2.524f, 11.24f}, {10.0f, 270.0f, 0.0f}, kNo, kNo, "BathRoom1"},
    {"F1BathUnitInside",      {-17.8f, 1.88f, 11.79f}, {65.0f, 0.0f, 0.0f}, kNo, kNo, "BathRoom1"},
    {"F1BUIDrain",            {-17.51f, 0.65f, 12.56f}, {45.0f, 315.0f, 0.0f}, kNo, kNo, "F1BathUnitInside"},
    {"F2Showcase",            {-12.1f, 2.05f, 9.6f}, {15.0f, 0.0f, 0.0f}, kNo, kNo, "BathRoom2"},
    {"F2SGimmick",            {-12.1f, 1.15f, 12.0f}, {5.0f, 0.0f, 0.0f}, kNo, kNo, "F2Showcase"},
    {"F2SFront",              {-12.1f, 1.95f, 10.8f}, {10.0f, 0.0f, 0.0f}, kNo, kNo, "F2Showcase"},
    {"F2SInside",             {-12.1f, 1.72f, 12.86f}, {50.0f, 0.0f, 0.0f}, kNo, kNo, "F2SFront"},
    // END generated: camera rows
    // clang-format on
};
// clang-format on

std::optional<std::string> Link(const char* s) {
    // The null test has to come first, because building a std::string from a null pointer is
    // undefined behaviour. The empty optional is what CameraManager relies on later: has_value
    // hides the button, and a move to an absent name is ignored.
    if (!s) return std::nullopt;
    // Copies the text, so the link owns its characters and can be changed without touching the
    // row. The name is not looked up here. A misspelt link therefore counts as present and its
    // button is shown, but a click on it only logs an error and the camera stays where it is.
    return std::string(s);
}

}  // namespace

// Returns a reference to the one constant vector, without a copy. Unlike the map, it keeps the
// table order and would still show both rows of a repeated name. The vector is filled during
// static initialisation, so neither this function nor BuildCameraPositionTable may be used from
// the initialiser of a static object in another source file, which could run earlier.
const std::vector<CameraPositionRow>& CameraPositionRows() { return kRows; }

// Each call builds a new map with its own MoveNames objects, so a caller can alter its table
// without affecting the rows or a map from another call.
CameraPositionMap BuildCameraPositionTable() {
    CameraPositionMap table;
    // Row order matters only for a repeated name, where the earlier row wins. The map sorts by
    // name, so moving rows about otherwise gives the same result.
    for (const CameraPositionRow& row : kRows) {
        CameraPositionInfo info;
        info.Position = row.position;
        // Angles stay in degrees just as written; ChangeCameraPosition turns them into a rotation
        // with Quat::Euler. No range is enforced, so a pitch of -15, as in LR7WineBottles, means
        // the same as 345 would.
        info.Rotate = row.rotate;
        // Needed before the links below can be assigned, and made for every row, even one with no
        // links, so CameraManager's null checks pass for entries built here. It must also be a new
        // object each time: one object shared by all rows would leave every position with the
        // links of the last row.
        info.MoveNames = std::make_shared<MoveNames>();
        // For Hallway0 the three assignments give Left "Hallway7", an absent Right and Back
        // "LivingRoom1". Among the room headings a Left link lowers the heading by 45 degrees and
        // wraps at zero: LivingRoom1 at 45 leads to LivingRoom0 at 0, which leads to LivingRoom7
        // at 315.
        info.MoveNames->Left = Link(row.left);
        // Links are one-way and no reverse is derived. Hallway6 names Hallway7 as its Right, and
        // Hallway7 has to name Hallway6 as its Left in its own row, so a heading added between two
        // others means editing both neighbours as well.
        info.MoveNames->Right = Link(row.right);
        // Back links can form a chain: LR3TChess leads to LR3Table, and that to LivingRoom3, which
        // has no Back. At Hallway0 and LivingRoom2 the door decides whether the button shows, but
        // the destination still comes from this link; if it were absent, the visible button would
        // do nothing.
        info.MoveNames->Back = Link(row.back);
        // emplace leaves an existing entry alone and reports false, whereas assigning through the
        // index operator would silently replace the first row's pose and links. If "WoodBox" stood
        // in the table twice, the first pose would stay, the second would be dropped with one
        // error line, and the loop would go on. Names are compared exactly, including upper and
        // lower case.
        if (!table.emplace(row.name, info).second)
            Log::Error(std::string("CameraManager : position name given twice: ") + row.name);
    }
    // A repeated name shows only in the log and in a map smaller than the row list; the caller
    // gets a usable table either way.
    return table;
}
