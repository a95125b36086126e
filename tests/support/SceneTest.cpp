/*
 * Runs the game inside the test process, with its save and extra content in a temporary folder and
 * its log caught in a journal. The run is created on first use and moves on only when frames are
 * played, at 60 to the second. Scenes written in place become content files and open like any
 * other.
 */
#include "support/SceneTest.h"

#include <filesystem>
#include <mutex>

#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"

namespace quarry {

/// Everything that is logged while a test runs, as a failure would print it.
struct SceneTest::Journal {
    std::mutex lock;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    // Declared last, so that the lock and the lists exist before the first line can arrive. The
    // destructor puts the old sink back before they go.
    const Log::Sink previous = Log::Redirect([this](Log::Level level, std::string_view text) {
        const std::string printable = Log::Printable(text);
        const std::scoped_lock held(lock);
        if (level == Log::Level::Error) errors.push_back(printable);
        lines.push_back(printable);
    });

    ~Journal() { Log::Redirect(previous); }
};

SceneTest::SceneTest() : journal_(std::make_unique<Journal>()) {
    // The executable lies one folder below the build folder, hence two steps up from its path.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The temporary folder comes first, so that a file written by the test hides the game's own.
    options.contentFolders = {folder_.Path() + "/content", build / "test-content", build / "content"};
    options.dataFolder = folder_.Path() + "/data";
}

SceneTest::~SceneTest() {
    // Ending the run first lets errors logged on the way out count as well.
    Quit();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
}

quarry::Run& SceneTest::Game() {
    if (!run_) run_ = std::make_unique<quarry::Run>(options);
    return *run_;
}

void SceneTest::Quit() {
    run_.reset();
}

void SceneTest::WriteContent(const std::string& path, std::string_view text) {
    folder_.Write("content/" + path, text);
}

void SceneTest::Open(std::string_view scene) {
    if (!Game().Open(scene)) throw std::runtime_error(fmt::format("scene \"{}\" did not open", scene));
    Frames(1);
}

void SceneTest::OpenObjects(std::string_view objects, std::string_view sceneName) {
    std::string yaml = "objects:\n";
    for (const std::string& line : Split(objects, '\n')) yaml += "  " + line + "\n";

    const std::string name = sceneName.empty() ? fmt::format("Fixture-{}", ++scenesWritten_) : std::string(sceneName);
    WriteContent("scenes/" + name + ".yaml", yaml);
    Open(name);
}

void SceneTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Game().Frame();
}

void SceneTest::Seconds(float realSeconds) {
    Frames(RoundToInt(realSeconds * 60));
}

bool SceneTest::Until(FunctionRef<bool()> done, float withinRealSeconds) {
    // The condition is checked before the first frame and again after the last: one second allows
    // 60 frames and 61 checks.
    for (int left = RoundToInt(withinRealSeconds * 60); !done(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

Object& SceneTest::Named(std::string_view name) {
    // An active object wins. Otherwise inactive ones are searched too, and for "A/B/C" each object
    // called A is tried with the path "B/C" until one has it.
    if (const Handle<Object> active = FindByName(name)) return *active;

    const std::size_t slash = name.find('/');
    for (const Handle<Object>& root : Scenes::Roots()) {
        for (Handle<Transform> found : root->GetAllInChildren<Transform>(Include::Inactive)) {
            if (found->object().Name() != name.substr(0, slash)) continue;
            if (slash != std::string_view::npos) found = found->Find(name.substr(slash + 1));
            if (found) return found->object();
        }
    }
    throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
}

std::vector<std::string> SceneTest::TakeErrors() {
    const std::scoped_lock held(journal_->lock);
    // Leaves the list empty, so the destructor has nothing to report. `lines` keeps the text, and
    // `Logged` still counts it.
    return std::exchange(journal_->errors, {});
}

int SceneTest::Logged(std::string_view text) const {
    const std::scoped_lock held(journal_->lock);
    return static_cast<int>(
        std::ranges::count_if(journal_->lines, [&](const auto& line) { return Contains(line, text); }));
}

namespace {

MATCHER_P2(IsNear, expected, tolerance, "is within " + RealText(tolerance) + " of " + Value(expected).ToText()) {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

testing::Matcher<Vec3> Near(Vec3 expected, float tolerance) {
    return IsNear(expected, tolerance);
}

}  // namespace quarry

// Lives in glm's namespace because GoogleTest finds it by the type of its argument.
void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << quarry::Value(v).ToText();
}
