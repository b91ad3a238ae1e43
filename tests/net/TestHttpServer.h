// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests: a port picked by the system,
// one thread per connection, a fixed set of paths, stopped by its destructor.
//
//   /hello     200 "hello world"
//   /video     200, VideoBytes()
//   /missing   404 with a short page
//   /short     Content-Length 100, sends 10 bytes, closes
//   /huge      Content-Length of a petabyte, sends 16 bytes, closes
//   /redirect  302 to /video (with a body of its own)
//   /to-file   302 to file:///etc/hostname
//   /loop      302 to itself
//   /pair-a, /pair-b   each answers only once both were asked for (500 after 5 s alone)
//   /stall     Content-Length 1000, sends 10 bytes, then waits for the client to go away
//   /slow      200 "slow" after 50 ms; MostAtOnce() tells how many were served side by side
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fwtest {

class TestHttpServer {
public:
    TestHttpServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listenFd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }

    ~TestHttpServer() {
        {
            std::lock_guard<std::mutex> lock(pairMutex_);
            stop_ = true;
        }
        pairCv_.notify_all();
        acceptThread_.join();
        for (auto& t : connections_) t.join();
        ::close(listenFd_);
    }

    int Port() const { return port_; }
    int MostAtOnce() const { return mostAtOnce_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The body of /video: 200000 bytes of a fixed pattern.
    static std::string VideoBytes() {
        std::string s(200000, '\0');
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
        }
        return s;
    }

    // A port on 127.0.0.1 where nobody listens.
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    static void Send(int fd, const std::string& data) {
        std::size_t off = 0;
        while (off < data.size()) {
            const ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<std::size_t>(n);
        }
    }

    static std::string Head(const std::string& status, long long length,
                            const std::string& extra = "") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(length) +
               "\r\nConnection: close\r\n" + extra + "\r\n";
    }

    static void Answer(int fd, const std::string& status, const std::string& body,
                       const std::string& extra = "") {
        Send(fd, Head(status, static_cast<long long>(body.size()), extra) + body);
    }

    // Meets the other half of /pair-a and /pair-b; false when it never came.
    bool MeetPair() {
        std::unique_lock<std::mutex> lock(pairMutex_);
        ++pairArrived_;
        pairCv_.notify_all();
        return pairCv_.wait_for(lock, std::chrono::seconds(5),
                                [this] { return pairArrived_ >= 2 || stop_; }) && !stop_;
    }

    // Waits until the client closes the connection or the server stops.
    void WaitForClose(int fd) {
        char buf[256];
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0) return;
        }
    }

    void Serve(int fd) {
        std::string request;
        char buf[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto start = request.find(' ');
        const auto end = request.find(' ', start + 1);
        const std::string path =
            start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

        if (path == "/hello") {
            Answer(fd, "200 OK", "hello world");
        } else if (path == "/video") {
            Answer(fd, "200 OK", VideoBytes());
        } else if (path == "/short") {
            Send(fd, Head("200 OK", 100) + std::string(10, 'x'));
        } else if (path == "/huge") {
            Send(fd, Head("200 OK", 1000LL * 1000 * 1000 * 1000 * 1000) + std::string(16, 'x'));
        } else if (path == "/redirect") {
            Answer(fd, "302 Found", "moved", "Location: /video\r\n");
        } else if (path == "/to-file") {
            Answer(fd, "302 Found", "", "Location: file:///etc/hostname\r\n");
        } else if (path == "/loop") {
            Answer(fd, "302 Found", "", "Location: /loop\r\n");
        } else if (path == "/pair-a" || path == "/pair-b") {
            if (MeetPair()) {
                Answer(fd, "200 OK", path == "/pair-a" ? "A" : "B");
            } else {
                Answer(fd, "500 Internal Server Error", "alone");
            }
        } else if (path == "/slow") {
            const int now = ++atOnce_;
            for (int seen = mostAtOnce_; now > seen && !mostAtOnce_.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            --atOnce_;
            Answer(fd, "200 OK", "slow");
        } else if (path == "/stall") {
            Send(fd, Head("200 OK", 1000) + std::string(10, 'x'));
            WaitForClose(fd);
        } else {
            Answer(fd, "404 Not Found", "not found");
        }
        ::close(fd);
    }

    std::atomic<int> atOnce_{0};
    std::atomic<int> mostAtOnce_{0};
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptThread_;
    std::vector<std::thread> connections_;  // touched by the accept thread only until join
    std::mutex pairMutex_;
    std::condition_variable pairCv_;
    int pairArrived_ = 0;
};

}  // namespace fwtest
