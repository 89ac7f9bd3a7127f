/*
 * Serves the protocols over HTTP with libmicrohttpd. The library's event threads call on_request
 * several times per request: it gathers the body, then reply_to either answers at once or suspends
 * the connection and hands the work to the hashing pool. The pool sets the reply and resumes the
 * connection, after which on_request is called again and sends it. A Request lives from the first
 * call until on_completed deletes it, and a deadline entry lives as long as its connection. stop
 * must end the pool, the watcher and the daemon in that order.
 */
#include "server/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "server/connection_deadlines.h"
#include "server/work_pool.h"

namespace server {
namespace {

using nlohmann::json;

constexpr const char* kJson = "application/json; charset=utf-8";

// One request as it arrives: its body, then (after slow work) its reply.
struct Request {
  std::string body;
  bool too_large = false;
  // Tells a call made after suspending from a first one, so that the work is not submitted twice.
  bool suspended = false;
  std::optional<json> reply;  // set by the slow pool
  unsigned status = MHD_HTTP_OK;
};

// The entry that on_connection stored when the connection opened.
ConnectionDeadlines::Entry* entry_of(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? static_cast<ConnectionDeadlines::Entry*>(info->socket_context) : nullptr;
}

// The client's address without its port, or empty text when the library gives none or it is
// neither IPv4 nor IPv6.
std::string address_of(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return {};
  char text[INET6_ADDRSTRLEN] = {};
  const sockaddr* a = info->client_addr;
  if (a->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
  } else if (a->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
  }
  return text;
}

MHD_Result answer(MHD_Connection* connection, unsigned status, const json& reply) {
  // Replies hold only our own texts and numbers, so this cannot meet bad UTF-8;
  // replace anyway rather than throw.
  std::string text = reply.dump(-1, ' ', false, json::error_handler_t::replace);
  MHD_Response* response =
      MHD_create_response_from_buffer(text.size(), text.data(), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kJson);
  MHD_Result queued = MHD_queue_response(connection, status, response);
  // Gives up our own reference only; a queued response is kept by the library until it is sent.
  MHD_destroy_response(response);
  return queued;
}

// A listening socket with a real backlog; one server per port (no SO_REUSEPORT).
int listen_on(const std::string& host, int port, int backlog) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  // host must be an IPv4 address in dotted form; a name such as "localhost" is not looked up and
  // fails here.
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return -1;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int yes = 1;
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, backlog) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Asks the socket itself, since binding to port 0 lets the system choose one.
int port_of(int fd) {
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return -1;
  return ntohs(bound.sin_port);
}

}  // namespace

// protocols is called from the event threads and from the hashing threads, so calls into it can
// overlap.
struct HttpServer::Impl {
  Impl(Protocols& p, HttpOptions o)
      : protocols(p), options(o), hashing(o.hash_threads, o.hash_queue) {}

  Protocols& protocols;
  HttpOptions options;
  WorkPool hashing;
  ConnectionDeadlines deadlines;
  MHD_Daemon* daemon = nullptr;

  MHD_Result on_request(MHD_Connection* connection, std::string_view url, std::string_view method,
                        const char* data, size_t* size, void** context);
  // Sets the request's reply and gives true, or hands it to the slow pool, which
  // sets it later and wakes the connection.
  bool reply_to(MHD_Connection* connection, std::string_view url, std::string_view method,
                Request& request);
};

// The first call brings the headers only and makes the Request. Calls with data follow, and
// setting *size to 0 tells the library that all of it was taken. The call with no data means that
// the body is complete; after a suspension it comes again, finds the reply set and sends it.
MHD_Result HttpServer::Impl::on_request(MHD_Connection* connection, std::string_view url,
                                        std::string_view method, const char* data, size_t* size,
                                        void** context) {
  auto* request = static_cast<Request*>(*context);
  if (!request) {
    *context = request = new Request;
    return MHD_YES;
  }
  if (*size > 0) {
    // Once too large, the rest is still read but dropped. The flag must stay set, or a later small
    // piece would fit the emptied body and be taken for the whole.
    if (!request->too_large && request->body.size() + *size <= kLargestBody) {
      request->body.append(data, *size);
    } else {
      request->too_large = true;
      request->body.clear();
    }
    *size = 0;
    return MHD_YES;
  }
  if (request->suspended && !request->reply) return MHD_YES;  // woken early: nothing yet
  if (!request->reply) {
    deadlines.working(entry_of(connection));
    // Once the slow pool has the request, only it touches the reply until it wakes us.
    if (!reply_to(connection, url, method, *request)) return MHD_YES;
  }
  deadlines.answered(entry_of(connection));
  return answer(connection, request->status, *request->reply);
}

