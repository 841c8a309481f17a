#include "assembler/name_table.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kPackedBytes = sizeof(std::uint64_t);

// The finaliser of MurmurHash3: every input bit reaches the bits that pick the slot.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

// The first slot to try in a segment of `size` slots.
std::uint32_t HomeSlot(std::uint64_t packed, std::size_t length, std::uint32_t size) {
  const std::uint64_t hash = Mix(packed ^ (static_cast<std::uint64_t>(length) << 56));
  return static_cast<std::uint32_t>(((hash & 0xFFFFFFFFu) * size) >> 32);
}

}  // namespace

TNameTable::TSlot TNameTable::Probe(std::string_view name) const {
  TSlot probe;
  std::memcpy(&probe.Packed, name.data(), std::min(name.size(), kPackedBytes));
  probe.Length = static_cast<std::uint32_t>(name.size());
  return probe;
}

bool TNameTable::Holds(const TSlot& slot, const TSlot& probe, std::string_view name) const {
  if (slot.Length != probe.Length) return false;
  if (probe.Length <= kPackedBytes) return slot.Packed == probe.Packed;
  return longNames_[slot.Packed] == name;
}

std::vector<int> TNameTable::Build(int segmentCount, const std::vector<TEntry>& entries) {
  std::vector<std::uint32_t> counts(segmentCount, 0);
  for (const TEntry& entry : entries) ++counts[entry.Segment];
  segments_.assign(segmentCount, TSegment{});
  std::uint32_t total = 0;
  for (int s = 0; s < segmentCount; ++s) {
    // At most half full, so that probes stay short.
    segments_[s] = TSegment{total, counts[s] * 2};
    total += counts[s] * 2;
  }
  slots_.assign(total, TSlot{});
  longNames_.clear();
  std::vector<int> firstLines;
  firstLines.reserve(entries.size());
  for (const TEntry& entry : entries) {
    const TSegment segment = segments_[entry.Segment];
    const TSlot probe = Probe(entry.Name);
    std::uint32_t k = HomeSlot(probe.Packed, entry.Name.size(), segment.Size);
    while (true) {
      TSlot& slot = slots_[segment.Begin + k];
      if (slot.Line < 0) {
        slot = probe;
        slot.Line = entry.Line;
        if (entry.Name.size() > kPackedBytes) {
          slot.Packed = longNames_.size();
          longNames_.push_back(entry.Name);
        }
        firstLines.push_back(entry.Line);
        break;
      }
      if (Holds(slot, probe, entry.Name)) {  // keeps the first line
        firstLines.push_back(slot.Line);
        break;
      }
      k = k + 1 == segment.Size ? 0 : k + 1;
    }
  }
  return firstLines;
}

int TNameTable::Find(int segment, std::string_view name) const {
  if (segment < 0 || static_cast<std::size_t>(segment) >= segments_.size()) return -1;
  const TSegment s = segments_[segment];
  if (s.Size == 0) return -1;
  const TSlot probe = Probe(name);
  std::uint32_t k = HomeSlot(probe.Packed, name.size(), s.Size);
  while (true) {
    const TSlot& slot = slots_[s.Begin + k];
    if (slot.Line < 0) return -1;
    if (Holds(slot, probe, name)) return slot.Line;
    k = k + 1 == s.Size ? 0 : k + 1;
  }
}
