#pragma once
// The two camera moves of the title scene.
enum class CameraTiming {
    Intro = 0,      // the slow opening glide
    GameStart = 1,  // the quick move towards the game, which also starts the fade to "Game"
};
