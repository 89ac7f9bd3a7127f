#pragma once
// The desktop HTTP: libcurl's multi interface driven from the game's thread.
// poll() and wait_all() move the transfers on; nothing runs in the background
// except libcurl's own name resolver.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "runtime/http.h"

namespace rt {

inline constexpr const char* kDefaultUserAgent = "quorrel/1.0 (Linux)";

class CurlHttp final : public Http {
 public:
  struct Settings {
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds total_timeout{30'000};
    size_t max_reply_bytes = 1 << 20;  // a longer reply ends in an I/O error
    std::string user_agent = kDefaultUserAgent;
  };

  CurlHttp();
  explicit CurlHttp(Settings settings);
  // Requests still out are dropped without a completion.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  RequestId post(const std::string& url, const Form& form, Completion done) override;
  std::string user_agent() const override;
  void set_user_agent(std::string agent) override;
  void poll() override;
  size_t in_flight() const override;
  void wait_all() override;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace rt
