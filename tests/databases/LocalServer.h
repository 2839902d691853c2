// A small HTTP/HTTPS server on 127.0.0.1 for download tests: each path answers with a fixed
// status, headers and body, or misbehaves (stalls, drops the connection half-way, trickles). The HTTPS
// variant makes a fresh self-signed certificate for 127.0.0.1 and offers it as the CA file.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varnholt::test {

struct ServerRoute {
  // Trickle: the body goes out one byte every millisecond, as a server on a failing line sends.
  enum class Behaviour { Normal, Stall, DropHalfway, Trickle };
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  Behaviour behaviour = Behaviour::Normal;
};

class LocalServer {
 public:
  explicit LocalServer(bool tls);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  void Route(const std::string& path, ServerRoute route);
  int port() const { return port_; }
  // "http[s]://127.0.0.1:<port><path>"
  std::string Url(const std::string& path) const;
  const std::string& ca_file() const { return ca_file_; }
  // The request heads received so far.
  std::vector<std::string> Requests();

 private:
  void AcceptLoop();
  void Serve(int fd);

  bool tls_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::string ca_file_;
  std::string dir_;
  void* ssl_ctx_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::map<std::string, ServerRoute> routes_;
  std::vector<std::string> requests_;
  std::vector<std::thread> workers_;
};

}  // namespace varnholt::test
