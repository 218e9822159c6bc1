/*
 * Keeps the component ownership tree, in which an owner frees its children, the last first.
 * Insertions and removals go to the owner's Notification, which forwards them only down the chain
 * of receivers_, owners that hold receiving components. freeNotifies_ links two components both
 * ways, so that whichever is freed first tells the other and unlinks both. The destructor first
 * marks the subtree as destroying, then tells its linked partners, then frees its children and
 * finally leaves its own owner.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/system/Strings.h"

namespace qp {
namespace {

// The first character must be an ASCII letter or underscore and the rest may add digits: "_b2"
// passes, "1Button" fails.
bool IsIdentifier(std::string_view name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (name.empty() || !letter(name.front())) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

// The member names follow the order of TComponentStateFlag, so reordering one without the other
// mismatches the set's members.
const TTypeInfo& TypeInfoFor(TComponentState*) {
  static const TTypeInfo members =
      MakeEnumType("TComponentStateFlag",
                   {"csLoading", "csReading", "csWriting", "csDestroying", "csDesigning"});
  static const TTypeInfo type = MakeSetType("TComponentState", members);
  return type;
}

const TClass& TComponent::ClassInfo() {
  static const TClass info{Describe<TComponent, TPersistent>("TComponent")
                               .Property("Name", &TComponent::Name, &TComponent::SetName)
                               .Property("Tag", &TComponent::Tag, &TComponent::SetTag)
                               .Default(0)};
  return info;
}

// The owner's opInsert notice runs here, before any derived class constructor of this component
// has run.
TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Destroying marks the whole subtree first, so children and partners see the destroying flag
  // during every notice below.
  Destroying();
  NotifyFreed();
  DestroyComponents();
  // A component freed by its owner has already been detached, so owner_ is null here and no second
  // removal is announced.
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  // An unchanged name returns at once, and the empty name skips both checks.
  if (name == name_) return;
  if (!name.empty() && !IsIdentifier(name)) {
    throw EComponentError("'" + name + "' ist kein gültiger Komponentenname");
  }
  // Uniqueness is checked only among siblings and through FindComponent, so "button1" clashes with
  // "Button1".
  if (!name.empty() && owner_ != nullptr) {
    TComponent* same = owner_->FindComponent(name);
    if (same != nullptr && same != this) {
      throw EComponentError("Eine Komponente mit der Bezeichnung " + name + " existiert bereits");
    }
  }
  name_ = name;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) ThrowListIndexError(index);
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& siblings = owner_->components_;
  // Reverse find then rend minus it minus one gives the forward index: for [a, b, c] and b, 2 - 1
  // = 1; when absent, find returns rend and the result is -1.
  return static_cast<int>(siblings.rend() - std::find(siblings.rbegin(), siblings.rend(), this)) -
         1;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Unnamed components are never found, so many siblings may share the empty name.
  if (name.empty()) return nullptr;
  for (TComponent* component : components_) {
    if (SameText(component->name_, name)) return component;
  }
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // The previous owner announces the removal before the new owner attaches and announces the
  // insertion.
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  Attach(component);
  if (IsDesigning()) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // The notice goes out while the component is still in the list and still has its owner.
  Notification(component, opRemove);
  Detach(component);
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  // Duplicate requests are ignored, so each side holds the other at most once.
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) != freeNotifies_.end())
    return;
  freeNotifies_.push_back(component);
  component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  std::erase(freeNotifies_, component);
  std::erase(component->freeNotifies_, this);
}

void TComponent::NotifyFreed() {
  // RemoveFreeNotification drops the pair from both lists, so each pass shortens freeNotifies_ and
  // the loop ends.
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    RemoveFreeNotification(other);
    other->Notification(this, opRemove);
  }
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    last->BeforeDestruction();
    // The child stays alive until its removal has been announced to its siblings.
    RemoveComponent(last);
    // The child's destructor finds owner_ already null after Detach and so does not remove itself
    // again.
    delete last;
  }
}

void TComponent::BeforeDestruction() {
  Destroying();
}

void TComponent::SetDesigning(bool designing) {
  if (designing) {
    state_.Include(csDesigning);
  } else {
    state_.Exclude(csDesigning);
  }
  for (TComponent* component : components_)
    component->SetDesigning(designing);
}

void TComponent::BeginLoading() {
  state_.Include(csLoading);
}

void TComponent::Loaded() {
  state_.Exclude(csLoading);
}

void TComponent::Destroying() {
  // The flag stops the walk, since both BeforeDestruction and the destructor call this on the same
  // subtree.
  if (IsDestroying()) return;
  state_.Include(csDestroying);
  for (TComponent* component : components_)
    component->Destroying();
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A receiver may free components in reply, so walk a copy and skip what has gone.
  const std::vector<TComponent*> receivers = receivers_;
  for (TComponent* receiver : receivers) {
    if (std::find(receivers_.begin(), receivers_.end(), receiver) != receivers_.end()) {
      receiver->Notification(component, operation);
    }
  }
}

void TComponent::ReceiveNotifications() {
  if (receives_) return;
  receives_ = true;
  if (owner_ != nullptr) owner_->AddReceiver(this);
}

void TComponent::AddReceiver(TComponent* component) {
  if (std::find(receivers_.begin(), receivers_.end(), component) != receivers_.end()) return;
  // Received is read before the push, so the owner chain is asked only when this component first
  // starts forwarding.
  const bool received = Receives();
  receivers_.push_back(component);
  // An owner passes the notices on, so it receives them from its own owner from now on.
  if (!received && owner_ != nullptr) owner_->AddReceiver(this);
}

void TComponent::RemoveReceiver(TComponent* component) {
  // When the last receiver leaves and this component does not receive on its own, it leaves its
  // owner's list in turn, up the chain.
  if (std::erase(receivers_, component) == 0) return;
  if (!Receives() && owner_ != nullptr) owner_->RemoveReceiver(this);
}

void TComponent::Attach(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
  // A component that already receives keeps receiving under its new owner.
  if (component->Receives()) AddReceiver(component);
}

void TComponent::Detach(TComponent* component) {
  // Components leave from the end most of the time: freed by their owner, the last first.
  const auto found = std::find(components_.rbegin(), components_.rend(), component);
  // std::next(found).base() turns the reverse iterator into the forward iterator of the same
  // element.
  if (found != components_.rend()) components_.erase(std::next(found).base());
  RemoveReceiver(component);
  component->owner_ = nullptr;
}

}  // namespace qp
