/*
 * Sends form posts through one libcurl multi handle without blocking the caller, and hands each
 * result to its completion from poll. A post becomes a transfer in the running map; when libcurl
 * reports it done, its completion and result move to the finished queue, which poll empties.
 * Requests that fail to start enter the same queue, so callers see one path for success and
 * failure. Nothing moves unless poll or wait_all is called.
 */
#include "runtime/curl_http.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "runtime/trace.h"

namespace rt {

namespace {

struct EasyDeleter {
  void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
  void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct CurlTextDeleter {
  void operator()(char* s) const { curl_free(s); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// libcurl's global setup has to come before its other calls and is done once per process, however
// many clients are made.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string escape(CURL* easy, const std::string& s) {
  CurlText out(curl_easy_escape(easy, s.data(), static_cast<int>(s.size())));
  return out ? std::string(out.get()) : std::string();
}

// Names and values are escaped separately, so separators inside them survive: a = "x y" and b =
// "1&2" give a=x%20y&b=1%262.
std::string encode_form(CURL* easy, const Http::Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += escape(easy, name);
    body += '=';
    body += escape(easy, value);
  }
  return body;
}

// One request on its way: the easy handle and everything it points into, so it
// stays where it was made (held by a unique_ptr) until libcurl lets go of it.
struct Transfer {
  RequestId id = 0;
  std::string url;
  std::string form_body;
  EasyHandle easy;
  HeaderList headers;
  std::string reply;
  size_t max_reply_bytes = 0;
  bool too_large = false;
  char error_text[CURL_ERROR_SIZE] = {};
  Http::Completion done;

  // libcurl calls this for each piece of the body; any return other than the piece's size aborts
  // the transfer. With a limit of 1000 and 900 bytes held, a piece of 200 is refused whole.
  static size_t on_bytes(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    size_t n = size * count;
    if (t->reply.size() + n > t->max_reply_bytes) {
      t->too_large = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    t->reply.append(data, n);
    return n;
  }

  // Returns false when libcurl refused an option.
  bool configure(const CurlHttp::Settings& s) {
    // libcurl keeps plain pointers to the body, the header list, the error buffer and this object.
    // The body must therefore be encoded before this call and stay unchanged until the handle is
    // removed.
    CURL* e = easy.get();
    headers.reset(curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
    // Without this, libcurl may wait for a "100 Continue" some servers never send.
    if (headers) headers.reset(curl_slist_append(headers.release(), "Expect:"));
    bool ok = headers != nullptr;
    // After the first refusal the remaining options are skipped. The value's type is passed on
    // unchanged to a variadic function, which is why callers write 1L or cast to long and
    // curl_off_t.
    auto set = [&](CURLoption opt, auto value) {
      ok = ok && curl_easy_setopt(e, opt, value) == CURLE_OK;
    };
    set(CURLOPT_ERRORBUFFER, error_text);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDS, form_body.c_str());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form_body.size()));
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_USERAGENT, s.user_agent.c_str());
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connect_timeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(s.total_timeout.count()));
    // A declared length over the limit ends the transfer before any byte is read.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.max_reply_bytes));
    set(CURLOPT_WRITEFUNCTION, &Transfer::on_bytes);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    return ok;
  }

  // Any HTTP answer counts as a reply, so a 404 arrives here with CURLE_OK and keeps its status.
  // An oversized body shows up in two ways: our own abort sets too_large, while a declared length
  // over the limit gives CURLE_FILESIZE_EXCEEDED.
  HttpResult finish(CURLcode code) {
    HttpResult r;
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
      r = HttpResult::reply(status, std::move(reply));
    } else if (too_large || code == CURLE_FILESIZE_EXCEEDED) {
      r = HttpResult::io_error("reply over " + std::to_string(max_reply_bytes) + " bytes");
    } else {
      // The buffer holds libcurl's detailed message when it wrote one; otherwise the general text
      // for the code is used.
      r = HttpResult::io_error(error_text[0] ? error_text : curl_easy_strerror(code));
    }
    r.id = id;
    return r;
  }
};

}  // namespace

// The multi handle is declared before the running map, so members are destroyed in the order
// libcurl needs: easy handles first, then the multi handle.
struct CurlHttp::State {
  Settings settings;
  MultiHandle multi;
  RequestId next_id = 1;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  std::deque<std::pair<Completion, HttpResult>> finished;

  // Only queues the completion; running it here would let game code post or poll while perform is
  // still walking libcurl's messages.
  void finish(Transfer& t, HttpResult r) {
    if (r.ok) {
      trace("http: request " + std::to_string(t.id) + " answered " + std::to_string(r.status) +
            ", " + std::to_string(r.body.size()) + " bytes");
    } else {
      trace("http: request " + std::to_string(t.id) + " failed: " + r.error);
    }
    finished.emplace_back(std::move(t.done), std::move(r));
  }

