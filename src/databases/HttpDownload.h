// One HTTP or HTTPS GET into memory, shared by every database download.
//
// The transfer runs on the calling thread (the GUI calls it from a worker thread); progress goes
// to an observer and a cancel flag is polled. A download either succeeds completely (2xx status,
// whole body) or fails with a message that says why; a failure hands back no body, so callers
// never save or parse part of one. URLs in messages and progress texts have their user name and
// password removed.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kMaxDownloadBytes = size_t{256} * 1024 * 1024;

struct HttpRequest {
  std::string url;
  // Certificate file to trust instead of the system's store (a local test server's certificate).
  std::string ca_file;
  // A transfer that receives nothing for this long fails.
  uint32_t stall_limit_ms = 5000;
  // A transfer that receives fewer than min_bytes_per_second on average over slow_window_ms
  // fails too: a server that trickles a byte now and then never stalls, but never ends either.
  uint32_t min_bytes_per_second = 1024;
  uint32_t slow_window_ms = 30000;
  uint32_t connect_timeout_ms = 15000;
  size_t max_body = kMaxDownloadBytes;
  // Moved-permanently/temporarily answers followed at most this many times; never https -> http.
  int max_redirects = 5;
  // Set from another thread to stop the transfer at its next progress round.
  const std::atomic<bool>* cancel = nullptr;
};

enum class HttpStatus {
  Ok,
  EmptyUrl,
  BadUrl,
  Transport,  // connection, TLS or protocol failure
  HttpError,  // a status outside 2xx
  Truncated,  // the body ended before its Content-Length
  TooLarge,   // more than max_body bytes
  Stalled,    // nothing arrived for stall_limit_ms
  TooSlow,    // less than min_bytes_per_second over slow_window_ms
  Cancelled,
  RedirectRefused,  // https -> http, or a redirect without a target
  TooManyRedirects,
};

struct HttpResult {
  HttpStatus status = HttpStatus::Transport;
  long http_code = 0;
  int64_t content_length = -1;  // of the last answer; -1 when absent
  std::string content_type;
  std::string final_url;      // after redirects, without credentials
  std::vector<uint8_t> body;  // empty unless status is Ok
  std::string message;        // for a person; empty when status is Ok
  bool ok() const { return status == HttpStatus::Ok; }
};

// Told about a running transfer; called on the downloading thread.
class DownloadObserver {
 public:
  virtual ~DownloadObserver() = default;
  virtual void Started(const std::string& /*display_url*/) {}
  // Bytes received so far and the expected total (-1 when unknown).
  virtual void Progress(uint64_t /*received*/, int64_t /*total*/) {}
  virtual void Finished(const HttpResult& /*result*/) {}
};

// Trims the URL and puts "http://" in front when it names no scheme.
std::string NormaliseDownloadUrl(const std::string& url);
// The URL without user name and password, for anything a person or a log sees.
std::string RedactUrl(const std::string& url);

HttpResult HttpGetToBuffer(const HttpRequest& request, Clock& clock, DownloadObserver* observer = nullptr);

// "Downloading <bytes> .. <url>", the progress text of a running download.
std::string DownloadProgressText(uint64_t received, const std::string& display_url);

}  // namespace varnholt
