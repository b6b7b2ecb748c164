#pragma once
// The restore step of a continued game's cleared gimmick: its component replays the end state.
class GimmickClearManager;

// Runs PlayContinue on the component that gimmickType names on gimmickObject; false when the
// gimmick object is missing.
bool RestoreGimmick(GimmickClearManager& entry);
