/*
 * Runs downloads on the browser's fetch() and collects them by polling. An address that passes the
 * policy check gets an id, under which JavaScript keeps the transfer's state in Module.usFetches
 * while transfers_ keeps its size limit and callback. A finished transfer waits until poll() turns
 * it into a Response, deletes the JavaScript entry and queues the callback on deliveries_.
 */
#include "engine/platform/web/WebFetcher.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/net/UrlPolicy.h"

namespace eng::net {

namespace {

// Each transfer is an entry of Module.usFetches until the game collects it.
EM_JS(void, us_fetch_start, (int id, const char* address, double maxBytes, int timeoutMs), {
  var t = {done: false, status: 0, bytes: null, error: "", url: ""};
  Module.usFetches = Module.usFetches || {};
  Module.usFetches[id] = t;
  var ctl = new AbortController();
  t.abort = function() { ctl.abort(); };
  var timer = setTimeout(function() { t.error = 'timed out'; ctl.abort(); }, timeoutMs);
  var finish = function(error) {
    clearTimeout(timer);
    // The first error wins: a timeout sets its text before aborting, and the abort's own
    // rejection, arriving here later, must not replace it.
    if (error && !t.error) t.error = error;
    t.done = true;
  };
  fetch(UTF8ToString(address), {credentials: 'omit', redirect: 'follow', signal: ctl.signal})
    .then(function(response) {
      t.status = response.status;
      t.url = response.url;
      // No error text here: bytes stays null and collect() words the failure from the status.
      if (response.status !== 200 || !response.body) return finish("");
      var reader = response.body.getReader();
      var parts = [], size = 0;
      var next = function() {
        return reader.read().then(function(step) {
          if (step.done) {
            var all = new Uint8Array(size), at = 0;
            for (var i = 0; i < parts.length; ++i) { all.set(parts[i], at); at += parts[i].length; }
            t.bytes = all;
            return finish("");
          }
          size += step.value.length;
          // Tested before the chunk is kept: with a limit of 10, chunks of 6 and 5 make 11, so the
          // transfer aborts and bytes stays null.
          if (size > maxBytes) {
            t.error = 'the body is larger than ' + maxBytes + ' bytes';
            ctl.abort();
            return finish("");
          }
          parts.push(step.value);
          return next();
        });
      };
      return next();
    })
    .catch(function(e) { finish(String(e && e.message || e)); });
});

EM_JS(int, us_fetch_done, (int id), { return Module.usFetches[id].done ? 1 : 0; });
EM_JS(int, us_fetch_status, (int id), { return Module.usFetches[id].status; });
// -1 means no body was stored, which keeps it apart from an empty body of size 0.
EM_JS(int, us_fetch_size, (int id), {
  var b = Module.usFetches[id].bytes;
  return b ? b.length : -1;
});
EM_JS(void, us_fetch_copy, (int id, char* out), { HEAPU8.set(Module.usFetches[id].bytes, out); });
// Text of the transfer: 0 the error, 1 the address it ended at.
EM_JS(int, us_fetch_text, (int id, int which, char* out, int room), {
  var t = Module.usFetches[id];
  return stringToUTF8(which === 0 ? t.error : t.url, out, room);
});
EM_JS(void, us_fetch_forget, (int id, int abort), {
  var t = Module.usFetches[id];
  if (abort && t.abort) t.abort();
  delete Module.usFetches[id];
});

std::string textOf(int id, int which) {
  char buf[4096];
  const int n = us_fetch_text(id, which, buf, sizeof buf);
  return std::string(buf, size_t(std::max(0, n)));
}

}  // namespace

WebFetcher::WebFetcher(Scheduler& sched, Trace* trace, long totalTimeoutMs)
    : trace_(trace), timeoutMs_(totalTimeoutMs), deliveries_(sched) {}

WebFetcher::~WebFetcher() {
  // Aborts what is still running; the callbacks of these transfers are dropped uncalled.
  for (const Transfer& t : transfers_) us_fetch_forget(t.id, 1);
}

void WebFetcher::fetch(const std::string& url, size_t maxBytes, Done done) {
  if (trace_) trace_->fetch(url);
  if (std::string why = fetchRefusal(url); !why.empty()) {
    Response refused;
    refused.error = why;
    deliveries_.later(std::move(done), std::move(refused));
    return;
  }
  const int id = nextId_++;
  us_fetch_start(id, url.c_str(), double(maxBytes), int(timeoutMs_));
  transfers_.push_back({id, maxBytes, std::move(done)});
}

Response WebFetcher::collect(const Transfer& t) {
  Response r;
  r.status = us_fetch_status(t.id);
  const std::string error = textOf(t.id, 0), last = textOf(t.id, 1);
  // The order matters: a transfer that timed out or grew too large may already have status 200, so
  // its error text is looked at before the status.
  if (!error.empty()) {
    r.error = error;
  } else if (std::string why = last.empty() ? "" : fetchRefusal(last); !why.empty()) {
    r.error = "redirect to " + last + " refused: " + why;
  } else if (r.status != 200) {
    r.error = "HTTP status " + std::to_string(r.status);
  } else if (const int size = us_fetch_size(t.id); size < 0 || size_t(size) > t.maxBytes) {
    r.error = "no body";
  } else {
    r.body.resize(size_t(size));
    if (size > 0) us_fetch_copy(t.id, r.body.data());
    r.ok = true;
  }
  return r;
}

void WebFetcher::poll() {
  for (size_t i = 0; i < transfers_.size();) {
    if (!us_fetch_done(transfers_[i].id)) {
      ++i;
      continue;
    }
    // Moved out before the erase, which shifts the next transfer into slot i; that is why i does
    // not advance here.
    Transfer t = std::move(transfers_[i]);
    transfers_.erase(transfers_.begin() + long(i));
    Response r = collect(t);
    // Must follow collect(), which still reads the entry; 0 because a finished transfer needs no
    // abort.
    us_fetch_forget(t.id, 0);
    deliveries_.later(std::move(t.done), std::move(r));
  }
}

}  // namespace eng::net
