/*
 * Downloads one HTTP or HTTPS document into memory through libcurl, which is loaded at run time,
 * and follows redirects itself. It enforces limits on size, stalls, speed and cancellation. For
 * each hop, HttpGetToBuffer builds a fresh easy handle whose callbacks, OnBody and OnProgress,
 * share one Transfer record. On a breach they set a flag and return a value that makes libcurl
 * abort. After the transfer, the flags and codes are checked in a fixed order to pick one
 * HttpStatus. Every message passes through Scrub, which replaces the first URL's user-info with
 * ***.
 */
#include "databases/HttpDownload.h"

// Plain function declarations: the calls below go through pointers, not the checking macros.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "support/Translate.h"

namespace varnholt {

namespace {

// Every byte at or below space counts as blank, control characters included; the cast keeps bytes
// above 127 from reading as negative and being trimmed.
std::string Trim(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// This lowers ASCII only, which is all that scheme comparisons need.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Start and end of the authority part ("user:pass@host:port") of a URL with a scheme.
bool AuthorityRange(const std::string& url, size_t& begin, size_t& end) {
  const size_t scheme_end = url.find("://");
  if (scheme_end == std::string::npos) return false;
  begin = scheme_end + 3;
  end = url.find_first_of("/?#", begin);
  if (end == std::string::npos) end = url.size();
  return true;
}

// The user-info part of the URL ("user:pass"), empty when there is none.
std::string UserInfo(const std::string& url) {
  size_t b = 0;
  size_t e = 0;
  if (!AuthorityRange(url, b, e)) return {};
  // The search runs backwards from the end of the authority, so an '@' in the path or query is
  // ignored; a match before begin lies outside the authority.
  const size_t at = url.rfind('@', e == 0 ? 0 : e - 1);
  if (at == std::string::npos || at < b) return {};
  return url.substr(b, at - b);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  // The search resumes after the inserted text, so a replacement that itself contains the searched
  // text is not matched again.
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
    text.replace(pos, what.size(), with);
}

// Removes every trace of the URL's credentials from a text a person will see.
std::string Scrub(std::string text, const std::string& user_info) {
  if (user_info.empty()) return text;
  ReplaceAll(text, user_info, "***");
  const size_t colon = user_info.find(':');
  if (colon != std::string::npos) {
    const std::string password = user_info.substr(colon + 1);
    // The password is also replaced on its own, in case a message quotes it without the user name;
    // a one-character password is left, since replacing it would mask that character everywhere in
    // the message.
    if (password.size() >= 2) ReplaceAll(text, password, "***");
  }
  return text;
}

bool IsRedirect(long code) {
  // A 303 and other 3xx codes are not followed; they end as an HTTP error below.
  return code == 301 || code == 302 || code == 307 || code == 308;
}

// libcurl, and the two dozen libraries it brings with it, are loaded on the first download
// rather than when the program starts: most runs of the command-line program never download,
// and loading them costs every run several milliseconds.
struct CurlApi {
  // The pointer types come from the curl.h declarations, so every call is checked against the real
  // signatures.
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_header) easy_header = nullptr;
};

// Looks up one symbol and casts it to the member's pointer type; it returns false when the library
// lacks that symbol.
template <typename Fn>
bool Resolve(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  return fn != nullptr;
}

// The loaded library, or nullptr when it cannot be loaded; loaded and initialised once.
const CurlApi* Curl() {
  // The static local is initialised once, and a failure is remembered too, so later calls return
  // nullptr without trying dlopen again.
  static const CurlApi* api = []() -> const CurlApi* {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static CurlApi a;
    bool ok =
        Resolve(library, "curl_global_init", a.global_init) && Resolve(library, "curl_easy_init", a.easy_init) &&
        Resolve(library, "curl_easy_setopt", a.easy_setopt) && Resolve(library, "curl_easy_perform", a.easy_perform) &&
        Resolve(library, "curl_easy_getinfo", a.easy_getinfo) &&
        Resolve(library, "curl_easy_cleanup", a.easy_cleanup) &&
        Resolve(library, "curl_easy_strerror", a.easy_strerror) && Resolve(library, "curl_easy_header", a.easy_header);
    // A missing symbol or a failed global init makes the whole API unavailable.
    if (!ok || a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &a;  // the library stays loaded until the program ends
  }();
  return api;
}

// Holds the per-hop state shared with both callbacks. The flags record why a callback aborted,
// because libcurl then reports only a generic callback error.
struct Transfer {
  const HttpRequest* request = nullptr;
  Clock* clock = nullptr;
  DownloadObserver* observer = nullptr;
  CURL* curl = nullptr;
  std::vector<uint8_t> body;
  uint64_t last_bytes = 0;
  uint64_t last_data_ms = 0;
  uint64_t window_start_ms = 0;  // the slow-transfer measure: since when, and the bytes then
  uint64_t window_start_bytes = 0;
  bool window_started = false;
  bool stalled = false;
  bool too_slow = false;
  bool cancelled = false;
  bool too_large = false;
  bool reserved = false;
  bool redirecting = false;
};

// libcurl hands over size*count bytes; returning any other count aborts the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->redirecting) return n;  // the page of a redirect is not the document
  // The first call of each hop checks the status and the declared length before anything is
  // stored.
  if (!t->reserved) {
    t->reserved = true;
    long code = 0;
    Curl()->easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &code);
    // A redirect's body is swallowed, and the flag also stops progress reports for this hop.
    if (IsRedirect(code)) {
      t->redirecting = true;
      return n;
    }
    curl_off_t length = -1;
    Curl()->easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // A declared length above max_body is refused before any byte is kept; with max_body at 64
    // MiB, a Content-Length of 100000000 aborts at once.
    if (length > 0 && static_cast<uint64_t>(length) > t->request->max_body) {
      t->too_large = true;
      return 0;
    }
    if (length > 0) t->body.reserve(static_cast<size_t>(length));
  }
  // The running total is checked too, because the length may be absent, or count encoded bytes
  // while the body grows decoded.
  if (t->body.size() + n > t->request->max_body) {
    t->too_large = true;
    return 0;
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // Cancellation is noticed at the next progress call.
  if (t->request->cancel && t->request->cancel->load()) {
    t->cancelled = true;
    return 1;
  }
  const uint64_t now = t->clock->NowMs();
  // The rate is measured from the first byte of the answer on: connecting is timed apart.
  if (!t->window_started && dlnow > 0) {
    t->window_started = true;
    t->window_start_ms = now;
    t->window_start_bytes = 0;
  }
  // New bytes reset the stall timer. Before the first byte, the timer runs from the hop's start,
  // so the stall limit also covers the wait for an answer.
  if (static_cast<uint64_t>(dlnow) != t->last_bytes) {
    t->last_bytes = static_cast<uint64_t>(dlnow);
    t->last_data_ms = now;
    if (t->observer && !t->redirecting)
      t->observer->Progress(t->last_bytes, dltotal > 0 ? static_cast<int64_t>(dltotal) : -1);
  } else if (now - t->last_data_ms >= t->request->stall_limit_ms) {
    t->stalled = true;
    return 1;
  }
  const uint64_t span = now - t->window_start_ms;
  if (t->window_started && t->request->slow_window_ms > 0 && span >= t->request->slow_window_ms) {
    const uint64_t got = static_cast<uint64_t>(dlnow) - t->window_start_bytes;
    // The rate check multiplies instead of dividing. With a minimum of 10240 B/s over a 30000 ms
    // window, 200000 bytes gives 200000000 < 307200000, so the transfer is too slow.
    if (got * 1000 < static_cast<uint64_t>(t->request->min_bytes_per_second) * span) {
      t->too_slow = true;
      return 1;
    }
    // Each window is judged on its own bytes.
    t->window_start_ms = now;
    t->window_start_bytes = static_cast<uint64_t>(dlnow);
  }
  return 0;
}

// Handles exist only after Curl() succeeded, so the pointer is valid here.
struct CurlDeleter {
  void operator()(CURL* c) const { Curl()->easy_cleanup(c); }
};

HttpResult Fail(HttpStatus status, std::string message) {
  HttpResult r;
  r.status = status;
  r.message = std::move(message);
  return r;
}

}  // namespace

std::string NormaliseDownloadUrl(const std::string& url) {
  std::string u = Trim(url);
  if (u.empty()) return u;
  const std::string lower = Lower(u);
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) u = "http://" + u;
  return u;
}

