#pragma once
// Starts the ad service once per app start, before the first scene. Nothing waits for the
// service to finish: scenes may ask for advertisements at once.
class AdMobInitialize {
public:
    // Called by main before the first scene is loaded; later calls on the same service do nothing.
    static void Init();
};
