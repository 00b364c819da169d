/*
 * Runs an httplib server on a thread of its own and passes each GET and POST to one handler, under
 * a mutex that also guards the list of requests received. The constructor returns once the server
 * is running, so url() can be used at once. The destructor first releases replies that hang, then
 * stops the server and joins the thread. PollUntil is the general waiting loop, and the
 * constructor uses it too.
 */
#include "loopback/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace corvanta {

struct LoopbackServer::Implementation {
    Handler handler;
    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::vector<Request> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs, so a handler needs no lock for its own state, but it must
        // not call requests(), which takes the same mutex.
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const Reply reply = handler(requests.back());
        // Waiting gives up the mutex, so other requests are answered while this one hangs.
        if (reply.hangs)
            stopped.wait(lock, [this] { return isStopping; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }
};

LoopbackServer::Handler LoopbackServer::GameServer() {
    return [stored = std::map<std::string, std::string>()](const Request& request) mutable -> Reply {
        if (request.method == "POST" && request.target == "/log/upload") {
            // Nothing is erased, so size plus one never repeats: the first upload gets "1" and is
            // read back from "/log/1".
            const std::string id = std::to_string(stored.size() + 1);
            stored["/log/" + id] = request.body;
            return {200, id};
        }
        if (request.method == "GET" && request.target == "/hello")
            return {200, "hello"};
        if (request.method == "GET" && stored.contains(request.target))
            return {200, stored[request.target]};
        return {404};
    };
}

LoopbackServer::LoopbackServer(Handler handler) : implementation_(std::make_unique<Implementation>()) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    Implementation& self = *implementation_;
    const auto serve = [&self](const httplib::Request& in, httplib::Response& out) { self.Serve(in, out); };
    self.handler = std::move(handler);
    self.server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    self.port = self.server.bind_to_any_port("127.0.0.1");
    self.listener = std::thread([&self] { self.server.listen_after_bind(); });
    PollUntil([] {}, [&self] { return self.server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, or a reply could miss the wake-up between testing the flag and
        // falling asleep.
        const std::lock_guard lock(implementation_->mutex);
        implementation_->isStopping = true;
    }
    // Must precede the join, since the listener ends only after its requests have, the hanging
    // ones included.
    implementation_->stopped.notify_all();
    implementation_->server.stop();
    implementation_->listener.join();
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(implementation_->port); }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(implementation_->mutex);
    return implementation_->requests;
}

bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& isDone) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    // A condition that already holds returns true without a sleep or a poll.
    while (!isDone()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        poll();
    }
    return true;
}

} // namespace corvanta