// Tests path, protocol and method before the body is parsed. An unreadable or too large body is
// answered with status 200 and an error in the JSON, unlike the refusals before it.
bool HttpServer::Impl::reply_to(MHD_Connection* connection, std::string_view url,
                                std::string_view method, Request& request) {
  auto refuse = [&request](unsigned status, json reply) {
    request.status = status;
    request.reply = std::move(reply);
    return true;
  };
  if (!url.starts_with(kToolPath)) return refuse(MHD_HTTP_NOT_FOUND, Protocols::unknown_request());
  std::string protocol(url.substr(kToolPath.size()));
  if (!Protocols::known(protocol)) {
    return refuse(MHD_HTTP_NOT_FOUND, protocols.handle(protocol, {}));
  }
  if (method != MHD_HTTP_METHOD_POST) {
    return refuse(MHD_HTTP_METHOD_NOT_ALLOWED, Protocols::unknown_request());
  }
  auto form = request.too_large ? std::nullopt : parse_form(request.body);
  if (!form) return refuse(MHD_HTTP_OK, Protocols::unreadable("body"));
  std::string client = address_of(connection);
  if (!protocols.needs_slow_hash(protocol, *form, client)) {
    request.reply = protocols.handle(protocol, *form, client);
    return true;
  }
  // The hash runs on its own threads; the connection waits without holding this one.
  request.suspended = true;
  // Suspended before submitting, because a pool thread could otherwise finish and resume the
  // connection before it was suspended.
  MHD_suspend_connection(connection);
  // protocol, form and client are held by the job itself, as the locals and the url view end with
  // this call. request is only referred to. The reply must be set before the resume: from then on
  // an event thread may send it and delete the request.
  bool queued = hashing.try_submit(
      [this, connection, &request, protocol, form = std::move(*form), client](bool run) {
        request.reply = run ? protocols.handle(protocol, form, client) : Protocols::busy();
        MHD_resume_connection(connection);
      });
  // The job was not taken, so no other thread will set the reply or wake the connection.
  if (!queued) {
    request.reply = Protocols::busy();
    MHD_resume_connection(connection);
  }
  // False even when the pool refused: the connection was suspended, so the reply goes out in the
  // next call to on_request.
  return false;
}

HttpServer::HttpServer(Protocols& protocols, HttpOptions options)
    : impl_(std::make_unique<Impl>(protocols, options)) {}

HttpServer::~HttpServer() { stop(); }

// Gives the port actually bound, so port 0 yields the one the system chose; nothing if already
// running or if the socket or daemon cannot be set up.
std::optional<int> HttpServer::start(const std::string& host, int port) {
  if (impl_->daemon) return std::nullopt;
  int fd = listen_on(host, port, impl_->options.backlog);
  if (fd < 0) return std::nullopt;
  int bound = port_of(fd);

  auto on_request = [](void* cls, MHD_Connection* connection, const char* url, const char* method,
                       const char*, const char* data, size_t* size, void** context) {
    return static_cast<Impl*>(cls)->on_request(connection, url, method, data, size, context);
  };
  // Runs however the request ended, so one broken off midway is freed too.
  auto on_completed = [](void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    delete static_cast<Request*>(*context);
    *context = nullptr;
  };
  auto on_connection = [](void* cls, MHD_Connection* connection, void** socket_context,
                          MHD_ConnectionNotificationCode code) {
    auto* impl = static_cast<Impl*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const MHD_ConnectionInfo* info =
          MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
      if (!info) return;
      // A reply goes out as soon as it is written, not after the peer's next ack.
      int yes = 1;
      setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      *socket_context = impl->deadlines.opened(info->connect_fd, impl->options.request_deadline);
    } else {
      impl->deadlines.closed(static_cast<ConnectionDeadlines::Entry*>(*socket_context));
    }
  };
  // Without MHD_ALLOW_SUSPEND_RESUME the library does not permit the suspension in reply_to.
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
  // The port argument is 0 because the listening socket is passed in. The '+' turns a lambda into
  // a plain function pointer, which the variable arguments need, as nothing converts them there.
  impl_->daemon = MHD_start_daemon(
      flags, 0, nullptr, nullptr, +on_request, impl_.get(), MHD_OPTION_LISTEN_SOCKET, fd,
      MHD_OPTION_THREAD_POOL_SIZE, impl_->options.event_threads, MHD_OPTION_CONNECTION_TIMEOUT,
      impl_->options.idle_seconds, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
      impl_->options.connections_per_address, MHD_OPTION_CONNECTION_LIMIT,
      impl_->options.most_connections, MHD_OPTION_NOTIFY_COMPLETED, +on_completed, nullptr,
      MHD_OPTION_NOTIFY_CONNECTION, +on_connection, impl_.get(), MHD_OPTION_END);
  if (!impl_->daemon) {
    close(fd);
    return std::nullopt;
  }
  impl_->deadlines.start_watching();
  return bound;
}

void HttpServer::stop() {
  if (!impl_->daemon) return;
  // Requests waiting for the hash are answered first: the library must not stop
  // with a connection suspended.
  impl_->hashing.stop();
  // The watcher ends before the daemon closes the connections; on_connection still reports each of
  // them to deadlines.
  impl_->deadlines.stop_watching();
  MHD_stop_daemon(impl_->daemon);
  // Makes a second stop, such as the destructor's, return at once.
  impl_->daemon = nullptr;
}

}  // namespace server
