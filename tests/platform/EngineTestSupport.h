#pragma once
// Small helpers shared by the engine tests: a quiet engine, a scratch folder, and a component
// that writes what the engine calls on it into one event list.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"

namespace enginetest {

// A folder of its own under the system temp dir, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() / ("fr-enginetest-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return (path_ / rel).string(); }

    void Write(const std::string& rel, const std::string& text) const {
        const auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_))
            if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), path_).string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One list of "Hook:label" entries shared by every Probe of a test.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes each engine call into Events(); the optional hooks let a test act from inside a pass.
class Probe : public Component {
public:
    Probe() = default;
    explicit Probe(std::string l) : label(std::move(l)) {}
    std::string label;
    std::function<void(Probe&)> onStart, onUpdate;

    void Awake() override { Events().push_back("Awake:" + label); }
    void Start() override {
        Events().push_back("Start:" + label);
        if (onStart) onStart(*this);
    }
    void Update() override {
        Events().push_back("Update:" + label);
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override { Events().push_back("OnDestroy:" + label); }
};
// Same behaviour, distinct types, so that each can carry its own execution order.
class EarlyProbe : public Probe {};
class LateProbe : public Probe {};

inline void RegisterProbes(ComponentRegistry& r) {
    r.Register<Probe>("Probe").Field("label", &Probe::label);
    r.Register<EarlyProbe>("EarlyProbe", -100).Field("label", &Probe::label);
    r.Register<LateProbe>("LateProbe", 50).Field("label", &Probe::label);
}

inline std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += (s.empty() ? "" : " ") + e;
    return s;
}

// Engine tests start from a silent log and an empty event list; each builds its own engines.
class QuietEngineTest : public testsupport::EngineFixture {
protected:
    QuietEngineTest() { Events().clear(); }
    ~QuietEngineTest() override { Events().clear(); }
};

}  // namespace enginetest
