#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

namespace quarry {

/// How far a web request has come. It changes only between frames.
struct WebReply {
    bool done = false;
    /// The HTTP status; 0 when no server answered.
    int status = 0;
    /// Why it failed, an error status included; empty when it did not.
    std::string error;
    /// Empty unless it succeeded.
    std::string body;

    bool Succeeded() const { return done && error.empty(); }
};

/// Dropping the last copy does not cancel the request.
using WebRequest = std::shared_ptr<const WebReply>;

struct WebLimits {
    /// Wall-clock time for the whole exchange.
    float seconds = 15;
    std::size_t bytes = 1 << 20;
};

/// `bundled:a/b?query` is answered in the next frame from content/online/a/b, and accepts any post. An http or https
/// address is fetched off the main thread. Every other address fails, and so does every request of an offline run.
namespace Web {

using Form = std::vector<std::pair<std::string, std::string>>;

WebRequest Get(std::string_view address, WebLimits limits = {});
WebRequest Post(std::string_view address, const Form& form, WebLimits limits = {});

/// Ends the exchange if it is still under way, so that the request soon fails.
void Cancel(const WebRequest& request);

/// There is a network at all; it says nothing about any one server.
bool Reachable();

/// As a form field is encoded: a blank becomes "+", and every other unsafe byte "%" and two hexadecimal digits.
std::string Escape(std::string_view text);

}  // namespace Web

/// Waits for a request to end, well or badly.
class WaitForReply : public Wait {
public:
    explicit WaitForReply(const WebRequest& request) : Wait(Kind::Frame), request_(request) {}
    bool await_ready() const override { return request_->done; }

private:
    bool Satisfied() const override { return request_->done; }

    WebRequest request_;
};

}  // namespace quarry
