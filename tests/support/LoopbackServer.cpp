/*
 * Answers HTTP requests from a table that maps a path to a function, and records each request it
 * receives. The server runs on a listener thread while the test changes the table, so one mutex
 * guards the table, the record and the stop flag. Stopping first wakes the answers that hang, then
 * ends the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace quarry {

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void Set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    // Returns a copy of the answer for the caller to run once the lock is released. The answer set
    // by `Hang` takes the same mutex and would deadlock if it ran in here.
    Answer Receive(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        if (const auto answer = answers.find(request.path); answer != answers.end()) return answer->second;
        return [](httplib::Response& response) { response.status = 404; };
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    [[maybe_unused]] static const int bypassAnyProxy = setenv("no_proxy", "127.0.0.1", 1);

    // The raw pointer stays valid because the destructor joins the listener before `state_` is
    // freed.
    const auto handle = [state = state_.get()](const httplib::Request& request, httplib::Response& response) {
        state->Receive(request)(response);
    };
    state_->server.Get(".*", handle).Post(".*", handle);
    // Binding before the thread starts means that the port is known as soon as the constructor
    // returns.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback interface");

    state_->listener = std::thread([state = state_.get()] { state->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();  // until then it would miss a stop
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    state_->Set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string address) {
    state_->Set(path, [address = std::move(address)](httplib::Response& response) { response.set_redirect(address); });
}

void LoopbackServer::CutOff(const std::string& path, std::string body) {
    state_->Set(path, [body = std::move(body)](httplib::Response& response) {
        // Runs after the answer has returned, so it holds its own copy of the body. For 10 bytes
        // the client is promised 10 and gets 5; returning false then makes the server give up the
        // connection.
        const auto sendHalf = [body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        response.set_content_provider(body.size(), "application/octet-stream", sendHalf);
    });
}

void LoopbackServer::Hang(const std::string& path) {
    state_->Set(path, [state = state_.get()](httplib::Response& response) {
        std::unique_lock lock(state->mutex);
        // Waiting releases the mutex, so other paths are still answered meanwhile.
        state->stopping.wait(lock, [&] { return state->stopped; });
        response.status = 503;
    });
}

void LoopbackServer::Stop() {
    {
        const std::scoped_lock lock(state_->mutex);
        // The destructor calls this again after an explicit stop, and joining the thread twice
        // would throw.
        if (std::exchange(state_->stopped, true)) return;
    }
    // Must come before the join, as the listener finishes only when its running answers have.
    state_->stopping.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace quarry
