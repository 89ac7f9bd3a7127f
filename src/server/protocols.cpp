/*
 * Answers one request at a time per calling thread: handle() checks what all protocols share, then
 * passes the form to one handler. Handlers turn the form into a player id or transfer id through
 * player_of() and open_transfer(), which give either the id or a finished failing reply. Both take
 * mutex_ themselves, and it is not recursive, so a handler must call them before it locks for its
 * own database work. Slow password hashing is kept outside that lock. guard_ counts wrong
 * passwords and remembers right ones, so the later steps of one transfer can skip the hash.
 */
#include "server/protocols.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

namespace server {
namespace {

using nlohmann::json;

constexpr int kIssueAttempts = 16;  // new random ids and codes tried before giving up
constexpr std::size_t kLongestUserId = 20;
constexpr std::size_t kLongestVersion = 32;
constexpr std::size_t kLongestTypedCode = 20;
// Bounds the text handed to the slow hash, whatever the size of the form.
constexpr std::size_t kLongestTypedPassword = 64;
constexpr std::int64_t kLastOrderCode = 3628799;  // 10! - 1
constexpr std::int64_t kLastWindowEdge = 2147483647;

constexpr std::string_view kMessageUnknownUser =
    "このユーザーIDは登録されていません。\nThis user ID is not registered.";
constexpr std::string_view kMessageWrongTransfer =
    "引き継ぎコードまたはパスワードが正しくありません。\nThe transfer code or password is wrong.";
constexpr std::string_view kMessageUsedTransfer =
    "この引き継ぎコードは使用済みです。\nThis transfer code has already been used.";
constexpr std::string_view kMessageServerFailed =
    "サーバーでエラーが発生しました。しばらくしてから再度お試しください。\n"
    "The server failed. Please try again later.";
constexpr std::string_view kMessageUnknownProtocol = "不明なリクエストです。\nUnknown request.";
constexpr std::string_view kMessageBusy =
    "サーバーが混み合っています。しばらくしてから再度お試しください。\n"
    "The server is busy. Please try again in a moment.";
constexpr std::string_view kMessageTooManyWrong =
    "パスワードの誤りが続いたため、しばらく引き継ぎできません。時間をおいて再度お試しください。\n"
    "Too many wrong passwords. Please wait a while and try again.";

// The protocols whose handlers call open_transfer(). needs_slow_hash() goes by this list, so a new
// handler that opens a transfer must be added here, or its hash is not foreseen.
constexpr std::array<std::string_view, 4> kTransferProtocols = {
    "download_gamedata", "get_ordercount", "download_order", "dlcomplete"};

// The names handle() accepts. Each needs its own branch there, because the last branch takes
// whatever is left.
constexpr std::array<std::string_view, 8> kProtocols = {
    "signup",       "status_check",   "upload_gamedata", "download_gamedata",
    "upload_order", "download_order", "get_ordercount",  "dlcomplete"};

json success() { return {{"result_code", result::kOk}, {"message", ""}}; }

bool is_version(std::string_view text) {
  return !text.empty() && text.size() <= kLongestVersion &&
         std::all_of(text.begin(), text.end(), [](char c) {
           // Plain ASCII ranges do not depend on the locale, and they turn away every byte of a
           // multi-byte character.
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  c == '.' || c == '_' || c == '-';
         });
}

// "order[12]" gives 12; nothing for any other name.
std::optional<std::size_t> order_index(std::string_view name) {
  // The prefix itself is not compared here; the caller has already done so. For "order[12]", 9
  // characters, the text from position 6 of length 9 - 6 - 1 = 2 is "12". The shortest name let
  // through has 8 characters, one of them between the brackets.
  constexpr std::string_view kPrefix = "order[";
  if (name.size() < kPrefix.size() + 2 || name.back() != ']') return std::nullopt;
  // Indices run from 0 to 99999, which keeps them inside the caller's table of seen ones.
  auto index = parse_integer(name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1), 0,
                             static_cast<std::int64_t>(kMostOrdersPerUpload) - 1);
  if (!index) return std::nullopt;
  return static_cast<std::size_t>(*index);
}

}  // namespace

Protocols::Protocols(std::unique_ptr<GameDb> db, ProtocolOptions options)
    : db_(std::move(db)), options_(std::move(options)) {}

// Threads that arrive during the first call wait for it to finish; after that the string is not
// written again, so the reference can be read without a lock.
const std::string& Protocols::decoy_hash() {
  // Made on first need: it costs a slow hash, which start-up need not wait for.
  std::call_once(decoy_made_, [this] {
    decoy_hash_ = hash_password(new_transfer_password(), options_.hash_cost).value_or("");
  });
  return decoy_hash_;
}

TransferGuard::Clock::time_point Protocols::now() const {
  return options_.clock ? options_.clock() : TransferGuard::Clock::now();
}

