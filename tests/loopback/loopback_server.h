// A real HTTP server on this machine, for as long as the object lives. It answers from its own threads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corvanta {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target; ///< The path with its query.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        bool hangs = false; ///< Says nothing until the server is destroyed.
    };

    using Handler = std::function<Reply(const Request&)>;

    /// Behaves as the game's server does: "/hello", "/log/upload" with ids from 1, and "/log/" with an id.
    static Handler GameServer();

    /// An address that refuses connections.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

    /// The handler is called for one request at a time.
    explicit LoopbackServer(Handler handler = GameServer());
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    std::string url() const;

    std::vector<Request> requests() const;

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation_;
};

/// Calls `poll` until `isDone`, and tells whether that came about within half a minute of real time.
bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& isDone);

} // namespace corvanta
