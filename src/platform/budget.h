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

  // Counts the bytes held for a thing, new ones as used now, or in place of what was counted for it before. `drop`
  // lets them go and says true, or says false while they cannot go, as a sound that plays; the budget alone calls
  // it. A thing of no bytes is never dropped.
  void hold(const void* thing, std::size_t bytes, std::function<bool()> drop);
  bool holds(const void* thing) const { return entries_.contains(thing); }
  void use(const void* thing);
  // Forgets a thing whose holder let its bytes go by itself.
  void release(const void* thing);
  // Used by a screen on stage, or by the one that comes on next.
  bool needed(const void* thing) const;

  // A screen is built and asks to come on. One that asked before it in the same frame never comes on, so what only
  // it used is no longer in use.
  void request(bool replacesAnother);

  // A screen comes on stage. Until `transitionEnded`, the one before it stays on.
  void enter(bool withTransition);
  void transitionEnded();

 private:
  struct Entry {
    const void* thing;
    std::size_t bytes;
    unsigned long lastUse;
    unsigned long usedBefore;  // the last use before the last entrance: screens built since may never come on
    std::function<bool()> drop;
  };

  unsigned long usedSince() const;  // what was used after this is in use
  unsigned long lastEntrance() const;
  void trim();

  std::size_t limit_;
  std::size_t held_ = 0;
  int dropped_ = 0;
  unsigned long clock_ = 0;              // counts uses
  std::deque<unsigned long> entrances_;  // the clock at the last three entrances
  int onStage_ = 1;
  unsigned long requested_ = 0;      // the clock at the last request
  unsigned long requestedFrom_ = 0;  // the uses of the screen last requested are those after this, up to `requested_`
  std::list<Entry> byUse_;           // least recently used first
  std::unordered_map<const void*, std::list<Entry>::iterator> entries_;
};

}  // namespace book
