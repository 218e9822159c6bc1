/*
 * Checks how components own one another and keep one another informed: ownership order and lookup,
 * sibling name rules, states passed to owned components, moving between owners, and who hears of
 * insertions, removals and frees. TWatcher appends one line per notice, and one per destructor
 * body, to a log shared by all watchers in a test, so each test can compare the exact order of
 * events against an expected list.
 */
#include <gtest/gtest.h>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"

namespace qp {
namespace {

// Writes every notification it receives into a shared log.
class TWatcher : public TComponent {
 public:
  // The name is set and notices are requested only after the base constructor has run, so this
  // watcher's insertion reaches earlier watchers under an empty name and never reaches the watcher
  // itself.
  TWatcher(TComponent* owner, std::vector<std::string>* log, const std::string& name)
      : TComponent(owner), log_(log) {
    SetName(name);
    ReceiveNotifications();
  }
  // Runs before the base destructor, which is why "~B" comes before the owner's removal notice in
  // the logs below.
  ~TWatcher() override { log_->push_back("~" + Name()); }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    // Calling the base first keeps its handling of the notice, such as passing it on to owned
    // components, which the relay test relies on.
    TComponent::Notification(component, operation);
    // Each line reads receiver, "+" or "-", subject; for example, "A -C (dying)" means A heard of
    // C's removal while A itself was being destroyed.
    log_->push_back(Name() + (operation == opInsert ? " +" : " -") + component->Name() +
                    (IsDestroying() ? " (dying)" : ""));
  }

 private:
  std::vector<std::string>* log_;
};

TEST(Component, OwnsItsComponentsInOrder) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName("First");
  second->SetName("Second");
  EXPECT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(1), second);
  EXPECT_EQ(second->ComponentIndex(), 1);
  EXPECT_EQ(second->Owner(), &owner);
  EXPECT_EQ(owner.ComponentIndex(), -1);
  // Lookup ignores case, and an empty name matches nothing.
  EXPECT_EQ(owner.FindComponent("SECOND"), second);
  EXPECT_EQ(owner.FindComponent("Third"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  EXPECT_THROW(owner.Components(2), EListError);
  EXPECT_THROW(owner.Components(-1), EListError);

  delete first;
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(second->ComponentIndex(), 0);
}

TEST(Component, NamesMustBeIdentifiersUniqueAmongSiblings) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName("Button1");
  // Uniqueness among siblings ignores case, and a name may not start with a digit or contain a
  // space.
  EXPECT_THROW(second->SetName("button1"), EComponentError);
  EXPECT_THROW(second->SetName("1Button"), EComponentError);
  EXPECT_THROW(second->SetName("Button 2"), EComponentError);
  second->SetName("_Button2");
  // A component may rename itself to a case variant of its own name, and an empty name never
  // clashes.
  first->SetName("BUTTON1");
  second->SetName("");
  EXPECT_EQ(first->Name(), "BUTTON1");
  EXPECT_EQ(second->Name(), "");
}

TEST(Component, InsertionAndRemovalAreAnnouncedToAllOwnedComponents) {
  std::vector<std::string> log;
  {
    TComponent owner(nullptr);
    new TWatcher(&owner, &log, "A");
    auto* b = new TWatcher(&owner, &log, "B");
    // A component is announced while it is still being constructed: under its empty name, and
    // not yet to itself as a watcher.
    EXPECT_EQ(log, (std::vector<std::string>{"A +"}));
    // C is announced to both watchers under its empty name when created, and under "C" when
    // deleted.
    log.clear();
    auto* plain = new TComponent(&owner);
    plain->SetName("C");
    delete plain;
    EXPECT_EQ(log, (std::vector<std::string>{"A +", "B +", "A -C", "B -C"}));
    log.clear();
    delete b;
    EXPECT_EQ(log, (std::vector<std::string>{"~B", "A -B"}));
    log.clear();
  }
  // The owner frees the rest, announcing each removal while the receivers are still alive.
  EXPECT_EQ(log, (std::vector<std::string>{"A -A (dying)", "~A"}));
}

TEST(Component, DestructionFreesOwnedComponentsLastFirst) {
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  new TWatcher(owner, &log, "A");
  new TWatcher(owner, &log, "B");
  log.clear();
  // Every owned component is marked as being destroyed before the first is freed, so A already
  // reports "(dying)" when B, the last added, goes first; each component hears of its own removal
  // before its destructor runs.
  delete owner;
  EXPECT_EQ(log,
            (std::vector<std::string>{"A -B (dying)", "B -B (dying)", "~B", "A -A (dying)", "~A"}));
}

