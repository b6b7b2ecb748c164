#pragma once
// The bookkeeping every sounding backend keeps alike: the clip definitions read from
// sounds.json, one error line for each clip a scene names that the file lacks, and which voices
// (mixer channels, page voices) sound for which source. The backend itself starts, stops and
// turns the voices up or down; it names itself in the log lines.
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Synth.h"

class ClipBackend : public AudioBackend {
public:
    // Any name is accepted while there are no definitions (missing or bad file): then
    // everything is silent anyway.
    bool KnowsClip(const std::string& name) const override;

protected:
    explicit ClipBackend(std::string logName) : logName_(std::move(logName)) {}

    // Reads the definitions; a missing or bad file is one error line and leaves none.
    void LoadClips(const std::string& soundsFile);
    // Not changed after LoadClips, so other threads may read it without a lock.
    const std::map<std::string, SoundClip>& clips() const { return clips_; }
    const SoundClip* FindClip(const std::string& name) const;
    // One error line for each clip name the definitions lack; `where` is the asking object.
    void WarnUnknownClip(const std::string& name, const std::string& where);

    struct Voice {
        const AudioSource* owner;
        int handle;  // the backend's own: a mixer channel, a page's voice id
        bool loop;
    };
    // A voice now sounds for `owner`; an earlier voice on the same handle is forgotten.
    void AddVoice(const AudioSource& owner, int handle, bool loop);
    template <typename F>
    void ForEachVoice(const AudioSource& owner, F f) const {
        for (const Voice& v : voices_)
            if (v.owner == &owner) f(v);
    }
    // Calls f on each of the source's voices, then forgets them.
    template <typename F>
    void RemoveVoices(const AudioSource& owner, F f) {
        ForEachVoice(owner, f);
        std::erase_if(voices_, [&owner](const Voice& v) { return v.owner == &owner; });
    }
    // Whether any source's voice satisfies f.
    template <typename F>
    bool AnyVoice(F f) const {
        return std::any_of(voices_.begin(), voices_.end(), f);
    }
    template <typename F>
    void ForgetVoicesIf(F f) {
        std::erase_if(voices_, f);
    }
    std::size_t voiceCount() const { return voices_.size(); }

private:
    std::string logName_;
    std::map<std::string, SoundClip> clips_;
    std::vector<std::string> warned_;
    std::vector<Voice> voices_;
};
