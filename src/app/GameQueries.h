#pragma once
#include "app/PlayScript.h"

// The play-script runner's view of the game (camera position, item box).
GameQueries MakeGameQueries();
// Starts the ad service once, before the first scene.
void StartAdService();