TEST(Component, StatesReachOwnedComponents) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  owner.SetDesigning(true);
  EXPECT_TRUE(child->IsDesigning());
  auto* late = new TComponent(&owner);
  EXPECT_TRUE(late->IsDesigning());

  // EndReading ends reading but not loading; only Loaded ends loading, after which csDesigning
  // alone remains.
  child->BeginLoading();
  child->BeginReading();
  EXPECT_TRUE(child->ComponentState().Contains(csReading));
  child->EndReading();
  EXPECT_TRUE(child->IsLoading());
  child->Loaded();
  EXPECT_FALSE(child->IsLoading());
  EXPECT_EQ(child->ComponentState(), TComponentState{csDesigning});
}

TEST(Component, InsertingMovesAComponentFromItsPreviousOwnerWhichIsToldOfTheRemoval) {
  std::vector<std::string> log;
  TComponent first(nullptr);
  TComponent second(nullptr);
  new TWatcher(&first, &log, "A");
  new TWatcher(&second, &log, "B");
  auto* child = new TComponent(&first);
  child->SetName("C");
  log.clear();

  // The old owner announces the removal before the new one announces the insertion, and the child
  // is appended after B.
  second.InsertComponent(child);
  EXPECT_EQ(first.ComponentCount(), 1);
  EXPECT_EQ(child->Owner(), &second);
  EXPECT_EQ(second.Components(1), child);
  EXPECT_EQ(log, (std::vector<std::string>{"A -C", "B +C"}));
}

// Only components that asked are told, and those that own such components pass it on.
TEST(Component, NoticesReachTheComponentsThatAskedAndTheirOwners) {
  // Overrides Notification without asking for notices.
  class TDeaf : public TComponent {
   public:
    TDeaf(TComponent* owner, std::vector<std::string>* log) : TComponent(owner), log_(log) {}

   protected:
    void Notification(TComponent* component, TOperation operation) override {
      TComponent::Notification(component, operation);
      log_->push_back("deaf");
    }

   private:
    std::vector<std::string>* log_;
  };
  std::vector<std::string> log;
  TComponent owner(nullptr);
  // TDeaf never asked for notices, so its override is never called and "deaf" never appears.
  new TDeaf(&owner, &log);
  auto* relay = new TComponent(&owner);
  auto* watcher = new TWatcher(relay, &log, "A");
  log.clear();

  // A hears of this insertion and removal only through the plain relay that owns it.
  delete new TComponent(&owner);
  EXPECT_EQ(log, (std::vector<std::string>{"A +", "A -"}));

  log.clear();
  // The relay tells A that A is leaving, and then the new owner tells A that it has arrived;
  // afterwards the relay owns no receiver and passes nothing on.
  owner.InsertComponent(watcher);
  delete new TComponent(relay);
  EXPECT_EQ(log, (std::vector<std::string>{"A -A", "A +A"})) << "the relay no longer passes on";
}

// A component hears of the end of one it asked about, whoever owns either; whichever of the two
// goes first, the other is left with nothing of it.
TEST(Component, FreeNotificationsTellOfTheEndOfAComponentOfAnotherOwner) {
  std::vector<std::string> log;
  TComponent first(nullptr);
  TComponent second(nullptr);
  auto* watcher = new TWatcher(&first, &log, "A");
  auto* watched = new TComponent(&second);
  watched->SetName("C");
  // Asking twice registers once, as the single "A -C" below shows.
  watched->FreeNotification(watcher);
  watched->FreeNotification(watcher);
  log.clear();

  delete watched;
  EXPECT_EQ(log, (std::vector<std::string>{"A -C"}));

  watched = new TComponent(&second);
  watched->FreeNotification(watcher);
  // Freeing the watcher first drops it from the watched component's list, so the later deletion
  // tells no one.
  delete watcher;
  log.clear();
  delete watched;
  EXPECT_TRUE(log.empty());

  watcher = new TWatcher(&first, &log, "A");
  watched = new TComponent(&second);
  watched->FreeNotification(watcher);
  watched->RemoveFreeNotification(watcher);
  log.clear();
  delete watched;
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qp
