/*
 * Speaks HTTP/1.1 over a blocking loopback socket, with deadlines kept by poll(). Received bytes
 * gather in buffer_ through fill(), and read_reply() cuts one whole reply off its front, leaving
 * any surplus for the next call. A connection that could not be made keeps fd_ at -1, and the
 * other calls check for that.
 */
#include "support/raw_http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace testkit {
namespace {

using Clock = std::chrono::steady_clock;

// Expects the header block with its status line, since the name is matched together with the line
// break before it; that keeps it from matching inside another header's name. The 17 skipped
// characters are that break (2), the name (14) and the colon (1), and strtoull passes over the
// space that follows.
std::optional<std::size_t> content_length(std::string_view headers) {
  std::string lower(headers);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return std::nullopt;
  return std::strtoull(lower.c_str() + at + 17, nullptr, 10);
}

}  // namespace

// The socket stays in the local fd until it is connected, so every early return closes it and
// leaves ok() false.
RawConnection::RawConnection(int port, const std::string& from) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  int yes = 1;
  // Small pieces go out at once instead of being held back to be joined, which matters for slow
  // sends and timing.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  if (!from.empty()) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // The local port is left at 0, so the system picks one.
    if (inet_pton(AF_INET, from.c_str(), &local.sin_addr) != 1 ||
        bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
      close(fd);
      return;
    }
  }
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  // A server whose backlog is full leaves connect() waiting: give up after a while.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  int rc = connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
  if (rc != 0 && errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    // A socket turns writable when connecting fails too, so SO_ERROR has to tell the two apart.
    rc = poll(&p, 1, 3000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                 error == 0
             ? 0
             : -1;
  }
  if (rc != 0) {
    close(fd);
    return;
  }
  // Back to blocking, so send() waits for room instead of failing when the socket's buffer is
  // full.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) close(fd_);
}

bool RawConnection::send(std::string_view bytes) {
  while (!bytes.empty() && fd_ >= 0) {
    // The system may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return instead of a SIGPIPE that would end the process.
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return fd_ >= 0;
}

std::string RawConnection::post_request(std::string_view path, std::string_view body,
                                        std::string_view more_headers) {
  std::string r = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  r += "Content-Type: application/x-www-form-urlencoded\r\n";
  r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  // The bare line break ends the header block, so each extra header must bring its own.
  r += std::string(more_headers) + "\r\n";
  r += body;
  return r;
}

bool RawConnection::fill(Clock::time_point until) {
  if (fd_ < 0) return false;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  if (left.count() < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
  char chunk[16384];
  ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
  if (n <= 0) return false;
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

// One deadline covers headers and body together. On a timeout the bytes read so far stay in
// buffer_, and a later call goes on from them.
std::optional<RawReply> RawConnection::read_reply(std::chrono::milliseconds within) {
  const Clock::time_point until = Clock::now() + within;
  std::size_t end;
  while ((end = buffer_.find("\r\n\r\n")) == std::string::npos) {
    if (!fill(until)) return std::nullopt;
  }
  RawReply reply;
  reply.headers = buffer_.substr(0, end + 2);
  // "HTTP/1.1 200" is 12 characters long, with the status starting at index 9.
  if (reply.headers.size() < 12) return std::nullopt;
  reply.status = std::atoi(reply.headers.c_str() + 9);
  std::size_t length = content_length(reply.headers).value_or(0);
  // With the blank line found at 40 and a length of 5, the reply takes 40 + 4 + 5 = 49 bytes.
  // Without a Content-Length the body counts as empty.
  while (buffer_.size() < end + 4 + length) {
    if (!fill(until)) return std::nullopt;
  }
  reply.body = buffer_.substr(end + 4, length);
  buffer_.erase(0, end + 4 + length);
  return reply;
}

std::optional<RawReply> RawConnection::post(std::string_view path, std::string_view body,
                                            std::chrono::milliseconds within) {
  if (!send(post_request(path, body))) return std::nullopt;
  return read_reply(within);
}

// Bytes that arrive while waiting are thrown away, so a reply still due can't be read afterwards.
// A receive error counts as closed, too.
bool RawConnection::closed_within(std::chrono::milliseconds within) {
  const Clock::time_point until = Clock::now() + within;
  while (Clock::now() < until) {
    if (fd_ < 0) return true;
    pollfd p{fd_, POLLIN, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    // Time may pass the deadline after the loop's check, and a negative timeout would make poll()
    // wait without end.
    if (poll(&p, 1, static_cast<int>(std::max<long>(0, left.count()))) <= 0) return false;
    char chunk[4096];
    ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return true;
  }
  return false;
}

}  // namespace testkit
