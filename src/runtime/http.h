#pragma once
// HTTP for the game: form-encoded POSTs with a text reply. Every request ends
// in exactly one completion, a reply or an I/O error, delivered from poll() on
// the game's thread (tick step 2), in the order the requests finished.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

using RequestId = uint64_t;

struct HttpResult {
  RequestId id = 0;
  // A reply arrived, whatever its status; redirects are not followed, so a 3xx
  // is a reply too. Whether a status counts as success is the caller's rule.
  bool ok = false;
  long status = 0;
  std::string body;   // the reply's bytes, not checked for UTF-8
  std::string error;  // why, when !ok: refused, timed out, closed, too large...

  static HttpResult reply(long status, std::string body);
  static HttpResult io_error(std::string why);
};

class Http {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  using Completion = std::function<void(const HttpResult&)>;

  virtual ~Http() = default;

  // Sends a POST of the form, every name and value URL-encoded. `done` runs
  // once, inside a later poll(); an exception it throws is traced and dropped.
  virtual RequestId post(const std::string& url, const Form& form, Completion done) = 0;

  virtual std::string user_agent() const = 0;
  virtual void set_user_agent(std::string agent) = 0;

  // Delivers the completions of the requests that have finished.
  virtual void poll() = 0;
  // Requests sent whose completion has not been delivered yet.
  virtual size_t in_flight() const = 0;
  // Blocks until every request that is out has finished; their completions
  // come on the next poll().
  virtual void wait_all() = 0;
};

// Runs a completion, keeping any exception it throws from reaching the tick.
void deliver_completion(const Http::Completion& done, const HttpResult& result);

}  // namespace rt
