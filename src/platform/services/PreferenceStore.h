#pragma once
// The persistent store of integers and floats under text keys. Writes are seen at once; Save()
// makes them durable (temporary file, fsync, rename over the old file, fsync of the folder).
// A file that cannot be read is moved aside under a timestamped name, reported once, and the
// store starts empty: nothing is ever lost silently.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/services/PrefsStorage.h"

class PreferenceStore {
public:
    PreferenceStore() = default;  // in memory only; Save() succeeds without writing
    explicit PreferenceStore(std::string path);
    // Kept in a storage other than a file (the browser's); same semantics, one write a save.
    explicit PreferenceStore(std::unique_ptr<PrefsStorage> storage);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // False (with an error line in the log) when the file could not be written, or when what is
    // at the path is not a regular file or is a damaged save kept for recovery (left as it is).
    bool Save();
    // Called once, at the first save that fails, with the reason; play goes on in memory.
    void OnFirstSaveFailure(std::function<void(const std::string& reason)> handler) {
        onFirstFailure_ = std::move(handler);
    }
    // Changes made together are saved together: while a batch is open, Save() only notes that a
    // save is wanted (and returns true); the last batch to close makes that one save. A game
    // killed meanwhile keeps the previous save whole, and several keys cost one write, not one each.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch() {
            if (--store_.batchDepth_ == 0 && store_.batchWanted_) {
                store_.batchWanted_ = false;
                store_.Save();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    // The reason of the last failed save; empty while every save succeeded.
    const std::string& saveError() const { return saveError_; }

    const std::string& path() const { return path_; }
    // Where an unreadable file was moved at load, if it was.
    const std::optional<std::string>& movedAside() const { return movedAside_; }
    size_t size() const { return values_.size(); }
    int saveCount() const { return saves_; }  // saves made, not the ones a batch held back

    // Default location: $XDG_DATA_HOME/fiverooms/prefs.json, else ~/.local/share/fiverooms/prefs.json.
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::string DefaultPath();
    std::string Serialize() const;

private:
    void Load();
    void LoadFromStorage();
    // Fills the values from a store's text; the problem with it, or "" when it is fine.
    std::string Parse(const std::string& text);
    // Records and logs a failed save, tells the first one to the handler; false.
    bool Failed(const std::string& reason);

    std::string path_;
    std::unique_ptr<PrefsStorage> storage_;
    bool storageWritable_ = true;
    std::map<std::string, std::variant<int, float>> values_;
    std::optional<std::string> movedAside_;
    int saves_ = 0;
    std::string saveError_;
    std::string keepOut_;  // why the file at the path is never written over; empty: it may be
    std::function<void(const std::string&)> onFirstFailure_;
    bool failureReported_ = false;
    int batchDepth_ = 0;
    bool batchWanted_ = false;
};
