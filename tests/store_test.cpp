// What every store does, on the desktop SQLite host and on the test double
// alike: kinds kept, unset apart from 0 and "", nothing durable before a flush.

#include "runtime/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "runtime/sqlite_store.h"
#include "support/memory_store.h"
#include "support/store_fixtures.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

using rt::Value;

// A host and a way to start again from what the device holds.
class Device {
 public:
  // make_device hands back a pointer to this base, so destroying a device through it needs the
  // virtual destructor to run the derived one.
  virtual ~Device() = default;
  virtual rt::StoreHost& host() = 0;
  // Everything not flushed is lost; stores must be opened again.
  virtual void relaunch() = 0;
};

class SqliteDevice : public Device {
 public:
  SqliteDevice() : host_(std::make_unique<rt::SqliteStoreHost>(dir_.path())) {}
  rt::StoreHost& host() override { return *host_; }
  void relaunch() override {
    // The old host is destroyed before the new one is built. A plain assignment would build the
    // new host first, and two hosts would then be open on the same folder.
    host_.reset();
    host_ = std::make_unique<rt::SqliteStoreHost>(dir_.path());
  }

 private:
  // Declared before host_, so the folder exists when the constructor passes its path on, and it is
  // still there while the host is being destroyed.
  support::TempDir dir_;
  std::unique_ptr<rt::SqliteStoreHost> host_;
};

class MemoryDevice : public Device {
 public:
  rt::StoreHost& host() override { return host_; }
  void relaunch() override { host_.relaunch(); }

 private:
  support::MemoryStoreHost host_;
};

// Any kind other than "sqlite" gives the memory device.
std::unique_ptr<Device> make_device(const std::string& kind) {
  if (kind == "sqlite") return std::make_unique<SqliteDevice>();
  return std::make_unique<MemoryDevice>();
}

// Same kind and same content, NaN and the sign of zero included.
::testing::AssertionResult SameStored(const Value& want, const Value& got) {
  // Kinds are compared first because text alone can't tell 0 from "0". The branches below also
  // rely on it: once want is a number or a list, got is one too.
  if (want.kind() != got.kind()) {
    return ::testing::AssertionFailure()
           << "kind " << static_cast<int>(got.kind()) << ", want " << static_cast<int>(want.kind());
  }
  if (want.is_number()) {
    double a = want.to_number(), b = got.to_number();
    // NaN is unequal even to itself, so two NaNs are matched separately. Zero needs signbit: with
    // want -0.0 and got 0.0, a == b holds, but the signs differ and the check fails.
    bool same = (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    if (!same) return ::testing::AssertionFailure() << b << ", want " << a;
  } else if (want.is_list()) {
    const rt::List& a = *want.as_list();
    const rt::List& b = *got.as_list();
    if (a.size() != b.size()) return ::testing::AssertionFailure() << b.size() << " items";
    for (size_t i = 0; i < a.size(); ++i) {
      // The wanted list must hold text only, as its items are dereferenced without a kind test. A
      // stored item of another kind is reported as a failure instead.
      if (!b[i].is_text() || *a[i].text() != *b[i].text()) {
        return ::testing::AssertionFailure() << "item " << i << " is " << b[i].to_text();
      }
    }
  } else if (want.to_text() != got.to_text()) {
    return ::testing::AssertionFailure() << got.to_text() << ", want " << want.to_text();
  }
  return ::testing::AssertionSuccess();
}

class StoreBehaviour : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { device_ = make_device(GetParam()); }
  // Opens by name on each call, so a test that goes through here picks up the new host's store
  // after a relaunch instead of keeping a reference into the old one.
  rt::Store& store(const std::string& name = "iroiro") { return device_->host().open(name); }
  void relaunch() { device_->relaunch(); }

  std::unique_ptr<Device> device_;
};

struct KindCase {
  const char* key;
  Value value;
};

TEST_P(StoreBehaviour, EveryKindComesBackAsItWasAfterARelaunch) {
  // Chosen for what a store could blur: 0 beside -0.0 and "0", the largest finite and the smallest
  // positive double, a number beyond signed 32 bits, and empty text beside an empty list. The text
  // with a NUL passes its length, 3, since a string built from the bare literal would end after
  // "a".
  const KindCase cases[] = {
      {"zero", 0},
      {"negative_zero", -0.0},
      {"fraction", 26.666666666666668},
      {"huge", 1.7976931348623157e308},
      {"tiny", 5e-324},
      {"minus_infinity", -INFINITY},
      {"not_a_number", std::nan("")},
      {"uint32_max", 4294967295u},
      {"empty_text", ""},
      {"zero_text", "0"},
      {"japanese", "パネル元"},
      {"text_with_nul", std::string("a\0b", 3)},
      {"true", true},
      {"false", false},
      {"empty_list", Value::list()},
      {"list", Value::list({"s_p1p2", "", "ひみつ"})},
  };
  for (const KindCase& c : cases) store().set(c.key, c.value);
  ASSERT_TRUE(store().flush());
  relaunch();
  for (const KindCase& c : cases) EXPECT_TRUE(SameStored(c.value, store().get(c.key))) << c.key;
  // The keys are all distinct, so an equal count shows that none was dropped and none was added.
  EXPECT_EQ(store().keys().size(), std::size(cases));
}

