#include <gtest/gtest.h>

#include <atomic>

#include "databases/HttpDownload.h"
#include "databases/LocalServer.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::LocalServer;
using test::ServerRoute;

// Time that runs fifty times faster than the wall clock, so a stall limit of seconds passes in
// a fraction of one.
class FastClock final : public Clock {
 public:
  SystemClock real;
  uint64_t NowMs() override { return real.NowMs() * 50; }
  void SleepMs(uint32_t ms) override { real.SleepMs(ms / 50); }
};

class RecordingObserver final : public DownloadObserver {
 public:
  std::vector<std::string> texts;
  uint64_t last = 0;
  int finished = 0;
  std::string started;
  void Started(const std::string& url) override { started = url; }
  void Progress(uint64_t received, int64_t) override {
    last = received;
    texts.push_back(DownloadProgressText(received, started));
  }
  void Finished(const HttpResult&) override { ++finished; }
};

std::string Document(size_t size) {
  std::string s;
  while (s.size() < size) s += "1234567,Q9ZZ,Alpha Bravo,New York,NY,United States,\r\n";
  s.resize(size);
  return s;
}

HttpResult Get(const std::string& url, const std::string& ca = {}, DownloadObserver* observer = nullptr) {
  SystemClock clock;
  HttpRequest request;
  request.url = url;
  request.ca_file = ca;
  return HttpGetToBuffer(request, clock, observer);
}

class HttpDownloadTest : public ::testing::TestWithParam<bool> {};

TEST_P(HttpDownloadTest, WholeBodyArrivesWithProgressOnThePortOfTheUrl) {
  LocalServer server(GetParam());
  const std::string doc = Document(300000);
  server.Route("/static/users.csv", {200, {{"Content-Type", "text/csv"}}, doc});
  RecordingObserver observer;
  HttpResult r = Get(server.Url("/static/users.csv"), server.ca_file(), &observer);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(std::string(r.body.begin(), r.body.end()), doc);
  EXPECT_EQ(r.content_type, "text/csv");
  EXPECT_EQ(r.content_length, 300000);
  EXPECT_EQ(observer.last, 300000u);
  EXPECT_EQ(observer.finished, 1);
  ASSERT_FALSE(observer.texts.empty());
  EXPECT_EQ(observer.texts.back(), "Downloading 300000 .. " + server.Url("/static/users.csv"));
}

TEST_P(HttpDownloadTest, FailuresHandBackNoBodyAndSayWhy) {
  LocalServer server(GetParam());
  server.Route("/missing", {404, {{"Content-Type", "text/html"}}, "<html><body>" + Document(20000) + "</body></html>"});
  server.Route("/drop", {200, {}, Document(100000), ServerRoute::Behaviour::DropHalfway});
  server.Route("/big", {200, {}, Document(5000)});
  server.Route("/created", {201, {}, Document(100)});

  HttpResult r = Get(server.Url("/missing"), server.ca_file());
  EXPECT_EQ(r.status, HttpStatus::HttpError);
  EXPECT_EQ(r.http_code, 404);
  EXPECT_TRUE(r.body.empty());
  EXPECT_NE(r.message.find("HTTP response code 404"), std::string::npos) << r.message;

  r = Get(server.Url("/drop"), server.ca_file());
  EXPECT_EQ(r.status, HttpStatus::Truncated) << r.message;
  EXPECT_EQ(r.message.find("-1"), std::string::npos) << "an unknown length is not a number: " << r.message;
  EXPECT_TRUE(r.body.empty());

  SystemClock clock;
  HttpRequest small;
  small.url = server.Url("/big");
  small.ca_file = server.ca_file();
  small.max_body = 1000;
  r = HttpGetToBuffer(small, clock);
  EXPECT_EQ(r.status, HttpStatus::TooLarge);
  EXPECT_TRUE(r.body.empty());

  EXPECT_TRUE(Get(server.Url("/created"), server.ca_file()).ok());
}

