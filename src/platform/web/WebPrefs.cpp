/*
 * Keeps the preferences in the page's localStorage as one string under a single key. A
 * PreferenceStore writes through KeyValuePrefsStorage into the shared table, whose methods cross
 * into JavaScript. Strings come back from there as malloc'ed UTF-8 blocks that the C++ side copies
 * and frees. A reset goes to the same table and key, so it removes exactly what the store saved.
 */
#include "platform/web/WebPrefs.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/services/Notice.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/PrefsStorage.h"

namespace {

constexpr const char* kKey = "fiverooms.prefs";

// clang-format off
EM_JS(char*, fr_storage_get, (const char* key), {
    try {
        const v = window.localStorage.getItem(UTF8ToString(key));
        // Only a missing key gives 0. A stored empty string yields a block holding just the
        // terminator, so Get returns "" and not nullopt.
        if (v === null) return 0;
        // The length is counted in bytes without the terminator: "é" takes two, so n is 3.
        const n = lengthBytesUTF8(v) + 1;
        const p = _malloc(n);
        stringToUTF8(v, p, n);
        return p;
    } catch (e) {
        return 0;
    }
});
// 0 when stored, else a malloc'ed reason.
EM_JS(char*, fr_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        const m = (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e));
        const n = lengthBytesUTF8(m) + 1;
        const p = _malloc(n);
        stringToUTF8(m, p, n);
        return p;
    }
});
EM_JS(void, fr_storage_remove, (const char* key), {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on

class LocalStorage : public KeyValueStore {
public:
    // A browser that refuses access to storage looks the same here as a key that was never stored.
    std::optional<std::string> Get(const std::string& key) override {
        char* v = fr_storage_get(key.c_str());
        if (!v) return std::nullopt;
        std::string s(v);
        std::free(v);
        return s;
    }
    bool Set(const std::string& key, const std::string& value, std::string& error) override {
        char* e = fr_storage_set(key.c_str(), value.c_str());
        if (!e) return true;
        error = e;
        std::free(e);
        if (!told_) {
            // Told once: the log line comes with every failed save, the notice only here.
            told_ = true;
            Notice::Show(
                "ブラウザの保存領域がいっぱいのため、進み具合を保存できません。\nこのまま遊べますが、ページを閉じると失"
                "われます。",
                8.0f);
        }
        return false;
    }
    void Remove(const std::string& key) override { fr_storage_remove(key.c_str()); }

private:
    bool told_ = false;
};

// One instance for the whole run, so told_ also holds across stores and the notice is not
// repeated.
LocalStorage& Table() {
    static LocalStorage table;
    return table;
}

}  // namespace

std::unique_ptr<PreferenceStore> CreateBrowserPrefs() {
    return std::make_unique<PreferenceStore>(std::make_unique<KeyValuePrefsStorage>(Table(), kKey));
}

void ResetBrowserPrefs() { Table().Remove(kKey); }
