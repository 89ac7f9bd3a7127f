#pragma once
// A plain HTTP/1.1 client on one loopback connection, byte for byte: for the
// server's load and abuse tests and benchmarks, which need to send slowly, keep
// a connection open and time each reply.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace testkit {

struct RawReply {
  int status = 0;
  std::string headers;  // as received, lower case not forced
  std::string body;
};

class RawConnection {
 public:
  // Connects to 127.0.0.1:port, from the loopback address `from` when given
  // (any of 127.0.0.0/8), so that clients can stand for several addresses.
  explicit RawConnection(int port, const std::string& from = {});
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool ok() const { return fd_ >= 0; }
  bool send(std::string_view bytes);
  // A whole POST request, kept alive, with more header lines ("Name: value\r\n") when given.
  static std::string post_request(std::string_view path, std::string_view body,
                                  std::string_view more_headers = {});
  // The next reply, or nothing when the connection ended or the time ran out.
  std::optional<RawReply> read_reply(std::chrono::milliseconds within);
  std::optional<RawReply> post(std::string_view path, std::string_view body,
                               std::chrono::milliseconds within = std::chrono::seconds(5));
  // True when the server closes the connection within the time.
  bool closed_within(std::chrono::milliseconds within);

 private:
  // Reads more bytes into buffer_; false at the end of the stream or of the time.
  bool fill(std::chrono::steady_clock::time_point until);

  int fd_ = -1;
  std::string buffer_;
};

}  // namespace testkit