// Answers without touching the database, so it may say yes where handle() ends early: an
// upload_gamedata with a bad field, or a download_order with a bad window, still counts as slow.
// The same form checks and guard_ questions come first in open_transfer(), and the two must stay
// in step.
bool Protocols::needs_slow_hash(std::string_view protocol, const Form& form,
                                std::string_view client) {
  if (protocol == "upload_gamedata") return true;
  if (std::find(kTransferProtocols.begin(), kTransferProtocols.end(), protocol) ==
      kTransferProtocols.end()) {
    return false;
  }
  auto typed = typed_transfer(form);
  auto* t = std::get_if<TypedTransfer>(&typed);
  // A misshapen or refused request is answered before any password is checked.
  if (!t || guard_.refused(t->code, client, now())) return false;
  return !guard_.verified(t->code, t->password, now());
}

bool Protocols::known(std::string_view protocol) {
  return std::find(kProtocols.begin(), kProtocols.end(), protocol) != kProtocols.end();
}

json Protocols::failure(int code, std::string_view message) {
  return {{"result_code", code}, {"message", message}};
}

// The field name goes into the JSON text, which must be UTF-8 to be serialized, so callers pass
// names of their own rather than bytes from the request.
json Protocols::unreadable(std::string_view field) {
  std::string name(field);
  return failure(result::kUnreadable, "リクエストを読み取れませんでした（" + name +
                                          "）。\nThe server could not read the request (" + name +
                                          ").");
}

json Protocols::server_failed() { return failure(result::kServerFailed, kMessageServerFailed); }

json Protocols::busy() { return failure(result::kServerFailed, kMessageBusy); }

json Protocols::unknown_request() { return failure(result::kUnreadable, kMessageUnknownProtocol); }

json Protocols::handle(std::string_view protocol, const Form& form, std::string_view client) {
  json reply;
  try {
    if (!known(protocol)) {
      reply = failure(result::kUnreadable, kMessageUnknownProtocol);
    } else if (!credentials_ready()) {
      reply = db_failed("the random source is not ready");
    } else if (single(form, "api") != kApiName) {
      // A missing field compares unequal too, so it gets the same reply as a wrong one.
      reply = unreadable("api");
    } else if (auto version = single(form, "version"); !version || !is_version(*version)) {
      reply = unreadable("version");
    } else if (protocol == "signup") {
      reply = signup();
    } else if (protocol == "status_check") {
      reply = status_check(form);
    } else if (protocol == "upload_order") {
      reply = upload_order(form);
    } else if (protocol == "upload_gamedata") {
      reply = upload_gamedata(form);
    } else if (protocol == "download_gamedata") {
      reply = download_gamedata(form, client);
    } else if (protocol == "get_ordercount") {
      reply = get_ordercount(form, client);
    } else if (protocol == "download_order") {
      reply = download_order(form, client);
    } else {
      // Only dlcomplete can reach this, because known() has turned away every other name.
      reply = dlcomplete(form, client);
    }
  } catch (const std::exception& e) {
    // The exception's text goes to the log; the player sees the general message.
    log(std::string("failed: ") + e.what());
    reply = server_failed();
  }
  // An unknown protocol is text of the sender's choosing, so at most 32 bytes of it are logged.
  log(std::string(protocol.substr(0, 32)) + " -> " + reply["result_code"].dump());
  return reply;
}

json Protocols::signup() {
  // A taken id is worth another try with a fresh one; any other database failure ends the loop at
  // once. The lock lasts for one attempt, so other requests can get in between.
  for (int attempt = 0; attempt < kIssueAttempts; ++attempt) {
    std::string usr_id = new_user_id();
    std::lock_guard lock(mutex_);
    DbStatus status = db_->add_player(usr_id);
    if (status == DbStatus::ok) {
      json reply = success();
      reply["usrId"] = usr_id;
      return reply;
    }
    if (status != DbStatus::taken) return db_failed("signup");
  }
  return db_failed("signup: no free user id");
}

json Protocols::status_check(const Form& form) {
  auto player = player_of(form);
  // A json inside the variant is the failing reply, ready to send; otherwise the variant holds the
  // id. The other handlers use the same pattern.
  if (auto* reply = std::get_if<json>(&player)) return std::move(*reply);
  return success();
}

