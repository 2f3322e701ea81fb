#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <unordered_map>

namespace book {

// What the book keeps decoded, in bytes, before it lets the least recently used go: half as much again as all
// the pictures and sounds of the default set, which take 400 MB.
inline constexpr std::size_t keptMemory = 600'000'000;

// Decoded pictures and sounds, counted together against one number of bytes. Past it, what was used least
// recently is let go, but never what the screens on stage use: all that was used since the entrance before the
// oldest of them, since a screen loads its pictures while the screen before it is on stage. Those who hold
// the bytes decode them again when they are needed; the budget must outlive them.
class Budget {
 public:
  explicit Budget(std::size_t limit = keptMemory);
  Budget(const Budget&) = delete;
  Budget& operator=(const Budget&) = delete;

  std::size_t limit() const { return limit_; }
  std::size_t held() const { return held_; }
  std::size_t inUse() const { return heldFor(usedSince()); }  // by the screens on stage
  int dropped() const { return dropped_; }

  // What is held of all that was used after a number of uses.
  unsigned long uses() const { return clock_; }
  std::size_t heldFor(unsigned long usedAfter) const;

  // Counts the bytes held for a thing, new ones as used now, or in place of what was counted for it before; `drop`
  // lets them go, and is called by the budget alone. A thing of no bytes is never dropped.
  void hold(const void* thing, std::size_t bytes, std::function<void()> drop);
  bool holds(const void* thing) const { return entries_.contains(thing); }
  void use(const void* thing);

  // A screen comes on stage. Until `transitionEnded`, the one before it stays on.
  void enter(bool withTransition);
  void transitionEnded();

 private:
  struct Entry {
    const void* thing;
    std::size_t bytes;
    unsigned long lastUse;
    std::function<void()> drop;
  };

  unsigned long usedSince() const;  // what was used after this is in use
  void trim();

  std::size_t limit_;
  std::size_t held_ = 0;
  int dropped_ = 0;
  unsigned long clock_ = 0;              // counts uses
  std::deque<unsigned long> entrances_;  // the clock at the last three entrances
  int onStage_ = 1;
  std::list<Entry> byUse_;  // least recently used first
  std::unordered_map<const void*, std::list<Entry>::iterator> entries_;
};

}  // namespace book
