/*
 * Answers web requests either at once, from bundled content or with a failure, or through a thread
 * per request. Both kinds of answer go through a promise, and only the Input stage copies them
 * into the reply that the caller holds. Callers therefore see a reply change on the main thread
 * alone and need no lock.
 */
#include "engine/online/Web.h"

#include <fmt/core.h>

#include <cctype>
#include <chrono>
#include <future>
#include <thread>

#include "engine/content/Content.h"
#include "engine/online/Http.h"
#include "engine/online/Links.h"
#include "engine/scene/Run.h"
#include "engine/storage/Files.h"

namespace quarry::Web {
namespace {

constexpr std::string_view kBundled = "bundled:";

/// A run in lockstep outruns the wall clock. While a server is being asked it slows to about real time, so that
/// a prompt answer comes in the next frame and a missing one holds nothing up.
constexpr std::chrono::milliseconds kLockstepPatience{17};

WebReply Failure(std::string error, int status = 0) {
    return {.done = true, .status = status, .error = std::move(error)};
}

WebReply AnswerFromContent(const HttpRequest& request) {
    // Accepts a form before the path is looked at, so a post succeeds with an empty body even
    // where no such content exists.
    if (request.form) return {.done = true, .status = 200};

    std::string_view path = std::string_view(request.address).substr(kBundled.size());
    // Without a question mark, find returns npos and the whole path stays. From "bundled:/a/b?x=1"
    // the steps leave "a/b".
    path = path.substr(0, path.find('?'));
    while (path.starts_with('/')) path.remove_prefix(1);

    auto body = StaysInside(path) ? Content::ReadFile(fmt::format("online/{}", path)) : std::nullopt;
    if (!body) return Failure("HTTP status 404", 404);
    // The status stays 200, but the error text makes Succeeded return false.
    if (body->size() > request.limits.bytes) return Failure("The reply is too large", 200);
    return {.done = true, .status = 200, .body = std::move(*body)};
}

/// None for a request that needs a server.
std::optional<WebReply> AnswerLocally(const HttpRequest& request) {
    // Comes first so that an offline run refuses bundled addresses as well.
    if (!Reachable()) return Failure("No connection");
    if (request.address.starts_with(kBundled)) return AnswerFromContent(request);
    if (!Links::IsWebAddress(request.address)) return Failure("Not a web address");
    return std::nullopt;
}

class Transfers : public System {
public:
    WebRequest Begin(HttpRequest request) {
        std::promise<WebReply> outcome;
        // The reference holds only until the next emplace_back, which may move the elements.
        Transfer& transfer = transfers_.emplace_back(Transfer{std::make_shared<WebReply>(), outcome.get_future()});
        if (auto reply = AnswerLocally(request)) {
            outcome.set_value(std::move(*reply));
        } else {
            // std::jthread supplies its own stop token as the first argument of Fetch;
            // request_stop in Cancel reaches the exchange through it.
            transfer.thread = std::jthread(Fetch, std::move(request), std::move(outcome));
        }
        return transfer.reply;
    }

    void Cancel(const WebRequest& request) {
        // Requests are matched by the identity of the shared reply. One that has ended is no
        // longer in the list, so cancelling it does nothing, and a locally answered one has no
        // thread to stop.
        const auto transfer = std::ranges::find(transfers_, request, [](const Transfer& each) { return each.reply; });
        if (transfer != transfers_.end()) transfer->thread.request_stop();
    }

    void OnStage(Stage stage) override {
        if (stage != Stage::Input || transfers_.empty()) return;

        // One deadline serves all transfers, so many slow ones together still hold a frame up by
        // 17 ms at most. Outside lockstep it has already passed, and the wait is a mere poll.
        auto deadline = std::chrono::steady_clock::now();
        if (Run::Current().Options().lockstep) deadline += kLockstepPatience;
        for (Transfer& transfer : transfers_) {
            if (transfer.outcome.wait_until(deadline) == std::future_status::ready) {
                *transfer.reply = transfer.outcome.get();
            }
        }
        // Removing a transfer joins its thread, which has already delivered its outcome by then.
        // The caller's shared pointer keeps the reply alive.
        std::erase_if(transfers_, [](const Transfer& transfer) { return transfer.reply->done; });
    }

private:
    struct Transfer {
        std::shared_ptr<WebReply> reply;
        std::future<WebReply> outcome;
        /// Ending it cancels the exchange.
        std::jthread thread;
    };

    // Runs on the worker thread and delivers through the promise; the shared reply is left to
    // OnStage.
    static void Fetch(std::stop_token stop, const HttpRequest& request, std::promise<WebReply> outcome) {
        outcome.set_value(Exchange(request, std::move(stop)));
    }

    std::vector<Transfer> transfers_;
};

}  // namespace

WebRequest Get(std::string_view address, WebLimits limits) {
    return Run::Get<Transfers>().Begin({std::string(address), std::nullopt, limits});
}

WebRequest Post(std::string_view address, const Form& form, WebLimits limits) {
    std::string body;
    // The separator goes before every field but the first. Names and values are escaped, so an "&"
    // or "=" within them cannot split a field.
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return Run::Get<Transfers>().Begin({std::string(address), std::move(body), limits});
}

void Cancel(const WebRequest& request) {
    Run::Get<Transfers>().Cancel(request);
}

bool Reachable() {
    return !Run::Current().Options().offline;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    // The byte is unsigned because std::isalnum is undefined for negative values, which bytes of
    // UTF-8 beyond ASCII could be as plain char.
    for (unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '*') {
            escaped += static_cast<char>(byte);
        } else {
            // For example, "a b/c" becomes "a+b%2Fc".
            escaped += byte == ' ' ? "+" : fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

}  // namespace quarry::Web