json Protocols::upload_order(const Form& form) {
  auto player = player_of(form);
  if (auto* reply = std::get_if<json>(&player)) return std::move(*reply);

  // Kept in the order of their indices, the order in which the deals ended.
  std::vector<std::pair<std::size_t, std::int32_t>> indexed;
  std::vector<bool> seen(kMostOrdersPerUpload, false);
  for (const auto& [name, value] : form) {
    if (!name.starts_with("order[")) continue;
    // The field named in the message is never the text that came, which may not be UTF-8.
    auto index = order_index(name);
    // A repeated index is refused, since neither of its two values could be preferred. Gaps are
    // accepted: order[0] and order[5] alone give two codes.
    if (!index || seen[*index]) return unreadable("order[]");
    seen[*index] = true;
    auto code = parse_integer(value, 0, kLastOrderCode);
    if (!code) return unreadable("order[" + std::to_string(*index) + "]");
    indexed.emplace_back(*index, static_cast<std::int32_t>(*code));
  }
  if (indexed.empty()) return unreadable("order");
  // Form order is not relied on. Indices are unique here, so the sort is decided by them alone:
  // order[2]=7 followed by order[0]=9 is stored as 9, 7.
  std::sort(indexed.begin(), indexed.end());
  std::vector<std::int32_t> codes;
  codes.reserve(indexed.size());
  for (const auto& entry : indexed) codes.push_back(entry.second);

  // Taken after all parsing, so a large upload holds up other requests just for the database
  // write.
  std::lock_guard lock(mutex_);
  if (!db_->add_orders(std::get<std::int64_t>(player), codes).ok()) {
    return db_failed("upload_order");
  }
  return success();
}

json Protocols::upload_gamedata(const Form& form) {
  auto player = player_of(form);
  if (auto* reply = std::get_if<json>(&player)) return std::move(*reply);
  // Checked before the hash, so a bad field costs no slow work.
  PackedRead packed = read_packed_data(form);
  if (!packed.bad_field.empty()) return unreadable(packed.bad_field);

  // The slow hash runs outside the lock, so other requests go on meanwhile.
  std::string password = new_transfer_password();
  auto hash = hash_password(password, options_.hash_cost);
  if (!hash) return db_failed("upload_gamedata: hashing");
  // Only the code is drawn again when it is taken; the password and its hash serve every attempt,
  // so the slow work is done once.
  for (int attempt = 0; attempt < kIssueAttempts; ++attempt) {
    std::string code = new_transfer_code();
    std::lock_guard lock(mutex_);
    auto added = db_->add_transfer(std::get<std::int64_t>(player), code, *hash, packed.data);
    if (added.ok()) {
      json reply = success();
      reply["relation_code"] = code;
      // The password itself leaves in this reply alone; the database was given its hash.
      reply["relation_pass"] = password;
      return reply;
    }
    if (added.status != DbStatus::taken) return db_failed("upload_gamedata");
  }
  return db_failed("upload_gamedata: no free code");
}

json Protocols::download_gamedata(const Form& form, std::string_view client) {
  auto transfer = open_transfer(form, client);
  if (auto* reply = std::get_if<json>(&transfer)) return std::move(*reply);
  std::lock_guard lock(mutex_);
  auto data = db_->transfer_data(std::get<std::int64_t>(transfer));
  if (!data.ok()) return db_failed("download_gamedata");
  json reply = success();
  // The saved fields sit at the top level of the reply, beside result_code and message.
  for (const auto& [name, value] : data.value) reply[name] = value;
  return reply;
}

json Protocols::get_ordercount(const Form& form, std::string_view client) {
  auto transfer = open_transfer(form, client);
  if (auto* reply = std::get_if<json>(&transfer)) return std::move(*reply);
  std::lock_guard lock(mutex_);
  auto count = db_->transfer_order_count(std::get<std::int64_t>(transfer));
  if (!count.ok()) return db_failed("get_ordercount");
  json reply = success();
  reply["order_count"] = count.value;
  return reply;
}

json Protocols::download_order(const Form& form, std::string_view client) {
  auto start_text = single(form, "order_start");
  auto start = start_text ? parse_integer(*start_text, 0, kLastWindowEdge) : std::nullopt;
  if (!start) return unreadable("order_start");
  auto end_text = single(form, "order_end");
  // With the start as the lower bound, the window's length can't be negative; equal edges give a
  // length of 0.
  auto end = end_text ? parse_integer(*end_text, *start, kLastWindowEdge) : std::nullopt;
  if (!end) return unreadable("order_end");

  auto transfer = open_transfer(form, client);
  if (auto* reply = std::get_if<json>(&transfer)) return std::move(*reply);
  // The second member is a length, not an end. A start of 500 and an end of 2500 span 2000, cut to
  // 1000, so the client has to ask again from 1500 for the rest.
  OrderWindow window{*start, std::min(*end - *start, kOrdersPerPage)};
  std::lock_guard lock(mutex_);
  auto orders = db_->transfer_orders(std::get<std::int64_t>(transfer), window);
  if (!orders.ok()) return db_failed("download_order");
  json reply = success();
  // The number of orders in this reply, which may be less than the total that get_ordercount
  // gives.
  reply["order_count"] = orders.value.size();
  reply["order"] = orders.value;
  return reply;
}

