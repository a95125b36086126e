#pragma once

#include "engine/base/Text.h"
#include "soak/Effort.h"
#include "soak/Mutator.h"
#include "support/SceneTest.h"

namespace quarry {

/// A run that is fed damaged data. It may log errors, but it must not try for more memory than there is, and both
/// refuse some cases and accept others: otherwise the cases would not be reaching it.
class MutationTest : public SceneTest {
protected:
    static constexpr int kCases = Effort(10'000);

    /// `accepts` tries one case, and returns whether the game took it.
    void Try(int count, FunctionRef<bool(Mutator&)> accepts, int firstSeed = 0) {
        int accepted = 0;
        ForEachMutation(firstSeed, count, [&](Mutator& mutator) {
            accepted += accepts(mutator);
            (void)NoErrors();
        });
        Quit();
        TakeErrors();
        if (HasFailure()) return;
        EXPECT_GT(accepted, count / 20);
        EXPECT_LT(accepted, count);
    }

    /// Since the last call.
    bool NoErrors() {
        const std::vector<std::string> errors = TakeErrors();
        for (const std::string& error : errors) {
            for (const char* sign : {"bad_alloc", "bad_array_new_length", "max_size"}) {
                EXPECT_FALSE(Contains(error, sign)) << error;
            }
        }
        return errors.empty();
    }
};

}  // namespace quarry
