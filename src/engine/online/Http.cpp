/*
 * Carries out one HTTP exchange on the calling thread and turns every outcome into a `WebReply`
 * that is done. `Exchange` creates the transfer, `Configure` sets its limits and its receiver, and
 * `Perform` drives it until it ends or a stop is requested. The body is handed over only for a 2xx
 * status; otherwise `Describe` supplies the error text.
 */
#include "engine/online/Http.h"

#include <curl/curl.h>

namespace quarry {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

/// Counts the bytes as they arrive, since a server's announced size proves nothing.
struct BoundedBody {
    std::size_t limit;
    std::string bytes;

    // The subtraction cannot wrap, since `bytes` never grows past `limit`. With a limit of 10 and
    // 8 bytes held, a chunk of 2 is taken and one of 3 is refused whole, which ends the transfer
    // with `CURLE_WRITE_ERROR`.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& body = *static_cast<BoundedBody*>(self);
        if (size > body.limit - body.bytes.size()) return CURL_WRITEFUNC_ERROR;
        body.bytes.append(data, size);
        return size;
    }
};

void Configure(CURL* transfer, const HttpRequest& request, BoundedBody& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.seconds * 1000));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // quitting does not wait for a name lookup
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, BoundedBody::Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    // This also makes the request a POST. libcurl does not copy the form, so `request` must
    // outlive the transfer, as must `body`.
    if (request.form) curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.form->c_str());
}

/// Like `curl_easy_perform`, which cannot be woken from another thread.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver || curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;

    // Cuts a poll short when a stop is requested. It is declared after `driver` and so destroyed
    // first, which keeps the wake-up from reaching a driver that is already freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }

    int waiting = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &waiting);
    // There is no message when the loop was left before the transfer ended. The result is copied
    // out now because removing the handle invalidates `outcome`.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

std::string Describe(CURLcode failure, long status) {
    if (failure == CURLE_WRITE_ERROR) return "The reply is too large";
    // `CURLE_OK` gets here when the exchange worked but the status is not 2xx, such as 304.
    if (failure == CURLE_OK || failure == CURLE_HTTP_RETURNED_ERROR) return "HTTP status " + std::to_string(status);
    return curl_easy_strerror(failure);
}

}  // namespace

WebReply Exchange(const HttpRequest& request, std::stop_token stop) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) return {.done = true, .error = curl_easy_strerror(CURLE_FAILED_INIT)};

    BoundedBody body{request.limits.bytes};
    Configure(transfer.get(), request, body);
    const CURLcode result = Perform(transfer.get(), stop);
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);

    WebReply reply{.done = true, .status = static_cast<int>(status)};
    if (result == CURLE_OK && status / 100 == 2) {
        reply.body = std::move(body.bytes);
    } else {
        reply.error = Describe(result, status);
    }
    return reply;
}

}  // namespace quarry
