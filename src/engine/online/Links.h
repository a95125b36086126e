#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Hands addresses to the player's browser or mail program.
namespace quarry::Links {

/// Takes http, https and mailto only, and returns whether the link was taken.
bool Open(std::string_view address);

/// An http or https address.
bool IsWebAddress(std::string_view address);

/// Every link that was taken in this run.
const std::vector<std::string>& Opened();

/// Until the host gives the run an opener, links are only noted. The opener must not use a shell.
void SetOpener(std::function<bool(const std::string&)> opener);

}  // namespace quarry::Links
