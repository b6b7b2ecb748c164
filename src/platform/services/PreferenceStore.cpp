/*
 * Keeps int and float preferences in memory and converts them to and from one JSON text. The
 * constructors load at once, from a file path or a PrefsStorage object; both ways go through
 * Parse, and damage leaves the values empty and the old save put aside under a timestamped name.
 * Setters change memory only, so a value outlasts the run only after Save. When the old data has
 * to stay where it is, keepOut_ or storageWritable_ makes Save refuse through Failed, which
 * records and logs the reason.
 */
#include "platform/services/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/services/DurableFile.h"

namespace fs = std::filesystem;

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) { Load(); }
PreferenceStore::PreferenceStore(std::unique_ptr<PrefsStorage> storage) : storage_(std::move(storage)) {
    LoadFromStorage();
}

std::string PreferenceStore::DefaultPath() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask; otherwise the save would move
    // with the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/fiverooms/prefs.json";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/fiverooms/prefs.json";
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    // A key holds one value of one type, so a key last set as a float gives the default here, not
    // a converted number. GetFloat treats ints the same way.
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return defaultValue;
    return std::get<float>(it->second);
}

void PreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: one such value would make the whole saved file unreadable.
    if (!std::isfinite(value)) {
        Log::Error("PreferenceStore : refused the non-finite value " + std::to_string(value) + " for \"" + key +
                   "\"; kept the previous one");
        return;
    }
    values_[key] = value;
}
bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }
void PreferenceStore::DeleteAll() { values_.clear(); }

// Ints and floats go into separate tables so that Parse can give each value its type back. Both
// tables are written even when empty, because Parse rejects a text that lacks either.
std::string PreferenceStore::Serialize() const {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (std::holds_alternative<int>(v))
            ints[k] = std::get<int>(v);
        else
            floats[k] = std::get<float>(v);
    }
    nlohmann::json j = {{"version", 1}, {"int", ints}, {"float", floats}};
    return j.dump(2) + "\n";
}

namespace {
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // UTC keeps the names of set-aside saves independent of the player's time zone.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A real save is well under a kilobyte; anything near this is not one.
constexpr std::size_t kMaxSaveBytes = 1 << 20;

enum class ReadResult { Ok, Unreadable, NotAFile, TooLarge };

// Reads the save without trusting what sits at its path: a FIFO would block the start-up and a
// device like /dev/zero never ends, so only a regular file of sane size is read.
ReadResult ReadSaveFile(const std::string& path, std::string& text) {
    // O_NONBLOCK lets the open of a FIFO return even when nobody writes to it. The type is then
    // checked on the open descriptor, not on the path, so the file that was checked is the file
    // that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return ReadResult::Unreadable;
    struct stat st {};
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0)
        result = ReadResult::Unreadable;
    else if (!S_ISREG(st.st_mode))
        result = ReadResult::NotAFile;
    char buf[4096];
    while (result == ReadResult::Ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ReadResult::Unreadable;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // Checked after each chunk, so text never grows more than one buffer past the limit; a
        // file of exactly 1048576 bytes still passes.
        if (text.size() > kMaxSaveBytes) result = ReadResult::TooLarge;
    }
    ::close(fd);
    return result;
}
}  // namespace

// Fills values_ and returns an empty string, or returns a phrase that the callers put after the
// save's name in their log line. One bad entry discards everything, including the entries already
// read, so a damaged save is never half loaded. The version number is not looked at. A key in both
// tables ends up as the float, which is read later.
std::string PreferenceStore::Parse(const std::string& text) {
    std::string problem;
    try {
        const auto j = nlohmann::json::parse(text);
        if (!j.is_object() || !j.contains("int") || !j.contains("float") || !j["int"].is_object() ||
            !j["float"].is_object())
            throw std::runtime_error("missing \"int\" or \"float\" tables");
        // Values beyond int or float would wrap or turn infinite: that is damage too.
        for (const auto& [k, v] : j["int"].items()) {
            bool fits = v.is_number_integer();
            // Unsigned values need their own test: 18446744073709551615 read as a signed 64-bit
            // number would become -1 and seem to fit.
            if (v.is_number_unsigned())
                fits = v.get<std::uint64_t>() <= INT_MAX;
            else if (fits)
                fits = v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
            if (!fits) throw std::runtime_error("\"" + k + "\" is not a 32-bit integer");
            values_[k] = v.get<int>();
        }
        for (const auto& [k, v] : j["float"].items()) {
            // Whole numbers are accepted here as well. The limit is tested as a double, before
            // narrowing: 1e39 exceeds FLT_MAX (about 3.4e38) and is refused. The negated
            // comparison would also refuse a NaN.
            if (!v.is_number() || !(std::fabs(v.get<double>()) <= FLT_MAX))
                throw std::runtime_error("\"" + k + "\" is not a number a float can hold");
            values_[k] = v.get<float>();
        }
    } catch (const std::exception& e) {
        problem = std::string("is corrupt (") + e.what() + ")";
        values_.clear();
    }
    return problem;
}

