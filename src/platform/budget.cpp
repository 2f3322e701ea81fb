#include "platform/budget.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace book {

// What is let go must go back to the system, or the budget would bound nothing, so blocks of a megabyte or more are
// mapped each on its own. By itself the allocator soon keeps blocks as large as a picture for reuse, and keeps them.
Budget::Budget(std::size_t limit) : limit_(limit) { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

std::size_t Budget::heldFor(unsigned long usedAfter) const {
  std::size_t bytes = 0;
  for (const Entry& entry : byUse_) bytes += entry.lastUse > usedAfter ? entry.bytes : 0;
  return bytes;
}

void Budget::hold(const void* thing, std::size_t bytes, std::function<bool()> drop) {
  if (const auto known = entries_.find(thing); known != entries_.end()) {
    held_ = held_ - known->second->bytes + bytes;
    known->second->bytes = bytes;
    known->second->drop = std::move(drop);
  } else {
    byUse_.push_back({thing, bytes, ++clock_, 0, std::move(drop)});
    entries_[thing] = std::prev(byUse_.end());
    held_ += bytes;
  }
  trim();
}

void Budget::use(const void* thing) {
  const auto known = entries_.find(thing);
  if (known == entries_.end()) return;
  Entry& entry = *known->second;
  if (entry.lastUse <= lastEntrance()) entry.usedBefore = entry.lastUse;
  entry.lastUse = ++clock_;
  byUse_.splice(byUse_.end(), byUse_, known->second);
}

void Budget::release(const void* thing) {
  const auto known = entries_.find(thing);
  if (known == entries_.end()) return;
  held_ -= known->second->bytes;
  byUse_.erase(known->second);
  entries_.erase(known);
}

bool Budget::needed(const void* thing) const {
  const auto known = entries_.find(thing);
  return known != entries_.end() && known->second->lastUse > usedSince();
}

// What the replaced screen used alone goes back to its use before, and to its place among the others.
void Budget::request(bool replacesAnother) {
  if (replacesAnother) {
    for (Entry& entry : byUse_) {
      if (entry.lastUse > requestedFrom_ && entry.lastUse <= requested_) entry.lastUse = entry.usedBefore;
    }
    byUse_.sort([](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
  }
  requestedFrom_ = std::max(requested_, lastEntrance());
  requested_ = clock_;
  trim();
}

unsigned long Budget::lastEntrance() const { return entrances_.empty() ? 0 : entrances_.back(); }

void Budget::enter(bool withTransition) {
  entrances_.push_back(clock_);
  if (entrances_.size() > 3) entrances_.pop_front();
  onStage_ = withTransition ? 2 : 1;
  trim();
}

void Budget::transitionEnded() {
  if (std::exchange(onStage_, 1) == 2) trim();
}

unsigned long Budget::usedSince() const {
  const auto entrances = static_cast<int>(entrances_.size());
  return entrances > onStage_ ? entrances_[static_cast<std::size_t>(entrances - onStage_ - 1)] : 0;
}

void Budget::trim() {
  const unsigned long since = usedSince();
  for (auto entry = byUse_.begin(); held_ > limit_ && entry != byUse_.end() && entry->lastUse <= since;) {
    if (entry->bytes == 0) {
      ++entry;
      continue;
    }
    if (!entry->drop()) {
      ++entry;
      continue;
    }
    held_ -= entry->bytes;
    entries_.erase(entry->thing);
    entry = byUse_.erase(entry);
    ++dropped_;
  }
}

}  // namespace book
