/*
 * Plays a native extension from a script held in one shared State. The setters fill the script,
 * install() gives the bridge a factory, and each context the factory makes reads the same script
 * and adds to the same record. Changes to the script therefore also reach contexts that are
 * already live.
 */
#include "support/fake_extension.h"

namespace testkit {

struct FakeExtension::State {
  std::map<std::string, rt::Value> answers;
  // A multimap, so one function can emit several statuses; those under the same key keep the order
  // they were added in.
  std::multimap<std::string, rt::ExtensionStatus> emitted_on;
  std::set<std::string> only;
  bool refuse = false;
  std::vector<Call> calls;
  std::vector<std::string> context_types;
  // The sinks of the live contexts, oldest first.
  std::vector<std::pair<int, rt::StatusSink>> live;
  // Serials are not reused, so each one names a single context.
  int next_serial = 0;
};

namespace {

// One live context: it lists its sink in the shared state when built and takes it out when
// destroyed.
class FakeNative final : public rt::NativeExtension {
 public:
  FakeNative(std::shared_ptr<FakeExtension::State> state, rt::StatusSink sink)
      : state_(std::move(state)), sink_(sink), serial_(state_->next_serial++) {
    state_->live.emplace_back(serial_, sink);
  }
  ~FakeNative() override {
    // Contexts may end in any order, so the entry is found by serial, not by position.
    std::erase_if(state_->live, [this](const auto& l) { return l.first == serial_; });
  }

  std::optional<rt::Value> call(const std::string& function, const rt::List& args) override {
    // A function outside a non-empty list leaves before the recording below, so it never shows in
    // calls().
    if (!state_->only.empty() && !state_->only.count(function)) return std::nullopt;
    state_->calls.push_back({function, args});
    auto [from, to] = state_->emitted_on.equal_range(function);
    // Statuses are emitted before the answer is returned to the caller.
    for (auto it = from; it != to; ++it) sink_.emit(it->second.code, it->second.level);
    auto answer = state_->answers.find(function);
    return answer == state_->answers.end() ? rt::Value::null() : answer->second;
  }

 private:
  std::shared_ptr<FakeExtension::State> state_;
  rt::StatusSink sink_;
  int serial_;
};

}  // namespace

FakeExtension::FakeExtension() : state_(std::make_shared<State>()) {}

void FakeExtension::install(rt::ExtensionBridge& bridge, const std::string& id) {
  bridge.install(id,
                 [state = state_](const std::string& type,
                                  rt::StatusSink sink) -> std::unique_ptr<rt::NativeExtension> {
                   // A refused context is not added to context_types.
                   if (state->refuse) return nullptr;
                   state->context_types.push_back(type);
                   return std::make_unique<FakeNative>(state, sink);
                 });
}

void FakeExtension::answer(const std::string& function, rt::Value result) {
  state_->answers[function] = std::move(result);
}

void FakeExtension::emit_on(const std::string& function, std::string code, std::string level) {
  state_->emitted_on.emplace(function, rt::ExtensionStatus{std::move(code), std::move(level)});
}

bool FakeExtension::emit(std::string code, std::string level) {
  if (state_->live.empty()) return false;
  // New contexts are appended, so the last entry is the newest one still live.
  state_->live.back().second.emit(std::move(code), std::move(level));
  return true;
}

void FakeExtension::only_functions(std::set<std::string> names) { state_->only = std::move(names); }

void FakeExtension::refuse_contexts(bool refuse) { state_->refuse = refuse; }

const std::vector<FakeExtension::Call>& FakeExtension::calls() const { return state_->calls; }

std::vector<std::string> FakeExtension::functions_called() const {
  std::vector<std::string> names;
  for (const Call& c : state_->calls) names.push_back(c.function);
  return names;
}

const std::vector<std::string>& FakeExtension::context_types() const {
  return state_->context_types;
}

int FakeExtension::contexts_live() const { return static_cast<int>(state_->live.size()); }

}  // namespace testkit
