/*
 * Builds the two kinds of HTTP result and hands one to its completion, turning a thrown exception
 * into a trace line.
 */
#include "runtime/http.h"

#include <exception>

#include "runtime/trace.h"

namespace rt {

HttpResult HttpResult::reply(long status, std::string body) {
  HttpResult r;
  r.ok = true;
  r.status = status;
  r.body = std::move(body);
  return r;
}

HttpResult HttpResult::io_error(std::string why) {
  HttpResult r;
  r.error = std::move(why);
  return r;
}

void deliver_completion(const Http::Completion& done, const HttpResult& result) {
  // Calling an empty std::function would throw, so a request without a completion ends here.
  if (!done) return;
  try {
    done(result);
  } catch (const std::exception& e) {
    trace("http: completion of request " + std::to_string(result.id) + " threw: " + e.what());
  } catch (...) {
    trace("http: completion of request " + std::to_string(result.id) + " threw");
  }
}

}  // namespace rt