TEST_P(HttpDownloadTest, StalledServerEndsTheDownload) {
  LocalServer server(GetParam());
  server.Route("/stall", {200, {}, Document(50000), ServerRoute::Behaviour::Stall});
  FastClock clock;
  HttpRequest request;
  request.url = server.Url("/stall");
  request.ca_file = server.ca_file();
  RecordingObserver observer;
  HttpResult r = HttpGetToBuffer(request, clock, &observer);
  EXPECT_EQ(observer.last, 12500u);  // the part sent before the server fell silent
  EXPECT_EQ(r.status, HttpStatus::Stalled);
  EXPECT_NE(r.message.find("no data arrived for 5 seconds"), std::string::npos) << r.message;
  EXPECT_TRUE(r.body.empty());
}

// Time that passes only as data arrives: four seconds each time bytes come in, the pace of a
// server that keeps a dead transfer alive. The stall guard never sees five seconds without data,
// however the bytes are bunched into reads; the slow-transfer floor must end it. (The server
// sends a byte every millisecond, so the test takes a moment.)
class ByteClock final : public Clock, public DownloadObserver {
 public:
  std::atomic<uint64_t> received{0};
  std::atomic<uint64_t> arrivals{0};
  uint64_t NowMs() override { return arrivals.load() * 4000; }
  void SleepMs(uint32_t) override {}
  void Progress(uint64_t bytes, int64_t) override {
    if (bytes > received.load()) ++arrivals;
    received = bytes;
  }
};

TEST_P(HttpDownloadTest, AServerThatTricklesIsCutOff) {
  LocalServer server(GetParam());
  server.Route("/trickle", {200, {}, Document(3000), ServerRoute::Behaviour::Trickle});
  ByteClock clock;
  HttpRequest request;
  request.url = server.Url("/trickle");
  request.ca_file = server.ca_file();
  HttpResult r = HttpGetToBuffer(request, clock, &clock);
  EXPECT_EQ(r.status, HttpStatus::TooSlow) << r.message;
  EXPECT_NE(r.message.find("the server sent less than 1 KiB/s for 30 seconds"), std::string::npos) << r.message;
  EXPECT_TRUE(r.body.empty());
  EXPECT_LT(clock.received.load(), 3000u);
}