TEST_P(StoreBehaviour, AKeyNeverWrittenIsUnsetNotZeroOrEmpty) {
  store().set("zero", 0);
  store().set("empty", "");
  ASSERT_TRUE(store().flush());
  relaunch();
  Value never = store().get("never");
  EXPECT_TRUE(never.is_unset());
  EXPECT_FALSE(store().has("never"));
  // An unset value must not compare equal to 0 or "", otherwise game code could not tell a missing
  // key from a stored one.
  EXPECT_FALSE(never == Value(0));
  EXPECT_FALSE(never == Value(""));
  EXPECT_TRUE(store().has("zero"));
  EXPECT_TRUE(store().get("zero") == Value(0));
  EXPECT_TRUE(store().get("empty").is_text());
  // The keys come back sorted, not in the order written: "zero" was set first.
  EXPECT_EQ(store().keys(), (std::vector<std::string>{"empty", "zero"}));
}

TEST_P(StoreBehaviour, OnlyFlushedChangesSurviveARelaunch) {
  store().set("flushed", 1);
  store().set("removed", 2);
  ASSERT_TRUE(store().flush());
  store().set("flushed", 5);  // a direct write, never flushed
  store().set("pending", 3);
  EXPECT_EQ(store().get("pending").to_number(), 3);  // in memory at once
  relaunch();
  EXPECT_EQ(store().get("flushed").to_number(), 1);
  EXPECT_TRUE(store().get("pending").is_unset());

  // A removal waits for a flush just as a write does; here one flush carries both.
  store().remove("removed");
  store().set("pending", 3);
  ASSERT_TRUE(store().flush());
  relaunch();
  EXPECT_TRUE(store().get("removed").is_unset());
  EXPECT_EQ(store().get("pending").to_number(), 3);
}

TEST_P(StoreBehaviour, ADirectWriteGoesWithTheNextFlushOfThatStoreOnly) {
  store("iroiro").set("s_usrId", "u1");
  store("medal").set("himitsu_lvl", 2);
  // Flushing one store must leave the other's pending write alone, so s_usrId is gone after the
  // relaunch.
  ASSERT_TRUE(store("medal").flush());
  relaunch();
  EXPECT_TRUE(store("iroiro").get("s_usrId").is_unset());
  store("iroiro").set("s_usrId", "u1");
  // The flush made for score_i also takes the earlier s_usrId write, because both are pending in
  // the same store.
  store("iroiro").set("score_i", 10);
  ASSERT_TRUE(store("iroiro").flush());
  relaunch();
  EXPECT_EQ(store("iroiro").get("s_usrId").to_text(), "u1");
  EXPECT_EQ(store("medal").get("himitsu_lvl").to_number(), 2);
}

TEST_P(StoreBehaviour, AClearTakesEffectOnTheDeviceAtTheNextFlush) {
  store().set("m1", 1);
  store().set("next_lvl", 10);
  ASSERT_TRUE(store().flush());
  store().clear();
  EXPECT_TRUE(store().keys().empty());
  relaunch();
  EXPECT_EQ(store().keys().size(), 2u) << "a clear not flushed is not on the device";

  // Order matters within one flush: the clear drops m1 and the old next_lvl, but not the 5 set
  // after it, which leaves exactly one key.
  store().clear();
  store().set("next_lvl", 5);
  ASSERT_TRUE(store().flush());
  relaunch();
  EXPECT_TRUE(store().get("m1").is_unset());
  EXPECT_EQ(store().get("next_lvl").to_number(), 5);
  EXPECT_EQ(store().keys().size(), 1u);
}

TEST_P(StoreBehaviour, AListChangedInPlaceReachesTheDeviceWithTheNextFlush) {
  Value orders = Value::list({"s_a"});
  store().set("s_order", orders);
  ASSERT_TRUE(store().flush());
  // No set() follows the append, so the flush further down has to notice a changed list by itself.
  store().get("s_order").as_list()->emplace_back("s_b");  // the game appends to the stored list
  EXPECT_EQ(orders.as_list()->size(), 2u) << "the store keeps the list it was given";
  relaunch();
  // The append reached only the list in memory; the device still holds the single item from the
  // first flush.
  EXPECT_EQ(store().get("s_order").as_list()->size(), 1u);

  store().get("s_order").as_list()->emplace_back("s_b");
  ASSERT_TRUE(store().flush());
  relaunch();
  EXPECT_TRUE(SameStored(Value::list({"s_a", "s_b"}), store().get("s_order")));
}

