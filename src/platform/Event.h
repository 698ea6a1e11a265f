#pragma once
// Class-wide events: a list of callbacks keyed by (receiver, member), so that leaving removes exactly what
// subscribing added. Firing calls a snapshot of the list in subscription order: callbacks added while it
// fires wait for the next fire, callbacks removed while it fires are still called this once.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class Event {
 public:
  // Subscribes a member function of `receiver`. Subscribing the same pair twice calls it twice.
  template <class R>
  void Add(R* receiver, void (R::*member)(Args...)) {
    Entry e;
    e.receiver = receiver;
    static_assert(sizeof(member) <= sizeof(e.key));
    std::memcpy(e.key.data(), &member, sizeof(member));
    e.call = [](void* r, const Key& k, Args... args) {
      void (R::*m)(Args...);
      std::memcpy(&m, k.data(), sizeof(m));
      (static_cast<R*>(r)->*m)(args...);
    };
    entries_.push_back(e);
  }
  template <class R>
  void Remove(R* receiver, void (R::*member)(Args...)) {
    Key k{};
    std::memcpy(k.data(), &member, sizeof(member));
    RemoveEntry(receiver, k);
  }
  // Subscribes a free callable under an owner tag; Remove(owner) takes away everything added under it.
  void Add(const void* owner, std::function<void(Args...)> fn) {
    Entry e;
    e.receiver = const_cast<void*>(owner);
    e.fn = std::make_shared<std::function<void(Args...)>>(std::move(fn));
    e.call = [](void*, const Key&, Args...) {};
    entries_.push_back(std::move(e));
  }
  void Remove(const void* owner) {
    for (size_t i = entries_.size(); i-- > 0;)
      if (entries_[i].receiver == owner && entries_[i].fn) entries_.erase(entries_.begin() + static_cast<long>(i));
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    // The snapshot lives on the stack for the usual handful of listeners, so firing allocates nothing.
    constexpr size_t kInline = 24;
    if (entries_.size() <= kInline) {
      std::array<Entry, kInline> snap;
      size_t n = entries_.size();
      for (size_t i = 0; i < n; ++i) snap[i] = entries_[i];
      for (size_t i = 0; i < n; ++i) snap[i].Call(args...);
    } else {
      std::vector<Entry> snap = entries_;
      for (const Entry& e : snap) e.Call(args...);
    }
  }

 private:
  using Key = std::array<std::byte, 16>;
  struct Entry {
    void* receiver = nullptr;
    Key key{};
    void (*call)(void*, const Key&, Args...) = nullptr;
    std::shared_ptr<std::function<void(Args...)>> fn;
    void Call(Args... args) const {
      if (fn) (*fn)(args...);
      else call(receiver, key, args...);
    }
  };
  void RemoveEntry(void* receiver, const Key& k) {
    // Leaves the last matching subscription, as a multicast delegate does.
    for (size_t i = entries_.size(); i-- > 0;) {
      if (!entries_[i].fn && entries_[i].receiver == receiver && entries_[i].key == k) {
        entries_.erase(entries_.begin() + static_cast<long>(i));
        return;
      }
    }
  }
  std::vector<Entry> entries_;
};
