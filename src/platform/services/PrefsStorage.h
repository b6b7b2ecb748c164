#pragma once
// Where a preference store keeps its JSON text when it is not a file of its own: the browser's
// local storage, a table of text values under text keys. The store is one value, written whole
// in one step (all or nothing); a damaged value is kept under another key, never overwritten.
#include <optional>
#include <string>

class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    virtual std::string Describe() const = 0;       // where, for messages
    virtual std::optional<std::string> Read() = 0;  // nullopt: nothing stored yet
    virtual bool Write(const std::string& text, std::string& error) = 0;
    // Moves the stored value aside under a name made with stamp; the new name, or nullopt
    // with a reason (the value is then left where it is).
    virtual std::optional<std::string> KeepAside(const std::string& stamp, std::string& error) = 0;
};

// A table of text values, as the browser's localStorage offers.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // False with a reason when the value was not stored (the quota is full); nothing changed.
    virtual bool Set(const std::string& key, const std::string& value, std::string& error) = 0;
    virtual void Remove(const std::string& key) = 0;
};

// The store as the value under one key; a damaged one is moved to KEY.damaged-STAMP.
class KeyValuePrefsStorage : public PrefsStorage {
public:
    KeyValuePrefsStorage(KeyValueStore& table, std::string key) : table_(table), key_(std::move(key)) {}
    std::string Describe() const override { return "local storage \"" + key_ + "\""; }
    std::optional<std::string> Read() override { return table_.Get(key_); }
    bool Write(const std::string& text, std::string& error) override { return table_.Set(key_, text, error); }
    std::optional<std::string> KeepAside(const std::string& stamp, std::string& error) override;

private:
    KeyValueStore& table_;
    std::string key_;
};
