// The preference store kept as one value of a key-value table (the browser's local storage),
// with a fake table that behaves like localStorage: a quota, whole values, nothing else.
#include <gtest/gtest.h>

#include <map>

#include "EngineTestSupport.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/PrefsStorage.h"

using namespace enginetest;

namespace {

// Runs the preference store over an in-memory table whose contents, quota and write count are open
// to the tests. A store reads its text when it is built, works in memory, and puts the whole text
// back under one key on Save. Tests plant damaged text before building a store, or shrink the
// quota before a save, then look at the table, the log and the store. The table is declared before
// the stores that use it, so it outlives them and a second store can read what the first one
// saved.
class FakeLocalStorage : public KeyValueStore {
public:
    std::optional<std::string> Get(const std::string& key) override {
        auto it = items.find(key);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    bool Set(const std::string& key, const std::string& value, std::string& error) override {
        // Keys count towards the quota as well as values. The old value under the same key is left
        // out, since it is about to be replaced.
        std::size_t used = key.size() + value.size();
        for (const auto& [k, v] : items)
            if (k != key) used += k.size() + v.size();
        // Refused before anything is touched, so the previous value stays whole.
        if (used > quota) {
            error = "QuotaExceededError";
            return false;
        }
        ++writes;
        items[key] = value;
        return true;
    }
    void Remove(const std::string& key) override { items.erase(key); }

    std::map<std::string, std::string> items;
    std::size_t quota = 1 << 20;
    int writes = 0;
};

constexpr const char* kKey = "fiverooms.prefs";

std::unique_ptr<PrefsStorage> Storage(FakeLocalStorage& table) {
    return std::make_unique<KeyValuePrefsStorage>(table, kKey);
}

// Counts over the whole log, so the tests that use it clear the log first.
int ErrorLines() {
    int n = 0;
    for (const auto& l : Log::Lines()) n += l.level == LogLevel::Error;
    return n;
}

class PrefsInStorage : public QuietEngineTest {};

TEST_F(PrefsInStorage, SavesWholeInOneWriteAndReadsBack) {
    FakeLocalStorage table;
    {
        PreferenceStore s(Storage(table));
        EXPECT_EQ(s.size(), 0u);
        s.SetInt("NumOfClear", 1);
        s.SetFloat("BGMVolume", 0.5f);
        EXPECT_TRUE(table.items.empty());  // nothing until Save
        EXPECT_TRUE(s.Save());
        // Two values were set, yet the table sees a single write.
        EXPECT_EQ(table.writes, 1);
        EXPECT_EQ(table.items.at(kKey), s.Serialize());
    }
    PreferenceStore again(Storage(table));
    EXPECT_EQ(again.GetInt("NumOfClear"), 1);
    EXPECT_FLOAT_EQ(again.GetFloat("BGMVolume"), 0.5f);
    EXPECT_FALSE(again.movedAside());
}

TEST_F(PrefsInStorage, DamagedValueIsKeptAsideReportedOnceAndPlayStartsFresh) {
    const struct {
        const char* name;
        std::string value;
    } cases[] = {
        {"not JSON", "{\"int\": {\"NumOfClear\": 1"},
        {"no tables", "[1, 2]"},
        {"too big a number", R"({"int": {"NumOfClear": 99999999999}, "float": {}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        FakeLocalStorage table;
        table.items[kKey] = c.value;
        // This key shares the prefix used for set-aside copies, so it also shows that an existing
        // one is not overwritten or removed.
        table.items[std::string(kKey) + ".damaged-x"] = "other";  // unrelated keys stay
        PreferenceStore s(Storage(table));
        EXPECT_EQ(s.size(), 0u);
        ASSERT_TRUE(s.movedAside());
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(s.movedAside()->rfind(std::string(kKey) + ".damaged-", 0), 0u) << *s.movedAside();
        EXPECT_EQ(table.items.at(*s.movedAside()), c.value);
        EXPECT_EQ(table.items.count(kKey), 0u);
        EXPECT_EQ(table.items.at(std::string(kKey) + ".damaged-x"), "other");
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(Log::Contains(*s.movedAside()));
        s.SetInt("NumOfClear", 2);
        EXPECT_TRUE(s.Save());
        // Saving after the damage was reported must not report it again.
        EXPECT_EQ(ErrorLines(), 1);
        PreferenceStore again(Storage(table));
        EXPECT_EQ(again.GetInt("NumOfClear"), 2);
    }
}

TEST_F(PrefsInStorage, ADamagedValueThatCannotBeKeptAsideIsNeverOverwritten) {
    Log::Clear();
    FakeLocalStorage table;
    const std::string damaged(600, '{');
    table.items[kKey] = damaged;
    // The damaged entry takes 615 characters with its 15-character key; a second copy would bring
    // the total past 1200.
    table.quota = 1000;  // no room for a copy
    PreferenceStore s(Storage(table));
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(s.movedAside());
    EXPECT_EQ(ErrorLines(), 1);
    s.SetInt("NumOfClear", 1);
    // The result is not checked: what matters is that the damaged text, the sole copy left, is
    // still there afterwards.
    s.Save();
    EXPECT_EQ(table.items.at(kKey), damaged);
}

TEST_F(PrefsInStorage, AFullQuotaIsReportedAndKeepsTheLastSave) {
    Log::Clear();
    FakeLocalStorage table;
    PreferenceStore s(Storage(table));
    s.SetInt("NumOfClear", 1);
    ASSERT_TRUE(s.Save());
    const std::string saved = table.items.at(kKey);
    // The key's 15 characters count too, so even text of the same length would now be refused.
    table.quota = saved.size();  // the next, longer text does not fit
    s.SetInt("ContinueGimmick01", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(ErrorLines(), 1);
    // The table's own error text has to reach the log, not just the fact that saving failed.
    EXPECT_TRUE(Log::Contains("QuotaExceededError"));
    EXPECT_EQ(table.items.at(kKey), saved);       // all or nothing
    EXPECT_EQ(s.GetInt("ContinueGimmick01"), 1);  // play goes on with the value in memory
}

}  // namespace
