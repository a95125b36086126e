#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quarry {

/// A real HTTP server on 127.0.0.1 and a free port. A path that it has not been told about is a 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query, as it was sent.
        std::string target;
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>".
    std::string Address() const;

    /// Each says how to answer `path` from now on, whatever the method and the query.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string address);
    /// Announces `body`, sends half of it and drops the connection.
    void CutOff(const std::string& path, std::string body);
    /// Answers nothing until the server stops.
    void Hang(const std::string& path);

    /// From now on connections are refused.
    void Stop();

    /// All that it has been asked so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace quarry