TEST_P(StoreBehaviour, OtherKindsAreKeptAsTheClosestStoredKindWithATraceLine) {
  // Created before the first set, so it is there for lines traced by the sets as well as by the
  // flush.
  support::TraceLines trace;
  store().set("null", Value::null());
  store().set("object", Value::object({{"secret", "hunter2"}}));
  store().set("mixed_list", Value::list({"hunter2", 3, true}));
  store().set("gone", Value());
  ASSERT_TRUE(store().flush());
  relaunch();
  // Null and unset have no stored form, so their keys are absent after the relaunch. The object
  // and the non-text list items are kept as their text instead: 3 becomes "3" and true becomes
  // "true".
  EXPECT_FALSE(store().has("null"));
  EXPECT_FALSE(store().has("gone"));
  EXPECT_TRUE(SameStored(Value("[object Object]"), store().get("object")));
  EXPECT_TRUE(SameStored(Value::list({"hunter2", "3", "true"}), store().get("mixed_list")));
  EXPECT_EQ(trace.count_containing("'null'"), 1) << trace.all();
  EXPECT_EQ(trace.count_containing("'object'"), 1) << trace.all();
  EXPECT_EQ(trace.count_containing("'mixed_list'"), 1) << trace.all();
  EXPECT_EQ(trace.count_containing("hunter2"), 0) << "values are never traced";
}

TEST_P(StoreBehaviour, OpenGivesTheSameStoreForTheSameName) {
  rt::Store& a = store("iroiro");
  EXPECT_EQ(&a, &store("iroiro"));
  EXPECT_NE(&a, &store("medal"));
  a.set("k", 1);
  store("medal").set("k", 2);
  // One call covers both open stores, and the same key "k" keeps a separate value in each.
  ASSERT_TRUE(device_->host().flush_all());
  relaunch();
  EXPECT_EQ(store("iroiro").get("k").to_number(), 1);
  EXPECT_EQ(store("medal").get("k").to_number(), 2);
}

// Runs each StoreBehaviour test once per kind. The kind also ends the test's name, so it may hold
// only characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(StoreHosts, StoreBehaviour, ::testing::Values("sqlite", "memory"),
                         [](const auto& info) { return info.param; });

TEST(StoreDouble, CountsFlushesAndKeepsRefusedChangesPending) {
  support::MemoryStoreHost host;
  rt::Store& s = host.open("iroiro");
  support::MemoryStore& double_ = *host.find("iroiro");
  s.set("score_i", 10);
  EXPECT_TRUE(s.flush());
  EXPECT_TRUE(s.flush());
  // Calls are counted, not writes: the second flush had nothing new and still counts.
  EXPECT_EQ(double_.flush_count(), 2);

  double_.refuse_flushes(true);
  s.set("score_i", 20);
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(s.get("score_i").to_number(), 20) << "a refused flush keeps the value in memory";
  EXPECT_EQ(double_.device().at("score_i").to_number(), 10);
  double_.refuse_flushes(false);
  EXPECT_TRUE(host.flush_all());
  EXPECT_EQ(double_.device().at("score_i").to_number(), 20);
  // Two plain flushes, the refused one and the one made by flush_all add up to 4.
  EXPECT_EQ(host.flush_count(), 4);
  // find() does not create a store: "medal" was never opened, so the answer is null.
  EXPECT_EQ(host.find("medal"), nullptr);
}

// Setting what a store already holds leaves nothing to write: the next flush
// touches the device only for a real change.
TEST(StoreDouble, AWriteOfTheValueHeldWritesNothing) {
  support::MemoryStoreHost host;
  rt::Store& s = host.open("iroiro");
  support::MemoryStore& double_ = *host.find("iroiro");
  s.set("score_i", 10);
  s.set("s_usrId", "123456789");
  s.set("s_order", Value::list({Value("a"), Value("b")}));
  ASSERT_TRUE(s.flush());
  // Three sets followed by one flush make a single commit.
  ASSERT_EQ(double_.commit_count(), 1);
  s.set("score_i", 10);
  s.set("s_usrId", "123456789");
  // A new list object with equal items, so the store must compare content, not identity.
  s.set("s_order", Value::list({Value("a"), Value("b")}));
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(double_.commit_count(), 1);
  // Each value differs from the one held before it: 10 to 11, 11 to "10", then "10" to true. Each
  // therefore commits once.
  for (const Value& changed : {Value(11), Value("10"), Value(true)}) {
    s.set("score_i", changed);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(double_.device().at("score_i").same(changed)) << changed.to_text();
  }
  s.set("s_order", Value::list({Value("a")}));
  EXPECT_TRUE(s.flush());
  // One commit from the start, three from the loop and one for the shortened list make 5.
  EXPECT_EQ(double_.commit_count(), 5);
}

}  // namespace
