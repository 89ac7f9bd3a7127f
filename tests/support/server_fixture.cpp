/*
 * Starts a real server over a new database in a temporary folder and offers shortcuts for
 * preparing players. The shortcuts go through call(), which parses a form body and hands it to the
 * protocols without HTTP, so their state is what HTTP requests see as well. Setup steps throw when
 * the server reports anything but result_code 1, except sign_up(), which returns an empty id when
 * the reply has none.
 */
#include "support/server_fixture.h"

#include <stdexcept>

#include "server/packed_data.h"

namespace testkit {

using nlohmann::json;

ServerFixture::ServerFixture(server::HttpOptions http, server::ProtocolOptions protocols) {
  std::string why;
  auto db = server::GameDb::open(dir_.file("server.db"), why);
  if (!db) throw std::runtime_error("server database: " + why);
  // The callback holds its own shares of the list and the mutex, so it doesn't depend on the
  // fixture's address or lifetime.
  protocols.log = [lines = log_, mutex = log_mutex_](std::string_view line) {
    std::lock_guard lock(*mutex);
    lines->emplace_back(line);
  };
  protocols_ = std::make_unique<server::Protocols>(std::move(db), std::move(protocols));
  http_ = std::make_unique<server::HttpServer>(*protocols_, http);
  // Port 0 lets the system choose a free one, so fixtures can run side by side; here 0 afterwards
  // means that start() failed.
  port_ = http_->start("127.0.0.1", 0).value_or(0);
  if (port_ == 0) throw std::runtime_error("server: cannot listen");
}

// Stops the server while the protocols and the database folder still exist.
ServerFixture::~ServerFixture() { http_->stop(); }

std::string ServerFixture::body(const std::string& fields) {
  return "api=quorrel&version=1.0.0" + (fields.empty() ? "" : "&" + fields);
}

json ServerFixture::call(const std::string& protocol, const std::string& fields,
                         const std::string& client) {
  auto form = server::parse_form(body(fields));
  if (!form) throw std::invalid_argument("unreadable form: " + fields);
  return protocols_->handle(protocol, *form, client);
}

std::string ServerFixture::sign_up() { return call("signup", "").value("usrId", ""); }

// Splits the orders by the server's limit: were it 2, a count of 5 would go out as 0 and 1, then 2
// and 3, then 4. Indexes restart at 0 in each request while the values run on. A second call for
// the same player begins at value 0 again.
void ServerFixture::add_orders(const std::string& usr_id, int count) {
  const int per_request = static_cast<int>(server::kMostOrdersPerUpload);
  for (int first = 0; first < count; first += per_request) {
    std::string fields = "usrId=" + usr_id;
    for (int i = first; i < std::min(count, first + per_request); ++i) {
      // %5B and %5D are the encoded square brackets of order[i].
      fields += "&order%5B" + std::to_string(i - first) + "%5D=" + std::to_string(i);
    }
    json reply = call("upload_order", fields);
    if (reply.value("result_code", 0) != 1) throw std::runtime_error("upload_order: " + reply.dump());
  }
}

// Uploads game data with each packed field at its minimum, and takes the code and password from
// the reply.
ServerFixture::Transfer ServerFixture::issue_transfer(const std::string& usr_id) {
  std::string fields = "usrId=" + usr_id;
  for (const server::PackedField& f : server::packed_fields()) {
    fields.append("&").append(f.name).append("=").append(std::to_string(f.min));
  }
  json reply = call("upload_gamedata", fields);
  if (reply.value("result_code", 0) != 1) throw std::runtime_error("upload_gamedata: " + reply.dump());
  return {reply.value("relation_code", ""), reply.value("relation_pass", "")};
}

std::string ServerFixture::transfer_fields(const Transfer& t) {
  return "relation_code=" + t.code + "&relation_pass=" + t.password;
}

std::vector<std::string> ServerFixture::log() const {
  // The log callback locks the same mutex, so the copy is whole even while the server is writing
  // lines.
  std::lock_guard lock(*log_mutex_);
  return *log_;
}

}  // namespace testkit
