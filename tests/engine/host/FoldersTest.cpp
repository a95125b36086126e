/*
 * Checks which folder is chosen for user data by setting XDG_DATA_HOME and HOME for one case at a
 * time and comparing the result with the expected path. A guard object puts the real environment
 * back after each case.
 */
#include "engine/host/Folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace quarry {
namespace {

/// Sets or unsets a variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string, since the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~Variable() { Set(old_); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataFolder, FallsBackToTheAccountsHomeWhenNoVariableNamesAnAbsoluteFolder) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const std::string fromAccount = std::string(account->pw_dir) + "/.local/share/game";
    struct Case {
        std::optional<std::string> data, home;
        std::string folder;
    };
    // A relative or empty value counts as unset: "data" is passed over for HOME, and "home/player"
    // for the account's folder.
    for (const Case& each :
         {Case{"/data", "/home/player", "/data/game"}, Case{"data", "/home/player", "/home/player/.local/share/game"},
          Case{std::nullopt, std::nullopt, fromAccount}, Case{"", "", fromAccount},
          Case{"data", "home/player", fromAccount}}) {
        const Variable data("XDG_DATA_HOME", each.data), home("HOME", each.home);
        EXPECT_EQ(UserDataFolder("game"), each.folder)
            << each.data.value_or("unset") << ", " << each.home.value_or("unset");
    }
}

}  // namespace
}  // namespace quarry
