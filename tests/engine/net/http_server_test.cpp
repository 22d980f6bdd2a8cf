/*
 * Checks the HTTP server from outside: byte ranges, the limits of a served folder, names that are
 * escaped twice, form handlers and set-up errors. Most requests go through the engine's own
 * client, while RawGet sends a path exactly as written where the client would change it. Folders
 * and routes are added before Start, which returns the port to use; a route added later throws.
 */
#include "engine/net/http_server.h"

#include <gtest/gtest.h>

#include "engine/net/test_server.h"
#include "engine/net/url.h"

namespace clay {
namespace {

HttpResponse FetchWith(const std::string& url, std::vector<HttpHeader> headers) {
  HttpRequest request;
  request.url = url;
  request.headers = std::move(headers);
  return Http::Fetch(request);
}

TEST(HttpServer, AnswersRangesWithTheirBytes) {
  test::TestServer server;
  const std::string data = test::Pattern(64);
  test::WriteFile(server.Files() / "data.bin", data);
  struct Case {
    const char* range;  // nullptr: no Range header
    int status;
    // The part of the 64 bytes that must come back. "bytes=-5" counts from the end and gives 59
    // and 5; "bytes=60-100" is clipped to the last byte, 63, and gives 60 and 4. A request for two
    // ranges gets the whole file with 200.
    size_t first, count;
    const char* contentRange;
  };
  // A range that does not read ("5-2") is refused with 416 by the server library before any route.
  for (auto c :
       {Case{nullptr, 200, 0, 64, nullptr}, Case{"bytes=10-", 206, 10, 54, "bytes 10-63/64"},
        Case{"bytes=0-4", 206, 0, 5, "bytes 0-4/64"}, Case{"bytes=60-100", 206, 60, 4, "bytes 60-63/64"},
        Case{"bytes=-5", 206, 59, 5, "bytes 59-63/64"}, Case{"bytes=5-2", 416, 0, 0, nullptr},
        Case{"bytes=0-1,5-6", 200, 0, 64, nullptr}, Case{"bytes=64-", 416, 0, 0, "bytes */64"}}) {
    std::vector<HttpHeader> headers;
    if (c.range) headers.push_back({"Range", c.range});
    HttpResponse response = FetchWith(server.Url("/files/data.bin"), headers);
    std::string label = c.range ? c.range : "no range";
    EXPECT_EQ(response.status, c.status) << label << ": " << response.errorText;
    // first and count say nothing about the body of a 416.
    if (c.status != 416) {
      EXPECT_EQ(response.body, data.substr(c.first, c.count)) << label;
    }
    EXPECT_EQ(response.Header("Content-Range"),
              c.contentRange ? std::optional<std::string>(c.contentRange) : std::nullopt)
        << label;
  }
}

TEST(HttpServer, NeverServesAFileOutsideItsFolder) {
  test::TestServer server;
  const auto outside = server.folder.Path() / "secret.txt";
  test::WriteFile(outside, "TOP-SECRET-CONTENT");
  test::WriteFile(server.Files() / "sub" / "inside.txt", "inside");
  // Leads back to the parent of the served folder, so "/files/out/secret.txt" looks like a path
  // inside but ends outside.
  std::filesystem::create_directory_symlink(server.folder.Path(), server.Files() / "out");
  std::filesystem::create_symlink(outside, server.Files() / "secret-link.txt");
  // This link stays inside the folder and must be served: what counts is where a link leads, not
  // that it is one.
  std::filesystem::create_symlink(server.Files() / "sub" / "inside.txt", server.Files() / "inside-link.txt");
  struct Case {
    const char* target;
    // 403 stands for a path that leads out of the folder, 404 for one that stays inside but names
    // a folder and no file.
    int status;
  };
  // Sent byte for byte: a client would tidy the dot segments away before the server saw them.
  for (auto [target, status] :
       {Case{"/files/../secret.txt", 403}, Case{"/files/%2e%2e/secret.txt", 403},
        Case{"/files/sub/../../secret.txt", 403}, Case{"/files/sub/..%2f..%2fsecret.txt", 403},
        Case{"/files/%2f"
             "etc/passwd",
             403},
        Case{"/files//etc/passwd", 403}, Case{"/files/..%5csecret.txt", 403},
        Case{"/files/out/secret.txt", 403}, Case{"/files/secret-link.txt", 403}, Case{"/files/sub", 404},
        Case{"/files/", 404}, Case{"/files/sub/inside.txt", 200}, Case{"/files/inside-link.txt", 200},
        Case{"/files/sub/./inside.txt", 200}}) {
    test::RawReply reply = test::RawGet(server.port, target);
    EXPECT_EQ(reply.status, status) << target;
    // Checked for every target, because a refusal must not carry the content in its body either.
    EXPECT_EQ(reply.body.find("TOP-SECRET"), std::string::npos) << target;
    if (status == 200) {
      EXPECT_EQ(reply.body, "inside") << target;
    }
  }
}

// The escaping the game's downloader gives its file names: twice through Url::Escape, slashes kept, and
// the doubled escapes of bytes written in upper case.
std::string EscapeTwice(std::string_view name) {
  // A slash becomes "%2f" and then "%252f". The first byte of 番 becomes "%e7" and then "%25e7".
  std::string twice = Url::Escape(Url::Escape(name));
  std::string out;
  for (size_t i = 0; i < twice.size(); ++i) {
    if (twice.compare(i, 5, "%252f") == 0) {
      out += '/';
      // With the loop's own step this skips all five characters of "%252f".
      i += 4;
    } else if (twice.compare(i, 3, "%25") == 0 && i + 4 < twice.size()) {
      out += "%25";
      // Turns "%25e7" into "%25E7". The two hex digits follow the three characters of "%25".
      out += char(std::toupper(twice[i + 3]));
      out += char(std::toupper(twice[i + 4]));
      i += 4;
    } else {
      out += twice[i];
    }
  }
  return out;
}

TEST(HttpServer, FindsFilesWhoseNamesCameEscapedTwice) {
  test::TempFolder folder;
  auto root = folder.Path() / "bundles";
  test::WriteFile(root / "west kitchen" / "番茄_3.7z", "tomato bundle");
  test::WriteFile(root / "a+b.bin", "plus");
  HttpServer server;
  // With this option the server undoes a second round of escaping before it looks for the file.
  server.ServeFolder("/Public/", root, {.namesEscapedTwice = true});
  int port = server.Start();
  for (auto [name, body] : {std::pair{"west kitchen/番茄_3.7z", "tomato bundle"}, {"a+b.bin", "plus"}}) {
    std::string url = fmt::format("http://127.0.0.1:{}/Public/{}", port, EscapeTwice(name));
    HttpResponse response = Http::Fetch({.url = url});
    EXPECT_EQ(response.status, 200) << url << " " << response.errorText;
    EXPECT_EQ(response.body, body) << url;
  }
  // The dots appear only after the second round: "%252e%252e" becomes "%2e%2e" and then "..". The
  // folder check therefore has to come after both.
  EXPECT_EQ(test::RawGet(port, "/Public/%252e%252e/x").status, 403);
}

TEST(HttpServer, HandlersReadFormsAndAnswerJson) {
  test::TestServer server([](HttpServer& s) {
    s.Handle("POST", "/api/url", [](const HttpServerRequest& request) {
      // The doubled braces are fmt's way of writing single ones. A parameter that is missing shows
      // up as "?" in the reply.
      return HttpReply::Json(fmt::format(R"({{"data":[{{"url":"{}|{}"}}]}})",
                                         request.Param("AccessKey").value_or("?"),
                                         request.Param("Signature").value_or("?")));
    });
  });
  HttpRequest request{.method = "POST", .url = server.Url("/api/url")};
  request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
  // The values are escaped because a bare "&" or "=" would split the form; "a/b=c&d" has to come
  // back in one piece.
  request.body = "AccessKey=" + Url::Escape("key one") + "&Signature=" + Url::Escape("a/b=c&d");
  HttpResponse response = Http::Fetch(request);
  EXPECT_EQ(response.status, 200) << response.errorText;
  EXPECT_EQ(response.Header("Content-Type"), "application/json");
  EXPECT_EQ(response.body, R"({"data":[{"url":"key one|a/b=c&d"}]})");

  // Files are read-only; an unknown path names itself.
  EXPECT_EQ(Http::Fetch({.method = "POST", .url = server.Url("/files/x")}).status, 405);
  HttpResponse missing = Http::Fetch({.url = server.Url("/nowhere")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_NE(missing.body.find("/nowhere"), std::string::npos);
}

TEST(HttpServer, RefusesBadSetUp) {
  test::TempFolder folder;
  HttpServer server;
  // A folder must exist when it is added, and a prefix without its slashes is turned down as well.
  EXPECT_THROW(server.ServeFolder("/files/", folder.Path() / "missing"), std::invalid_argument);
  EXPECT_THROW(server.ServeFolder("files", folder.Path()), std::invalid_argument);
  int port = server.Start();
  // The routes are fixed once the server has started, so this is a logic_error: the calls are in
  // the wrong order.
  EXPECT_THROW(server.Handle("GET", "/late", {}), std::logic_error);
  HttpServer second;
  // The first server still holds this port, so the second cannot listen on it.
  EXPECT_THROW(second.Start("127.0.0.1", port), std::runtime_error);
}

}  // namespace
}  // namespace clay
