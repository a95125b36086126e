#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/online/Web.h"

namespace quarry {

struct HttpRequest {
    std::string address;
    /// An encoded form to post; without one the request is a GET.
    std::optional<std::string> form;
    WebLimits limits;
};

/// Blocks until the exchange has ended or `stop` is requested. Safe on any thread.
WebReply Exchange(const HttpRequest& request, std::stop_token stop);

}  // namespace quarry
