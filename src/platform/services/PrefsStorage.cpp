#include "platform/services/PrefsStorage.h"

std::optional<std::string> KeyValuePrefsStorage::KeepAside(const std::string& stamp, std::string& error) {
    const std::optional<std::string> value = table_.Get(key_);
    if (!value) {
        error = "nothing is stored";
        return std::nullopt;
    }
    std::string aside = key_ + ".damaged-" + stamp;
    for (int i = 1; table_.Get(aside); ++i) aside = key_ + ".damaged-" + stamp + "-" + std::to_string(i);
    // The copy first: if it does not fit, the damaged value stays where it was.
    if (!table_.Set(aside, *value, error)) return std::nullopt;
    table_.Remove(key_);
    return aside;
}
