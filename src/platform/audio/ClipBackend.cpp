/*
 * Keeps the clip table and the list of sounding voices for a backend. LoadClips fills the table
 * that KnowsClip and FindClip search, and AddVoice records which source owns a handle, for the
 * header's templates to look up.
 */
#include "platform/audio/ClipBackend.h"

#include "platform/base/Log.h"

bool ClipBackend::KnowsClip(const std::string& name) const { return clips_.empty() || clips_.count(name) > 0; }

void ClipBackend::LoadClips(const std::string& soundsFile) {
    // Cleared first, so both failure returns leave an empty table, with which KnowsClip accepts
    // any name.
    clips_.clear();
    // Most often parsed already, by the first scene's loading.
    const auto definitions = ReadSoundDefinitions(soundsFile);
    if (!definitions) {
        Log::Error(logName_ + " : cannot read " + soundsFile + "; every sound is silent");
        return;
    }
    if (!definitions->error.empty()) {
        Log::Error(logName_ + " : " + soundsFile + ": " + definitions->error + "; every sound is silent");
        return;
    }
    clips_ = definitions->clips;
}

const SoundClip* ClipBackend::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

void ClipBackend::WarnUnknownClip(const std::string& name, const std::string& where) {
    // Only the first object to ask for a missing name appears in the log.
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.push_back(name);
    Log::Error(logName_ + " : no sound named '" + name + "' in sounds.json (" + where + ")");
}

void ClipBackend::AddVoice(const AudioSource& owner, int handle, bool loop) {
    // Handles are reused; a stale entry would let the old owner's removal act on the new sound.
    std::erase_if(voices_, [handle](const Voice& v) { return v.handle == handle; });
    voices_.push_back({&owner, handle, loop});
}
