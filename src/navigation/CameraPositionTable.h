#pragma once
// The fixed table of camera positions: one template entry, 27 room headings and 76 close-ups.
#include <map>
#include <string>
#include <vector>

#include "navigation/CameraPositionInfo.h"

using CameraPositionMap = std::map<std::string, CameraPositionInfo>;

struct CameraPositionRow {
    const char* name;
    Vec3 position;
    Vec3 rotate;
    const char* left;  // nullptr: absent
    const char* right;
    const char* back;
};

// The rows in table order, template entry first.
const std::vector<CameraPositionRow>& CameraPositionRows();
// Builds the map from the rows; a name given twice is a construction fault (reported, first kept).
CameraPositionMap BuildCameraPositionTable();
