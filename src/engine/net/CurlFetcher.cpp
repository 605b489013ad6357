/*
 * Downloads over HTTP on one libcurl multi handle that poll() moves forward without blocking.
 * fetch() turns away a refused address or starts a Transfer; poll() drives the handle and passes
 * each completed hop to finish(), which either restarts the same Transfer at a redirect's address
 * or ends it with a Response. Results and refusals alike leave through deliveries_, so neither
 * fetch() nor poll() calls the caller's callback directly.
 */
#include "engine/net/CurlFetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Trace.h"
#include "engine/net/UrlPolicy.h"

namespace eng::net {

// libcurl holds raw pointers to this object and its error buffer, so it lives behind a unique_ptr
// and keeps its address when transfers_ grows or shrinks. The easy handle must have left the multi
// handle before the destructor cleans it up.
struct CurlFetcher::Transfer {
  CURL* easy = nullptr;
  std::string url;
  size_t maxBytes = 0;
  Done done;
  std::string body;
  int redirects = 0;
  bool tooBig = false;
  char error[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

CURLM* M(void* m) { return static_cast<CURLM*>(m); }

std::string readFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

CurlFetcher::CurlFetcher(Scheduler& sched, Options opt, Trace* trace)
    : opt_(std::move(opt)), trace_(trace), deliveries_(sched) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // Created before the authority is read, so the destructor has a handle to clean up even when the
  // constructor returns early with problem_ set.
  multi_ = curl_multi_init();
  if (!opt_.extraCaFile.empty()) {
    // The system's authorities stay trusted; the extra one is added to them.
    bool ok = false;
    const std::string extra = readFile(opt_.extraCaFile, ok);
    if (!ok || extra.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
      problem_ = "cannot read the certificate authority " + opt_.extraCaFile;
      return;
    }
    if (CURL* probe = curl_easy_init()) {
      char* systemPath = nullptr;
      if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &systemPath) == CURLE_OK && systemPath) {
        bool sysOk = false;
        caBundle_ = readFile(systemPath, sysOk);
        // Without the newline, the bundle's last END line would run into the extra authority's
        // BEGIN line.
        if (!caBundle_.empty() && caBundle_.back() != '\n') caBundle_ += '\n';
      }
      curl_easy_cleanup(probe);
    }
    caBundle_ += extra;
  }
}

CurlFetcher::~CurlFetcher() {
  // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
  // last.
  for (auto& t : transfers_) curl_multi_remove_handle(M(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(M(multi_));
}

void CurlFetcher::fetch(const std::string& url, size_t maxBytes, Done done) {
  if (trace_) trace_->fetch(url);
  Response refused;
  if (!problem_.empty()) refused.error = problem_;
  else refused.error = fetchRefusal(url);
  if (!refused.error.empty()) {
    deliveries_.later(std::move(done), std::move(refused));
    return;
  }
  auto t = std::make_unique<Transfer>();
  t->url = url;
  t->maxBytes = maxBytes;
  t->done = std::move(done);
  if (!start(*t)) {
    Response r;
    r.error = "cannot start a transfer";
    deliveries_.later(std::move(t->done), std::move(r));
    return;
  }
  transfers_.push_back(std::move(t));
}

bool CurlFetcher::start(Transfer& t) {
  // A redirect comes through here again with a fresh handle, so options and timeouts start anew
  // for each hop, while redirects and done carry over.
  if (t.easy) curl_easy_cleanup(t.easy);
  t.easy = curl_easy_init();
  if (!t.easy) return false;
  t.body.clear();
  t.tooBig = false;
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one hop at a time, each address checked like the first.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caBundle_.empty()) {
    // NOCOPY makes libcurl read caBundle_ in place, so the string must stay unchanged while a
    // transfer uses it; only the constructor writes it.
    curl_blob blob{caBundle_.data(), caBundle_.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
  }
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, opt_.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, opt_.totalTimeoutMs);
  curl_easy_setopt(e, CURLOPT_USERAGENT, opt_.userAgent.c_str());
  // Loopback never goes through a proxy.
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* user) -> size_t {
    auto& tr = *static_cast<Transfer*>(user);
    const size_t bytes = size * n;
    // Checked before appending, so body never exceeds the cap: with maxBytes 10 and 8 held, a
    // chunk of 2 is kept and a chunk of 3 aborts.
    if (tr.body.size() + bytes > tr.maxBytes) {
      tr.tooBig = true;
      return 0;  // aborts the transfer
    }
    tr.body.append(data, bytes);
    return bytes;
  });
  return curl_multi_add_handle(M(multi_), e) == CURLM_OK;
}

void CurlFetcher::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(M(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(M(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // Copied out first, because removing the handle invalidates msg.
    const int code = msg->data.result;
    curl_multi_remove_handle(M(multi_), msg->easy_handle);
    finish(*t, code);
  }
}

void CurlFetcher::finish(Transfer& t, int curlCode) {
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  Response r;
  r.status = status;
  // Tested before the general failure: a write callback that returned 0 would otherwise be
  // reported as a plain write error.
  if (t.tooBig || curlCode == CURLE_FILESIZE_EXCEEDED) {
    r.error = "the body is larger than " + std::to_string(t.maxBytes) + " bytes";
  } else if (curlCode != CURLE_OK) {
    r.error = t.error[0] ? t.error : curl_easy_strerror(CURLcode(curlCode));
  } else if (status >= 300 && status < 400) {
    // The address belongs to the easy handle, so it is copied into t.url before start() cleans
    // that handle up. With maxRedirects 3, hops are followed at counts 0, 1 and 2, and the fourth
    // redirect fails.
    char* next = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next);
    if (!next) {
      r.error = "a redirect without an address";
    } else if (t.redirects >= opt_.maxRedirects) {
      r.error = "more than " + std::to_string(opt_.maxRedirects) + " redirects";
    } else if (std::string why = fetchRefusal(next); !why.empty()) {
      r.error = "redirect to " + std::string(next) + " refused: " + why;
    } else {
      t.url = next;
      ++t.redirects;
      // The transfer stays in transfers_ with its callback unused until a later hop ends it.
      if (start(t)) return;
      r.error = "cannot follow the redirect";
    }
  } else if (status != 200) {
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.ok = true;
    r.body = std::move(t.body);
  }
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& p) { return p.get() == &t; });
  // Taking ownership before the erase keeps t alive until its callback has been handed over.
  std::unique_ptr<Transfer> owned = std::move(*it);
  transfers_.erase(it);
  deliveries_.later(std::move(owned->done), std::move(r));
}

}  // namespace eng::net
