/*
 * Keeps names in open-addressing segments searched by linear probing. Adding and finding both
 * build a probe from the name, take its home slot and walk forward to a match or an empty slot, so
 * they must hash and compare alike. Names over eight bytes are kept as views, whose text must
 * outlive the table.
 */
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
  // Scales the low 32 hash bits to 0 to size - 1 without a division: with size 6, low bits
  // 0x80000000 give slot 3.
  const std::uint64_t hash = Mix(packed ^ (static_cast<std::uint64_t>(length) << 56));
  return static_cast<std::uint32_t>(((hash & 0xFFFFFFFFu) * size) >> 32);
}

}  // namespace

TNameTable::TSlot TNameTable::Probe(std::string_view name) const {
  TSlot probe;
  // The bytes after a short name stay 0 from the slot's initialiser, so equal short names pack
  // equally.
  std::memcpy(&probe.Packed, name.data(), std::min(name.size(), kPackedBytes));
  probe.Length = static_cast<std::uint32_t>(name.size());
  return probe;
}

bool TNameTable::Holds(const TSlot& slot, const TSlot& probe, std::string_view name) const {
  if (slot.Length != probe.Length) return false;
  if (probe.Length <= kPackedBytes) return slot.Packed == probe.Packed;
  // Equal lengths above eight mean that slot.Packed is an index here, while probe.Packed still
  // holds the name's first bytes.
  return longNames_[slot.Packed] == name;
}

void TNameTable::AddSegment(const std::vector<TEntry>& entries, std::vector<int>* firstLines) {
  const TSegment segment{static_cast<std::uint32_t>(slots_.size()),
                         static_cast<std::uint32_t>(entries.size() * kSlotsPerEntry)};
  segments_.push_back(segment);
  slots_.resize(slots_.size() + segment.Size);
  if (firstLines != nullptr) firstLines->clear();
  for (const TEntry& entry : entries) {
    const TSlot probe = Probe(entry.Name);
    std::uint32_t k = HomeSlot(probe.Packed, entry.Name.size(), segment.Size);
    // Ends because at least half the segment's slots stay empty.
    while (true) {
      TSlot& slot = slots_[segment.Begin + k];
      if (slot.Line < 0) {
        slot = probe;
        slot.Line = entry.Line;
        if (entry.Name.size() > kPackedBytes) {
          slot.Packed = longNames_.size();
          longNames_.push_back(entry.Name);
        }
        break;
      }
      if (Holds(slot, probe, entry.Name)) break;  // keeps the first line
      k = k + 1 == segment.Size ? 0 : k + 1;
    }
    if (firstLines != nullptr) firstLines->push_back(slots_[segment.Begin + k].Line);
  }
}

int TNameTable::Find(int segment, std::string_view name) const {
  if (segment < 0 || static_cast<std::size_t>(segment) >= segments_.size()) return -1;
  const TSegment s = segments_[segment];
  // A segment without slots has no empty one to stop at; probing would read beyond it.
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