TEST_P(HttpDownloadTest, RedirectsAreFollowedUpToFive) {
  LocalServer server(GetParam());
  server.Route("/doc", {200, {}, "content"});
  const int codes[] = {301, 302, 307, 308, 301, 302};
  for (int i = 0; i < 6; ++i)
    server.Route("/r" + std::to_string(i),
                 {codes[i], {{"Location", i == 5 ? "/doc" : "/r" + std::to_string(i + 1)}}, ""});
  HttpResult r = Get(server.Url("/r1"), server.ca_file());
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(std::string(r.body.begin(), r.body.end()), "content");
  EXPECT_EQ(r.final_url, server.Url("/doc"));
  r = Get(server.Url("/r0"), server.ca_file());
  EXPECT_EQ(r.status, HttpStatus::TooManyRedirects) << r.message;
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, HttpDownloadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Https" : "Http"; });

TEST(HttpDownload, CompressedBodyArrivesDecompressed) {
  LocalServer server(false);
  // Fifty lines of the document, gzip-compressed.
  const std::string packed(
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x33\x34\x32\x36\x31\x35\x33\xd7\x09\xb4\x8c\x8a\xd2\x71\xcc\x29\xc8\x48"
      "\x54\x70\x2a\x4a\x2c\xcb\xd7\xf1\x4b\x2d\x57\x88\xcc\x2f\xca\xd6\xf1\x8b\xd4\x09\xcd\xcb\x2c\x49\x4d\x51\x08\x2e"
      "\x49\x2c\x49\x2d\xd6\xe1\xe5\x32\x1c\xd5\x34\xaa\x69\x54\xd3\xa8\xa6\x51\x4d\xa3\x9a\x46\x35\x8d\x6a\x1a\xd5\x34"
      "\xaa\x09\x5d\x13\x00\x83\xf6\xc9\x63\x5a\x0a\x00\x00",
      97);
  server.Route("/users.csv", {200, {{"Content-Encoding", "gzip"}}, packed});
  HttpResult r = Get(server.Url("/users.csv"));
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(std::string(r.body.begin(), r.body.end()), Document(50 * 53));
  EXPECT_NE(server.Requests()[0].find("Accept-Encoding:"), std::string::npos);
}

TEST(HttpDownload, SecureDownloadIsNeverRedirectedToPlainHttp) {
  LocalServer plain(false);
  LocalServer secure(true);
  plain.Route("/doc", {200, {}, "content"});
  secure.Route("/moved", {301, {{"Location", plain.Url("/doc")}}, ""});
  HttpResult r = Get(secure.Url("/moved"), secure.ca_file());
  EXPECT_EQ(r.status, HttpStatus::RedirectRefused);
  EXPECT_TRUE(plain.Requests().empty());
}

TEST(HttpDownload, UnknownCertificateIsRefused) {
  LocalServer secure(true);
  secure.Route("/doc", {200, {}, "content"});
  HttpResult r = Get(secure.Url("/doc"));
  EXPECT_EQ(r.status, HttpStatus::Transport);
  EXPECT_TRUE(secure.Requests().empty() || secure.Requests().front().empty());
}

TEST(HttpDownload, CredentialsAreSentButNeverShown) {
  LocalServer server(false);
  server.Route("/missing", {404, {}, "no"});
  RecordingObserver observer;
  const std::string url = "http://alice:s3cret-pw@127.0.0.1:" + std::to_string(server.port()) + "/missing";
  HttpResult r = Get(url, {}, &observer);
  EXPECT_EQ(r.status, HttpStatus::HttpError);
  EXPECT_EQ(r.message.find("s3cret"), std::string::npos) << r.message;
  EXPECT_EQ(observer.started.find("s3cret"), std::string::npos);
  EXPECT_EQ(r.final_url, server.Url("/missing"));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_NE(server.Requests()[0].find("Authorization: Basic"), std::string::npos);

  // Nothing listens on port 1: the transport error names the place without the password.
  r = Get("http://alice:s3cret-pw@127.0.0.1:1/x");
  EXPECT_EQ(r.status, HttpStatus::Transport);
  EXPECT_EQ(r.message.find("s3cret"), std::string::npos) << r.message;
}

TEST(HttpDownload, CancelledBeforeStartEndsAtOnce) {
  LocalServer server(false);
  server.Route("/doc", {200, {}, Document(100000)});
  std::atomic<bool> cancel{true};
  SystemClock clock;
  HttpRequest request;
  request.url = server.Url("/doc");
  request.cancel = &cancel;
  EXPECT_EQ(HttpGetToBuffer(request, clock).status, HttpStatus::Cancelled);
}

TEST(HttpDownload, UrlsAreNormalisedAndRedacted) {
  struct Case {
    const char* in;
    const char* normalised;
    const char* redacted;
  };
  const Case cases[] = {
      {"  example.org/status/users.csv ", "http://example.org/status/users.csv", "http://example.org/status/users.csv"},
      {"HTTPS://example.org/a", "HTTPS://example.org/a", "HTTPS://example.org/a"},
      {"https://u:p@w@example.org:8443/a?x=@", "https://u:p@w@example.org:8443/a?x=@",
       "https://example.org:8443/a?x=@"},
      {"http://user@example.org", "http://user@example.org", "http://example.org"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseDownloadUrl(c.in), c.normalised) << c.in;
    EXPECT_EQ(RedactUrl(NormaliseDownloadUrl(c.in)), c.redacted) << c.in;
  }
  SystemClock clock;
  EXPECT_EQ(HttpGetToBuffer(HttpRequest{}, clock).status, HttpStatus::EmptyUrl);
}

}  // namespace
}  // namespace varnholt
