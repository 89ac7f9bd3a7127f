#pragma once
// A stand-in for the network: records every POST and lets the test answer it,
// with a reply or an I/O error, in any order. Answers are delivered on poll(),
// in the order they were given, like finished requests.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/http.h"

namespace testkit {

class FakeHttp final : public rt::Http {
 public:
  struct Sent {
    rt::RequestId id = 0;
    std::string url;
    Form form;
    std::string user_agent;
    bool answered = false;
    // The value of a form field, or nullopt when the request has none.
    std::optional<std::string> field(const std::string& name) const;
  };

  // Requests in the order they were sent.
  const std::vector<Sent>& sent() const { return sent_; }
  const Sent& last() const { return sent_.back(); }
  // Requests not answered yet.
  std::vector<rt::RequestId> unanswered() const;

  // Each answers a request that is still unanswered; false otherwise.
  bool reply(rt::RequestId id, std::string body, long status = 200);
  bool fail(rt::RequestId id, std::string why = "connection refused");
  // Answers every request as it is sent (its completion still waits for poll()).
  void answer_with(std::function<rt::HttpResult(const Sent&)> responder) {
    responder_ = std::move(responder);
  }

  rt::RequestId post(const std::string& url, const Form& form, Completion done) override;
  std::string user_agent() const override { return agent_; }
  void set_user_agent(std::string agent) override { agent_ = std::move(agent); }
  void poll() override;
  size_t in_flight() const override { return sent_.size() - delivered_; }
  // Nobody else can answer, so this never blocks: unanswered requests stay out.
  void wait_all() override {}

 private:
  bool answer(rt::RequestId id, rt::HttpResult r);

  std::string agent_ = "fake-agent/1.0";
  std::vector<Sent> sent_;
  std::vector<Completion> completions_;  // by id - 1; moved out once delivered
  std::deque<rt::HttpResult> answered_;
  std::function<rt::HttpResult(const Sent&)> responder_;
  size_t delivered_ = 0;
};

}  // namespace testkit
