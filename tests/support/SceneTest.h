#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Run.h"
#include "support/TemporaryFolder.h"

namespace quarry {

/// A real run without a window, on a fresh save, over the game's content with tests/content laid on top.
/// The run starts on first use, so a test may change `options` before. Any error that is logged and not claimed
/// with `TakeErrors` fails the test.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    quarry::Run& Game();
    /// Ends the run; the next use starts another on the same save.
    void Quit();

    /// Adds a content file, or hides one, for this test only.
    void WriteContent(const std::string& path, std::string_view text);

    /// Opens a scene and plays one frame, so that its components have started.
    void Open(std::string_view scene);
    /// The same for a scene written in place: `objects` is what a scene file has under `objects:`.
    void OpenObjects(std::string_view objects, std::string_view sceneName = {});

    void Frames(int count);
    void Seconds(float realSeconds);
    /// Plays until `done` holds, and returns false when it did not in time.
    [[nodiscard]] bool Until(FunctionRef<bool()> done, float withinRealSeconds = 30);

    /// The object of that name in the open scenes, active or not; throws when there is none.
    Object& Named(std::string_view name);
    /// Its component of a class.
    template <class T>
    T& Named(std::string_view name) {
        return *Named(name).Get<T>();
    }

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// How many lines of any level contained `text`.
    int Logged(std::string_view text) const;

    RunOptions options;

private:
    struct Journal;

    TemporaryFolder folder_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<quarry::Run> run_;
    int scenesWritten_ = 0;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Vec3> Near(Vec3 expected, float tolerance = 1e-3f);

}  // namespace quarry

namespace glm {

void PrintTo(const vec3& v, std::ostream* out);

}  // namespace glm
