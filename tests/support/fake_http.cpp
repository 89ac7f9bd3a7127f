/*
 * Keeps each POST as a record and pairs it with its completion by id, which is the record's
 * position plus one. An answer, whether from the test or from the responder, marks the record and
 * joins a queue. poll() takes results off that queue and runs the completions, so none runs inside
 * post() or reply().
 */
#include "support/fake_http.h"

namespace testkit {

std::optional<std::string> FakeHttp::Sent::field(const std::string& name) const {
  for (const auto& [n, v] : form) {
    if (n == name) return v;
  }
  return std::nullopt;
}

std::vector<rt::RequestId> FakeHttp::unanswered() const {
  std::vector<rt::RequestId> ids;
  for (const Sent& s : sent_) {
    if (!s.answered) ids.push_back(s.id);
  }
  return ids;
}

bool FakeHttp::reply(rt::RequestId id, std::string body, long status) {
  return answer(id, rt::HttpResult::reply(status, std::move(body)));
}

bool FakeHttp::fail(rt::RequestId id, std::string why) {
  return answer(id, rt::HttpResult::io_error(std::move(why)));
}

bool FakeHttp::answer(rt::RequestId id, rt::HttpResult r) {
  // Ids start at 1, so 0 and ids past the last request are refused, as is a second answer.
  if (id == 0 || id > sent_.size() || sent_[id - 1].answered) return false;
  sent_[id - 1].answered = true;
  r.id = id;
  answered_.push_back(std::move(r));
  return true;
}

rt::RequestId FakeHttp::post(const std::string& url, const Form& form, Completion done) {
  rt::RequestId id = sent_.size() + 1;
  sent_.push_back({id, url, form, agent_, false});
  completions_.push_back(std::move(done));
  if (responder_) answer(id, responder_(sent_.back()));
  return id;
}

void FakeHttp::poll() {
  // Only the answers given so far; one given by a completion waits for the next poll.
  for (size_t n = answered_.size(); n > 0 && !answered_.empty(); --n) {
    rt::HttpResult r = std::move(answered_.front());
    answered_.pop_front();
    // Moved out before the call: a completion may post again, which can reallocate completions_.
    Completion done = std::move(completions_[r.id - 1]);
    ++delivered_;
    rt::deliver_completion(done, r);
  }
}

}  // namespace testkit