void PreferenceStore::LoadFromStorage() {
    const std::optional<std::string> text = storage_->Read();
    // Nothing stored yet is the normal first start, not damage, so nothing is logged.
    if (!text) return;
    const std::string problem = Parse(*text);
    if (problem.empty()) return;
    std::string error;
    const std::optional<std::string> aside = storage_->KeepAside(Timestamp(), error);
    if (!aside) {
        Log::Error("PreferenceStore : " + storage_->Describe() + " " + problem + " and could not be kept aside (" +
                   error + "); starting with empty preferences and leaving it untouched");
        // Saving over it would destroy what could still be recovered by hand.
        storageWritable_ = false;
        return;
    }
    movedAside_ = *aside;
    Log::Error("PreferenceStore : " + storage_->Describe() + " " + problem + "; kept it as \"" + *aside +
               "\" and started with empty preferences");
}

void PreferenceStore::Load() {
    std::error_code ec;
    // A save killed before its rename leaves the temporary file behind; the save itself is whole.
    if (const std::string tmp = path_ + ".tmp"; fs::is_regular_file(fs::symlink_status(tmp, ec))) {
        fs::remove(tmp, ec);
        Log::Info("PreferenceStore : removed the unfinished save " + tmp);
    }
    if (!fs::exists(path_, ec)) return;
    std::string problem;
    {
        std::string text;
        const ReadResult read = ReadSaveFile(path_, text);
        if (read == ReadResult::NotAFile) {
            // Not ours to move or replace (a FIFO, a device): leave it and keep the game in memory.
            Log::Error("PreferenceStore : " + path_ +
                       " is damaged (not a regular file); starting with empty preferences and leaving it untouched");
            keepOut_ = "it is not a regular file";
            return;
        }
        if (read == ReadResult::Unreadable) {
            problem = "cannot be read";
        } else if (read == ReadResult::TooLarge) {
            problem = "is corrupt (larger than " + std::to_string(kMaxSaveBytes) + " bytes)";
        } else {
            problem = Parse(text);
        }
    }
    if (problem.empty()) return;
    std::string aside = path_ + ".corrupt-" + Timestamp();
    // Two damaged saves within one second would get the same name, and a rename replaces an
    // existing file; the suffixes -1, -2 and so on keep the earlier copy.
    for (int i = 1; fs::exists(aside, ec); ++i) aside = path_ + ".corrupt-" + Timestamp() + "-" + std::to_string(i);
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("PreferenceStore : " + path_ + " " + problem + " and could not be moved aside (" + ec.message() +
                   "); starting with empty preferences and leaving the file untouched");
        // Saving over it would destroy what could still be recovered by hand.
        keepOut_ = "the damaged file there is kept for recovery";
        return;
    }
    movedAside_ = aside;
    Log::Error("PreferenceStore : " + path_ + " " + problem + "; moved it to " + aside +
               " and started with empty preferences");
}

// Returns false so that Save can return its result directly. Each failure is logged, but the
// handler is called once only. The flag is set before that call, so a failing Save made from
// inside the handler does not call it again; it stays unset while there is no handler, so an early
// failure does not use up the report.
bool PreferenceStore::Failed(const std::string& reason) {
    saveError_ = reason;
    Log::Error("PreferenceStore : " + saveError_);
    if (!failureReported_ && onFirstFailure_) {
        failureReported_ = true;
        onFirstFailure_(saveError_);
    }
    return false;
}

bool PreferenceStore::Save() {
    // Inside a batch the request is only noted: nothing is written or counted in saves_, and true
    // does not yet mean that the data is stored.
    if (batchDepth_ > 0) {
        batchWanted_ = true;
        return true;
    }
    ++saves_;
    if (storage_) {
        if (!storageWritable_)
            return Failed("could not save to " + storage_->Describe() +
                          ": the damaged store there is kept for recovery");
        std::string error;
        if (storage_->Write(Serialize(), error)) return true;
        return Failed("could not save to " + storage_->Describe() + ": " + error);
    }
    // An empty path means the preferences live in memory only, which counts as success.
    if (path_.empty()) return true;
    const fs::path target(path_);
    // What is there may also have become, since the start, something a rename would replace
    // or cannot replace (a FIFO, a folder): it is left as it is.
    std::error_code ec;
    const fs::file_status there = fs::status(target, ec);
    // A reason already set by Load is kept. A missing file passes, since the first save has to
    // create it, and status follows links, so a link to a regular file passes too.
    if (keepOut_.empty() && fs::exists(there) && !fs::is_regular_file(there)) keepOut_ = "it is not a regular file";
    if (!keepOut_.empty()) return Failed("could not save to " + path_ + ": " + keepOut_);
    std::string error;
    if (!WriteFileDurably(path_, Serialize(), error)) return Failed(error);
    saveError_.clear();
    return true;
}
