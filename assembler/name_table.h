#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Names with the first line that carries each, in segments (one per program, say). Each segment
// is an open-addressing table of its own in one flat vector of small slots, so the lookups made
// inside one program stay in a few cache lines however large the source grows.
class TNameTable {
 public:
  struct TEntry {
    std::string_view Name;
    int Line;
  };

  // Adds the next segment; segments are numbered from 0 in the order they are added. Entries in
  // line order; a repeated name keeps its first line. When firstLines is given, it receives for
  // each entry that first line.
  void AddSegment(const std::vector<TEntry>& entries, std::vector<int>* firstLines = nullptr);
  // Makes room for segments of `entries` entries in all, so that adding them grows the table
  // by no copy: a source of a million lines would otherwise hold the old and the new table at
  // once, each far larger than the names.
  void Reserve(std::size_t entries) { slots_.reserve(slots_.size() + entries * kSlotsPerEntry); }
  // The first line carrying the name in the segment; -1 when none.
  int Find(int segment, std::string_view name) const;

 private:
  // At most half full, so that probes stay short.
  static constexpr std::size_t kSlotsPerEntry = 2;
  // A name of up to 8 bytes is held by its bytes packed into the slot, so that a lookup never
  // touches the source text; a longer one by its index in longNames_.
  struct TSlot {
    std::uint64_t Packed = 0;
    std::int32_t Line = -1;  // -1: empty
    std::uint32_t Length = 0;
  };
  struct TSegment {
    std::uint32_t Begin = 0;
    std::uint32_t Size = 0;  // slots; 0 for a segment without names
  };

  TSlot Probe(std::string_view name) const;
  bool Holds(const TSlot& slot, const TSlot& probe, std::string_view name) const;

  std::vector<TSlot> slots_;
  std::vector<TSegment> segments_;
  std::vector<std::string_view> longNames_;
};