  // Moves the transfers on and collects those that ended, in the order they ended.
  void perform() {
    int still_running = 0;
    CURLMcode rc = curl_multi_perform(multi.get(), &still_running);
    if (rc != CURLM_OK) {
      fail_all(std::string("curl: ") + curl_multi_strerror(rc));
      return;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
      // Ownership leaves the map first, so the transfer outlives its entry until its handle is
      // removed and its result is built.
      std::unique_ptr<Transfer> t = std::move(it->second);
      running.erase(it);
      curl_multi_remove_handle(multi.get(), t->easy.get());
      finish(*t, t->finish(code));
    }
  }

  // So that every request still ends in one completion when libcurl itself fails.
  void fail_all(const std::string& why) {
    // Handles leave the multi handle before clear destroys them, and the map stays unchanged
    // during the walk.
    for (auto& [easy, t] : running) {
      curl_multi_remove_handle(multi.get(), easy);
      HttpResult r = HttpResult::io_error(why);
      r.id = t->id;
      finish(*t, std::move(r));
    }
    running.clear();
  }
};

CurlHttp::CurlHttp() : CurlHttp(Settings{}) {}

CurlHttp::CurlHttp(Settings settings) : s_(std::make_unique<State>()) {
  init_curl_once();
  s_->settings = std::move(settings);
  s_->multi.reset(curl_multi_init());
  if (!s_->multi) trace("http: curl_multi_init failed; every request will fail");
}

// Requests still running or waiting for delivery are dropped without their completions being
// called.
CurlHttp::~CurlHttp() {
  for (auto& [easy, t] : s_->running) curl_multi_remove_handle(s_->multi.get(), easy);
}

// Returns an id in every case, counting from 1. A failure to start is reported through the
// completion at a later poll, never from inside this call, so the caller can store the id first.
RequestId CurlHttp::post(const std::string& url, const Form& form, Completion done) {
  auto t = std::make_unique<Transfer>();
  t->id = s_->next_id++;
  t->url = url;
  t->done = std::move(done);
  t->max_reply_bytes = s_->settings.max_reply_bytes;
  t->easy.reset(curl_easy_init());
  trace("http: request " + std::to_string(t->id) + " POST " + url);

  const char* failure = nullptr;
  if (!s_->multi || !t->easy) {
    failure = "curl could not start a transfer";
  } else {
    t->form_body = encode_form(t->easy.get(), form);
    if (!t->configure(s_->settings)) {
      failure = "curl refused the request's options";
    } else if (curl_multi_add_handle(s_->multi.get(), t->easy.get()) != CURLM_OK) {
      failure = "curl could not queue the request";
    }
  }
  RequestId id = t->id;
  if (failure) {
    HttpResult r = HttpResult::io_error(failure);
    r.id = id;
    s_->finish(*t, std::move(r));
    return id;
  }
  CURL* easy = t->easy.get();
  // Only the owning pointer moves into the map; the transfer keeps its address, so the pointers
  // libcurl holds stay valid.
  s_->running.emplace(easy, std::move(t));
  return id;
}

std::string CurlHttp::user_agent() const { return s_->settings.user_agent; }

// Applies to later posts; libcurl copied the old text for those already configured.
void CurlHttp::set_user_agent(std::string agent) { s_->settings.user_agent = std::move(agent); }

void CurlHttp::poll() {
  if (!s_->running.empty()) s_->perform();
  // Only what had finished by now; a completion that sends a request waits for the next poll.
  for (size_t n = s_->finished.size(); n > 0 && !s_->finished.empty(); --n) {
    // The entry is taken off the queue before its completion runs, since that may post and append
    // to the queue. A completion that calls poll itself can drain the queue, hence the empty test
    // beside the count.
    auto [done, result] = std::move(s_->finished.front());
    s_->finished.pop_front();
    deliver_completion(done, result);
  }
}

// Includes results not yet delivered, so it reaches zero only after poll has handed them out.
size_t CurlHttp::in_flight() const { return s_->running.size() + s_->finished.size(); }

// Blocks until no transfer is running but delivers nothing: completions still wait for poll.
// Without a multi handle, perform fails at once and the loop ends.
void CurlHttp::wait_all() {
  for (;;) {
    s_->perform();
    if (s_->running.empty()) return;
    // Returns early when a socket is ready or one of libcurl's own timers is due.
    CURLMcode rc = curl_multi_poll(s_->multi.get(), nullptr, 0, 1000, nullptr);
    // Failing everything empties the running map, so the next pass returns instead of looping on
    // the same error.
    if (rc != CURLM_OK) s_->fail_all(std::string("curl: ") + curl_multi_strerror(rc));
  }
}

}  // namespace rt
