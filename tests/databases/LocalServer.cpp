#include "databases/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace varnholt::test {

namespace {

// Makes a self-signed certificate for 127.0.0.1, writes it to cert_path and returns a server
// context that presents it.
SSL_CTX* MakeTlsContext(const std::string& cert_path) {
  // One P-256 key is both the certificate's public key and its signing key, which makes the
  // certificate self-signed.
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert),
                   static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF));
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  for (auto [nid, value] :
       {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, key, EVP_sha256());
  FILE* f = std::fopen(cert_path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write the test certificate");
  PEM_write_X509(f, cert);
  std::fclose(f);
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  // The context keeps its own references to the certificate and key, so the local ones can be
  // freed below.
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, key);
  X509_free(cert);
  EVP_PKEY_free(key);
  return ctx;
}

// A plain or TLS connection.
struct Conn {
  int fd = -1;
  SSL* ssl = nullptr;
  int Read(char* buf, int n) { return ssl ? SSL_read(ssl, buf, n) : static_cast<int>(::recv(fd, buf, n, 0)); }
  // Loops because send and SSL_write may take only part of the data; MSG_NOSIGNAL turns a write to
  // a closed peer into an error instead of SIGPIPE.
  bool Write(const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
      const int n = ssl ? SSL_write(ssl, data.data() + done, static_cast<int>(data.size() - done))
                        : static_cast<int>(::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL));
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
};

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

}  // namespace

LocalServer::LocalServer(bool tls) : tls_(tls) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back after bind.
  addr.sin_port = 0;
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 16) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  if (tls_) {
    dir_ = (std::filesystem::temp_directory_path() /
            ("varnholt-tls-" + std::to_string(::getpid()) + "-" + std::to_string(port_)))
               .string();
    std::filesystem::create_directories(dir_);
    ca_file_ = dir_ + "/server.pem";
    ssl_ctx_ = MakeTlsContext(ca_file_);
  }
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalServer::~LocalServer() {
  // The acceptor is joined before the workers because only it appends to workers_, so the list no
  // longer changes while it is walked.
  stop_ = true;
  acceptor_.join();
  for (auto& w : workers_) w.join();
  ::close(listen_fd_);
  // Freed only after every worker is joined, since each worker builds its SSL object from this
  // context.
  if (ssl_ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ssl_ctx_));
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

// Replaces any earlier route for the same path; paths are matched exactly, so a query string makes
// a different key.
void LocalServer::Route(const std::string& path, ServerRoute route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LocalServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalServer::Requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(listen_fd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

void LocalServer::Serve(int fd) {
  Conn conn{fd, nullptr};
  if (tls_) {
    conn.ssl = SSL_new(static_cast<SSL_CTX*>(ssl_ctx_));
    SSL_set_fd(conn.ssl, fd);
    if (SSL_accept(conn.ssl) <= 0) {
      SSL_free(conn.ssl);
      ::close(fd);
      return;
    }
  }
  std::string head;
  char buf[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    // TLS may hold decrypted bytes that poll cannot see, so SSL_pending is checked first; the 100
    // ms timeout lets the stop flag end a wait on a silent client.
    if (!(conn.ssl && SSL_pending(conn.ssl) > 0) && ::poll(&p, 1, 100) <= 0) {
      if (stop_) break;
      continue;
    }
    const int n = conn.Read(buf, sizeof buf);
    if (n <= 0) break;
    head.append(buf, static_cast<size_t>(n));
  }
  ServerRoute route{404, {{"Content-Type", "text/html"}}, "<html><body>Not here</body></html>"};
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(head);
    const size_t sp1 = head.find(' ');
    // The path lies between the first two spaces: "GET /page HTTP/1.1" gives "/page".
    const size_t sp2 = head.find(' ', sp1 + 1);
    if (sp1 != std::string::npos && sp2 != std::string::npos) {
      auto it = routes_.find(head.substr(sp1 + 1, sp2 - sp1 - 1));
      if (it != routes_.end()) route = it->second;
    }
  }
  std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) + "\r\n";
  for (auto& [k, v] : route.headers) answer += k + ": " + v + "\r\n";
  // Content-Length always states the full body, so DropHalfway with a 100-byte body sends 50 bytes
  // under a header promising 100.
  answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n";
  switch (route.behaviour) {
    case ServerRoute::Behaviour::Normal:
      conn.Write(answer + route.body);
      break;
    case ServerRoute::Behaviour::DropHalfway:
      conn.Write(answer + route.body.substr(0, route.body.size() / 2));
      break;
    case ServerRoute::Behaviour::Trickle: {
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      bool sending = conn.Write(answer);
      for (size_t i = 0; sending && i < route.body.size() && !stop_; ++i) {
        sending = conn.Write(route.body.substr(i, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      break;
    }
    case ServerRoute::Behaviour::Stall:
      conn.Write(answer + route.body.substr(0, route.body.size() / 4));
      // Keep the connection open without sending until the client gives up.
      while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        // Ends when the client closes or fails; MSG_DONTWAIT keeps the read from blocking past the
        // stop check.
        if (::poll(&p, 1, 50) > 0 && ::recv(fd, buf, sizeof buf, MSG_DONTWAIT) <= 0) break;
      }
      break;
  }
  if (conn.ssl) {
    SSL_shutdown(conn.ssl);
    SSL_free(conn.ssl);
  }
  ::close(fd);
}

}  // namespace varnholt::test