std::string RedactUrl(const std::string& url) {
  size_t b = 0;
  size_t e = 0;
  if (!AuthorityRange(url, b, e)) return url;
  const size_t at = e == 0 ? std::string::npos : url.rfind('@', e - 1);
  if (at == std::string::npos || at < b) return url;
  return url.substr(0, b) + url.substr(at + 1);
}

std::string DownloadProgressText(uint64_t received, const std::string& display_url) {
  return FormatText(VT("HttpDownload", "Downloading %1 .. %2"), {std::to_string(received), display_url});
}

HttpResult HttpGetToBuffer(const HttpRequest& request, Clock& clock, DownloadObserver* observer) {
  std::string url = NormaliseDownloadUrl(request.url);
  const std::string user_info = UserInfo(url);
  const std::string first_display = RedactUrl(url);
  if (observer) observer->Started(first_display);
  // Every exit goes through here, so the message is scrubbed and Finished is called exactly once,
  // while Started is called once for the first URL only.
  auto finish = [&](HttpResult r) {
    r.message = Scrub(r.message, user_info);
    if (observer) observer->Finished(r);
    return r;
  };
  if (url.empty()) return finish(Fail(HttpStatus::EmptyUrl, VT("HttpDownload", "No download address is set.")));
  if (!Curl())
    return finish(Fail(HttpStatus::Transport,
                       VT("HttpDownload", "Download failed: the network library (libcurl.so.4) could not be loaded.")));

  // Redirects are followed by hand, so each target's scheme can be checked first; hop counts the
  // redirects taken so far.
  for (int hop = 0;; ++hop) {
    const std::string display = RedactUrl(url);
    // A fresh handle is made for each hop and freed by CurlDeleter when the iteration ends,
    // including on continue.
    std::unique_ptr<CURL, CurlDeleter> handle(Curl()->easy_init());
    if (!handle)
      return finish(
          Fail(HttpStatus::Transport, VT("HttpDownload", "Download failed: the network library did not start.")));
    CURL* c = handle.get();
    Transfer t;
    t.request = &request;
    t.clock = &clock;
    t.observer = observer;
    t.curl = c;
    t.last_data_ms = clock.NowMs();
    // The error buffer must outlive easy_perform, and it lives for this iteration.
    char error_text[CURL_ERROR_SIZE] = {0};
    Curl()->easy_setopt(c, CURLOPT_URL, url.c_str());
    Curl()->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals, which matters in a multithreaded program that uses
    // timeouts.
    Curl()->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl()->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // The empty string accepts every encoding libcurl supports, and libcurl decodes the body.
    Curl()->easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    Curl()->easy_setopt(c, CURLOPT_USERAGENT, "Varnholt");
    Curl()->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout_ms));
    Curl()->easy_setopt(c, CURLOPT_ERRORBUFFER, error_text);
    Curl()->easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    Curl()->easy_setopt(c, CURLOPT_WRITEDATA, &t);
    Curl()->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    Curl()->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Curl()->easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    if (!request.ca_file.empty()) Curl()->easy_setopt(c, CURLOPT_CAINFO, request.ca_file.c_str());

    const CURLcode rc = Curl()->easy_perform(c);
    long code = 0;
    Curl()->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    curl_off_t length = -1;
    Curl()->easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const char* type = nullptr;
    Curl()->easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type);

    HttpResult r;
    r.http_code = code;
    r.content_length = length >= 0 ? static_cast<int64_t>(length) : -1;
    r.content_type = type ? type : "";
    // This records the redacted address of this hop, not of the first request.
    r.final_url = display;
    // "Download failed: <why> (<where>)"; libcurl's own words for a transport failure stay as
    // libcurl gives them.
    auto failed = [&](HttpStatus s, const std::string& why) {
      r.status = s;
      r.message = FormatText(VT("HttpDownload", "Download failed: %1 (%2)"), {why, display});
      return finish(std::move(r));
    };
    auto closed_after = [&](uint64_t received) {
      return r.content_length >= 0
                 ? FormatText(VT("HttpDownload", "the connection closed after %1 of %2 bytes"),
                              {std::to_string(received), std::to_string(r.content_length)})
                 : FormatText(VT("HttpDownload", "the connection closed after %1 bytes"), {std::to_string(received)});
    };

    // The flags are checked before rc, because a callback abort shows only as a generic error;
    // their order sets priority: cancel, stall, slow, size.
    if (t.cancelled) return failed(HttpStatus::Cancelled, VT("HttpDownload", "cancelled"));
    if (t.stalled)
      return failed(HttpStatus::Stalled, FormatText(VT("HttpDownload", "no data arrived for %1 seconds"),
                                                    {std::to_string(request.stall_limit_ms / 1000)}));
    if (t.too_slow)
      return failed(HttpStatus::TooSlow,
                    FormatText(VT("HttpDownload", "the server sent less than %1 KiB/s for %2 seconds"),
                               {std::to_string(request.min_bytes_per_second / 1024),
                                std::to_string(request.slow_window_ms / 1000)}));
    if (t.too_large)
      return failed(HttpStatus::TooLarge, FormatText(VT("HttpDownload", "the document is larger than %1 MiB"),
                                                     {std::to_string(request.max_body >> 20)}));
    // The connection ended with fewer bytes than announced.
    if (rc == CURLE_PARTIAL_FILE) return failed(HttpStatus::Truncated, closed_after(t.body.size()));
    if (rc != CURLE_OK) {
      // libcurl's detailed error text is preferred, with the generic text for the code as the
      // fallback.
      std::string why = error_text[0] ? error_text : Curl()->easy_strerror(rc);
      return failed(HttpStatus::Transport, why);
    }
    if (IsRedirect(code)) {
      char* target = nullptr;
      // libcurl fills in the absolute target even though it does not follow it.
      Curl()->easy_getinfo(c, CURLINFO_REDIRECT_URL, &target);
      if (!target || !*target)
        return failed(HttpStatus::RedirectRefused,
                      VT("HttpDownload", "the server moved the document without saying where"));
      const std::string next = target;
      if (Lower(url).rfind("https://", 0) == 0 && Lower(next).rfind("https://", 0) != 0)
        return failed(
            HttpStatus::RedirectRefused,
            FormatText(VT("HttpDownload", "the server redirected a secure download to %1"), {RedactUrl(next)}));
      if (Lower(next).rfind("http://", 0) != 0 && Lower(next).rfind("https://", 0) != 0)
        return failed(HttpStatus::RedirectRefused,
                      FormatText(VT("HttpDownload", "the server redirected to %1"), {RedactUrl(next)}));
      // With max_redirects 5, hops 0 to 4 may redirect; a sixth redirect response fails.
      if (hop >= request.max_redirects)
        return failed(HttpStatus::TooManyRedirects, FormatText(VT("HttpDownload", "more than %1 redirects"),
                                                               {std::to_string(request.max_redirects)}));
      url = next;
      continue;
    }
    // Any non-2xx answer is an error, including 303 and 304.
    if (code < 200 || code > 299)
      return failed(HttpStatus::HttpError,
                    FormatText(VT("HttpDownload", "HTTP response code %1"), {std::to_string(code)}));
    // A declared length above what arrived means truncation only for an unencoded body, because an
    // encoded body's length counts encoded bytes.
    if (r.content_length >= 0 && t.body.size() < static_cast<uint64_t>(r.content_length)) {
      // Only meaningful for an unencoded body; curl reports a short encoded one itself.
      struct curl_header* h = nullptr;
      // The -1 asks for the header of the last request; any result other than found means the body
      // was sent plain and is short.
      if (Curl()->easy_header(c, "Content-Encoding", 0, CURLH_HEADER, -1, &h) != CURLHE_OK)
        return failed(HttpStatus::Truncated, closed_after(t.body.size()));
    }
    r.status = HttpStatus::Ok;
    r.body = std::move(t.body);
    return finish(std::move(r));
  }
}

}  // namespace varnholt