// Sent again by the device that completed it (its reply was lost), it succeeds again.
json Protocols::dlcomplete(const Form& form, std::string_view client) {
  auto player = player_of(form);
  // The pointer is null when the player could not be found, and then a completed transfer stays
  // closed. The transfer's failure is reported ahead of the player's, so a wrong code or password
  // is answered the same whatever usrId came with it.
  auto transfer = open_transfer(form, client, std::get_if<std::int64_t>(&player));
  if (auto* reply = std::get_if<json>(&transfer)) return std::move(*reply);
  if (auto* reply = std::get_if<json>(&player)) return std::move(*reply);
  std::lock_guard lock(mutex_);
  switch (
      db_->complete_transfer(std::get<std::int64_t>(transfer), std::get<std::int64_t>(player))) {
    case DbStatus::ok:
      return success();
    // The lock was released after open_transfer() looked, so another request may have completed
    // the transfer in between.
    case DbStatus::missing:
      return failure(result::kWrongTransfer, kMessageUsedTransfer);
    default:
      return db_failed("dlcomplete");
  }
}

std::variant<Protocols::TypedTransfer, json> Protocols::typed_transfer(const Form& form) {
  // What a player types: well-formed but wrong is a wrong code, not an unreadable request.
  auto code = single(form, "relation_code");
  if (!code || code->empty() || code->size() > kLongestTypedCode || !all_digits(*code)) {
    return unreadable("relation_code");
  }
  auto password = single(form, "relation_pass");
  if (!password || password->empty() || password->size() > kLongestTypedPassword ||
      !all_letters_and_digits(*password)) {
    return unreadable("relation_pass");
  }
  // These are views, not copies, so the form must outlive the result.
  return TypedTransfer{*code, *password};
}

// The order matters: shape, then refusal, then lookup, then password, and last whether the
// transfer is used. A sender without the right password therefore never learns that a code exists
// or was used.
std::variant<std::int64_t, json> Protocols::open_transfer(const Form& form,
                                                          std::string_view client,
                                                          const std::int64_t* completed_by) {
  auto typed = typed_transfer(form);
  if (auto* reply = std::get_if<json>(&typed)) return std::move(*reply);
  auto [code, password] = std::get<TypedTransfer>(typed);
  if (guard_.refused(code, client, now())) {
    return failure(result::kTooManyWrong, kMessageTooManyWrong);
  }
  DbResult<TransferRecord> found;
  {
    // The record is copied out and the lock dropped, so the password check below does not hold up
    // other requests.
    std::lock_guard lock(mutex_);
    found = db_->find_transfer(code);
  }
  if (found.status == DbStatus::failed) return db_failed("transfer lookup");
  bool known = found.status == DbStatus::ok;
  // A remembered password counts only if it was remembered for this very transfer id; nothing
  // remembered compares unequal and leads to the hash.
  if (!known || guard_.verified(code, password, now()) != found.value.id) {
    bool matches = known ? password_matches(found.value.password_hash, password)
                         : (password_matches(decoy_hash(), password), false);
    if (!matches) {
      if (guard_.wrong(code, client, now())) {
        // The code itself is never logged: it is half of what the guesser wants.
        log("too many wrong transfer passwords: refusing the code or the address " +
            (client.empty() ? std::string("(none)") : std::string(client)) + " for a while");
      }
      return failure(result::kWrongTransfer, kMessageWrongTransfer);
    }
    // Lets the next request with this code and password skip the slow hash for as long as guard_
    // keeps it.
    guard_.remember(code, password, found.value.id, now());
  }
  // If player 7 completed the transfer, it opens again for a caller passing 7. Callers that pass
  // no player are refused once it is completed.
  if (found.value.completed && !(completed_by && found.value.completed_by == *completed_by)) {
    return failure(result::kWrongTransfer, kMessageUsedTransfer);
  }
  return found.value.id;
}

std::variant<std::int64_t, json> Protocols::player_of(const Form& form) {
  auto usr_id = single(form, "usrId");
  if (!usr_id || usr_id->empty() || usr_id->size() > kLongestUserId || !all_digits(*usr_id)) {
    return unreadable("usrId");
  }
  std::lock_guard lock(mutex_);
  auto player = db_->find_player(*usr_id);
  if (player.ok()) return player.value;
  // An unknown id is the player's matter and gets its own code; any other failure is the server's.
  if (player.status == DbStatus::missing) {
    return failure(result::kUnknownUser, kMessageUnknownUser);
  }
  return db_failed("player lookup");
}

// what goes to the log alone; the reply does not say which step failed.
json Protocols::db_failed(std::string_view what) {
  log(std::string("database failed: ") + std::string(what));
  return server_failed();
}

void Protocols::log(std::string_view line) const {
  // Calling an empty std::function throws, so having no log set must be tested for.
  if (options_.log) options_.log(line);
}

}  // namespace server
