/*
 * Checks an address, offers it to the host's opener if there is one, and notes it for the run once
 * it is taken. Without an opener an allowed link counts as taken; a refusal by either check is
 * logged and not noted.
 */
#include "engine/online/Links.h"

#include <strings.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"

namespace quarry::Links {
namespace {

RunStatic<std::vector<std::string>> opened;
RunStatic<std::function<bool(const std::string&)>> hostOpener;

// The size test comes first, so that the comparison stays within the view, and it also refuses a
// bare "mailto:". Case does not matter, but a blank or control character anywhere does.
bool HasScheme(std::string_view address, std::string_view scheme) {
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0 &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool Open(std::string_view address) {
    const std::string link(address);
    const bool allowed = IsWebAddress(link) || HasScheme(link, "mailto:");
    if (!allowed || (*hostOpener && !(*hostOpener)(link))) {
        Log::Warning("Cannot open the link {}", link);
        return false;
    }
    opened->push_back(link);
    return true;
}

bool IsWebAddress(std::string_view address) {
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

const std::vector<std::string>& Opened() {
    return *opened;
}

void SetOpener(std::function<bool(const std::string&)> opener) {
    *hostOpener = std::move(opener);
}

}  // namespace quarry::Links
