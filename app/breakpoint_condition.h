#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "machine/comet_machine.h"

// The condition of a breakpoint: the run stops at its line only while the condition holds.
//
//   condition := value [ relation value ]      (a lone value holds when it is not 0)
//   relation  := "=" | "<>" | "<" | ">" | "<=" | ">=" | "&"   (& holds when the AND is not 0)
//   value     := term { ("+" | "-") term }
//   term      := number | label | register | "[" value "]"   ([...] is the word at that address;
//                                                              at most 100 nested)
//   number    := decimal numeral -32768 to 65535, or "#" and four hexadecimal digits
//   register  := GR0 .. GR4 | SP (GR4) | PC | FR
//
// These are the assembler's number forms; labels are those of the current listing; letters may
// be in either case, blanks go anywhere between the parts. < > <= >= compare as signed numbers
// (as CPA does), = and <> the 16-bit words; sums wrap modulo 65,536.
class TBreakpointCondition {
 public:
  // The address of a label of the listing, or nothing.
  using TLabelLookup = std::function<std::optional<TWord>(std::string_view)>;

  // Parses the text; on failure Error() says what and where, in Japanese.
  static TBreakpointCondition Parse(std::string_view text, const TLabelLookup& labels);

  bool Valid() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& Text() const { return text_; }
  bool Holds(const TCometMachine& machine) const;

 private:
  struct TNode;
  std::string text_;
  std::string error_;
  std::shared_ptr<const TNode> left_, right_;
  std::string relation_;
};
