/*
 * Carries the game's requests to its server: it builds the address, posts the form, and unpacks,
 * logs and judges the reply. RequestUrl is the centre: when a post ends it calls settled, then
 * either reports the failure or hands the first parsed item to the caller's handler, which can
 * pass it to ResultCodeCheck to learn whether the request succeeded. The game root is held by
 * reference and may be absent, so code that uses it tests for null. The maintenance flag outlives
 * a single request and affects which error messages are shown.
 */
#include "online/transport.h"

#include <charconv>
#include <cmath>

#include "root/game_root.h"
#include "runtime/json.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace game {

namespace {

// Secrets of a transfer never reach the trace log.
bool secret_field(const std::string& name) {
  // Serves both outgoing forms and replies, by exact field name; a new secret field must be added
  // here to be masked.
  return name == "relation_code" || name == "relation_pass";
}

// The orders of an upload are counted, not listed: an upload may carry a hundred thousand.
std::string form_for_trace(const rt::Http::Form& form) {
  // Fields a=1, order[0]=x and order[1]=y come out as "a=1&order[]: 2 orders".
  std::string out;
  size_t orders = 0;
  for (const auto& [name, value] : form) {
    if (name.starts_with("order[")) {
      ++orders;
      continue;
    }
    if (!out.empty()) out += '&';
    out += name + '=' + (secret_field(name) ? std::string("***") : value);
  }
  if (orders > 0) {
    if (!out.empty()) out += '&';
    out.append("order[]: ").append(std::to_string(orders)).append(orders == 1 ? " order" : " orders");
  }
  return out;
}

std::string reply_for_trace(const rt::Value& reply) {
  constexpr size_t kLongest = 300;
  // Masking works on a copy, because the reply's handler still needs the real values. It comes
  // before the cut to 300 bytes, which then works on masked text.
  rt::Value shown = reply;
  if (auto fields = reply.as_object()) {
    rt::Object copy = *fields;
    for (auto& [name, value] : copy)
      if (secret_field(name)) value = "***";
    shown = rt::Value::object(std::move(copy));
  }
  std::string text = rt::to_json(shown);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// Wording for the log only; ResultCodeCheck decides from the number itself.
const char* code_meaning(std::optional<int64_t> code) {
  if (!code) return "no readable result_code";
  switch (*code) {
    case 1:
      return "success";
    case 99:
      return "the server could not read the request";
    case 998:
      return "urgent maintenance";
    case 999:
      return "maintenance";
    default:
      return "failure";
  }
}

// The part after the last slash, or the whole text if there is none; an empty address gives an
// empty name.
std::string protocol_of(const std::string& url) {
  size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

// The port is checked while parsing but not kept, since MakeGameServerURL decides on scheme and
// host alone.
struct Authority {
  std::string scheme, host;
};

// scheme://host[:port][/], nothing more.
std::optional<Authority> parse_server_url(std::string url) {
  const size_t colon = url.find("://");
  if (colon == std::string::npos) return std::nullopt;
  Authority a{url.substr(0, colon), {}};
  if (a.scheme != "http" && a.scheme != "https") return std::nullopt;
  std::string rest = url.substr(colon + 3);
  // One closing slash is allowed. A path, query or fragment is refused because MakeGameServerURL
  // appends its own path to the end of the address.
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  if (rest.empty() || rest.find_first_of("/?#@ ") != std::string::npos) return std::nullopt;
  std::string port;
  // Brackets hold an IPv6 host, whose colons must not be taken for the port's: "[::1]:8080" gives
  // host "::1" and port "8080".
  if (rest.front() == '[') {
    const size_t close = rest.find(']');
    if (close == std::string::npos) return std::nullopt;
    a.host = rest.substr(1, close - 1);
    if (close + 1 < rest.size()) {
      if (rest[close + 1] != ':') return std::nullopt;
      port = rest.substr(close + 2);
    }
  } else {
    // Without a colon p is npos and substr takes the whole rest. "a:b:1" gives the port "b:1",
    // which fails the digit check.
    const size_t p = rest.find(':');
    a.host = rest.substr(0, p);
    if (p != std::string::npos) port = rest.substr(p + 1);
  }
  if (a.host.empty()) return std::nullopt;
  if (rest.find(':') != std::string::npos && port.empty()) return std::nullopt;
  for (char c : port)
    if (c < '0' || c > '9') return std::nullopt;
  return a;
}

// localhost, ::1 or an IPv4 address 127.x.y.z (not a name that merely begins "127.").
bool loopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  if (host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return dots == 3;
}

}  // namespace

std::string MakeGameServerURL(const ServerSettings& s, const std::string& server_url,
                              const std::string& protocol) {
  // A given address replaces the hosts in the settings. If it is refused the result is empty, with
  // no fall back to those hosts, so a mistyped address does not quietly reach another server.
  if (!server_url.empty()) {
    auto authority = parse_server_url(server_url);
    if (!authority) {
      rt::trace("game server: not a scheme://host:port address: " + server_url);
      return "";
    }
    if (authority->scheme == "http" && s.ConnectServer == ConnectType_Real &&
        !loopback(authority->host)) {
      rt::trace("game server: plain http is only for loopback here: " + server_url);
      return "";
    }
    std::string base = server_url;
    if (base.back() == '/') base.pop_back();
    return base + std::string(kToolPath) + protocol;
  }
  switch (s.ConnectServer) {
    case ConnectType_Develop:
      return "http://" + s.develop_host_prefix + s.Url_GameServer_Debug + protocol;
    case ConnectType_Staging:
      return "http://" + s.staging_host_prefix + s.Url_GameServer_Debug + protocol;
    case ConnectType_Real:
      return "https://" + s.Url_GameServer_Real + protocol;
    default:
      return "";
  }
}

// Reads an integer sent as a number or as text, both limits included: 5 and "5" give 5, "007"
// gives 7, while 1.5, "", "-", "+5" and " 5" give none.
std::optional<int64_t> reply_integer(const rt::Value& v, int64_t min, int64_t max) {
  int64_t n = 0;
  if (v.is_number()) {
    const double d = v.to_number();
    // Doubles beyond 2^53 are not exact integers any more.
    constexpr double kExact = 9007199254740992.0;
    // These tests must precede the cast, which is undefined for NaN, infinity or a value outside
    // int64_t.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kExact) return std::nullopt;
    n = static_cast<int64_t>(d);
  } else if (const std::string* text = v.text()) {
    const char* first = text->data();
    const char* last = first + text->size();
    const char* digits = (first != last && *first == '-') ? first + 1 : first;
    if (digits == last) return std::nullopt;
    for (const char* c = digits; c != last; ++c)
      if (*c < '0' || *c > '9') return std::nullopt;
    // The text is known to be digits after an optional minus, so what can still fail is the range:
    // "9223372036854775808" is one too large and gives none.
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (n < min || n > max) return std::nullopt;
  return n;
}

rt::Value first_reply(const rt::Value& list) {
  auto items = list.as_list();
  return items && !items->empty() ? items->front() : rt::Value();
}

// The text field is looked up after the jump to "on", on the page being shown. Without a dialog
// the message is dropped.
void show_error_dialog(GameRoot& root, const std::string& message) {
  rt::Handle dialog = root.child("error_dialog");
  if (!dialog) return;
  dialog.goto_and_stop("on");
  if (auto* text = dialog.child("error_txt").as<rt::TextField>()) text->set_text(message);
}

// ---- Transport -------------------------------------------------------------------

Transport::Transport(rt::Http& http, ServerSettings settings)
    : http_(http), settings_(std::move(settings)) {}

Transport::~Transport() = default;

void Transport::attach(GameRoot& root) { root_ = rt::ClipRef(&root); }

GameRoot* Transport::root() const { return static_cast<GameRoot*>(root_.get()); }

std::string Transport::MakeGameServerURL(const std::string& protocol) const {
  GameRoot* r = root();
  return game::MakeGameServerURL(settings_, r ? r->platform().server_url : std::string(), protocol);
}

rt::Http::Form Transport::base_form() const {
  GameRoot* r = root();
  return {{"api", ApiName}, {"version", r ? r->platform().version : std::string()}};
}

void Transport::RequestUrl(const std::string& url, rt::Http::Form form, ReplyHandler on_reply,
                           bool network_message, bool show_icon, std::function<void()> settled) {
  if (show_icon) Show_tsuushin_chu(true);
  const std::string protocol = protocol_of(url);
  rt::trace("game server: " + protocol + " -> " + (url.empty() ? "(no address)" : url) + " " +
            form_for_trace(form));
  // The completion may run after this Transport is destroyed. The weak pointer expires with
  // alive_, so testing it first lets the lambda leave without touching this.
  std::weak_ptr<int> alive = alive_;
  http_.post(url, form,
             [this, alive, protocol, network_message, on_reply = std::move(on_reply),
              settled = std::move(settled)](const rt::HttpResult& result) {
               if (alive.expired()) return;
               // With the root gone neither settled nor on_reply runs, so callers cannot count on
               // them for cleanup in that case.
               if (!root()) {
                 rt::trace("game server: " + protocol + " ended after the game root went");
                 return;
               }
               // Runs before the result is looked at, so a caller's busy flag falls on success and
               // failure alike. It must also precede on_reply, which may start another request and
               // raise the flag again; settled would otherwise clear it.
               if (settled) settled();
               if (!result.ok) {
                 rt::trace("game server: " + protocol + " failed: " + result.error);
                 return RecvIoError(result, network_message);
               }
               rt::trace("game server: " + protocol + " <- status " +
                         std::to_string(result.status) + ", " + std::to_string(result.body.size()) +
                         " bytes");
               rt::Value list = RecvJson(result);
               if (on_reply) on_reply(first_reply(list));
             });
}

rt::Value Transport::RecvJson(const rt::HttpResult& result) {
  Show_tsuushin_chu(false);
  // The brackets turn the body into a list: {"a":1} gives one item, and an empty body gives an
  // empty list instead of a parse error.
  std::optional<rt::Value> parsed = rt::parse_json("[" + result.body + "]");
  if (!parsed || !parsed->is_list()) {
    // The parser's reason may quote the body, which is not for the log.
    rt::trace("game server: unreadable reply of " + std::to_string(result.body.size()) + " bytes");
    return rt::Value::list();
  }
  rt::trace("game server: reply " + reply_for_trace(first_reply(*parsed)));
  return *parsed;
}

bool Transport::ResultCodeCheck(const rt::Value& reply, bool error_dialog) {
  GameRoot* r = root();
  if (reply.is_unset()) {
    rt::trace("game server: empty reply");
    if (error_dialog && r) show_error_dialog(*r, ErrorMessage_Network);
    return false;
  }
  // The full range is let through, as codes are only compared here. A missing or malformed code
  // stays none, which is not equal to 1 and so counts as failure.
  const std::optional<int64_t> code = reply_integer(reply.get("result_code"), INT64_MIN, INT64_MAX);
  rt::trace(std::string("game server: result_code ") + (code ? std::to_string(*code) : "-") + " (" +
            code_meaning(code) + ")");
  if (code == 1) {
    set_maintenance(false);
    return true;
  }
  const rt::Value message = reply.get("message");
  const bool has_message = message.is_text() || message.is_number();
  // Outside maintenance a failure's message is shown even if the caller asked for no dialog;
  // during maintenance only callers with error_dialog set show it, so quiet requests do not repeat
  // the notice.
  if ((!maintenance() || error_dialog) && has_message && r)
    show_error_dialog(*r, message.to_text());
  // Must follow the dialog test: the first 999 reply is judged with the flag still down, so its
  // message appears even for a quiet request. Code 998 does not raise the flag.
  if (code == 999) set_maintenance(true);
  return false;
}

void Transport::RecvIoError(const rt::HttpResult&, bool network_message) {
  // A failed request does not pass through RecvJson, so the icon has to be put off here too.
  Show_tsuushin_chu(false);
  GameRoot* r = root();
  if (network_message && r) show_error_dialog(*r, ErrorMessage_Network);
}

void Transport::Show_tsuushin_chu(bool show) {
  GameRoot* r = root();
  if (!r) return;
  rt::Handle icon = r->child("tsuushin_chu");
  if (!icon) return;
  // Hiding does not depend on the root's frame, so an icon that is on can be put off at an early
  // frame too; only showing has to wait.
  if (!show) return icon.goto_and_stop("off");
  if (r->current_frame() >= Num_tsuushin_chu_ShowFrame) icon.goto_and_stop("on");
}

// The root's variable counts while there is a root, and maintenance_ stands in without one;
// set_maintenance writes both to keep them in step.
bool Transport::maintenance() const {
  GameRoot* r = root();
  return r ? r->get("Flag_Maintenance").truthy() : maintenance_;
}

void Transport::set_maintenance(bool on) {
  maintenance_ = on;
  if (GameRoot* r = root()) r->set("Flag_Maintenance", on);
}

}  // namespace game
