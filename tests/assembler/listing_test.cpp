/*
 * Checks loading a program into the machine and building its listing. The fixture assembles a
 * source into a listing model, and LoadImage or BuildListing then works on that model, the machine
 * and a recording host. Host and sink can append to one event list, which exposes the order of
 * reset, show, clear and rows across both objects. Memory is filled with a marker word beforehand,
 * so a test can tell written addresses from untouched ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/casl_assembler.h"
#include "assembler/listing_build.h"
#include "assembler/listing_row.h"
#include "assembler/loader.h"
#include "assembler/operation_table.h"
#include "machine/system_area.h"
#include "source_lines.h"

namespace {

constexpr TWord kOldWord = 0xAAAA;

// Holds a reference to an event list owned elsewhere; given the host's list, its entries
// interleave with the host's in call order. The list must outlive the sink.
class TRecordingSink : public TListingSink {
 public:
  explicit TRecordingSink(std::vector<std::string>& events) : events_(events) {}
  void ShowListing(const std::string& caption) override {
    events_.push_back("show");
    Caption = caption;
    // Rows holds only what was added since the latest ShowListing.
    Rows.clear();
  }
  void AddListingRow(const TListingRow& row) override {
    events_.push_back("row");
    Rows.push_back(row);
  }
  std::string Caption;
  std::vector<TListingRow> Rows;

 private:
  std::vector<std::string>& events_;
};

class TRecordingListingHost : public TListingHost {
 public:
  explicit TRecordingListingHost(TCometMachine& machine) : machine_(machine) {}
  void ResetProgram() override {
    Events.push_back("reset");
    // Copies the whole memory at the moment of the reset, which shows what had been written before
    // it. The words are appended, so an index equals an address for the first reset only.
    for (std::size_t a = 0; a < kMemoryWords; ++a) {
      MemoryAtReset.push_back(machine_.ReadWord(static_cast<TWord>(a)));
    }
  }
  TListingSink* ListingSink() override { return Sink; }
  void ClearConsoleOutput() override { Events.push_back("clear"); }

  std::vector<std::string> Events;
  std::vector<TWord> MemoryAtReset;
  TListingSink* Sink = nullptr;

 private:
  TCometMachine& machine_;
};

// A machine whose memory holds kOldWord everywhere, and a listing host around it.
class ListingFixture : public testing::Test {
 protected:
  // Members are initialised in declaration order, and each of these two is built from one declared
  // before it; reordering the declarations would hand over an object not yet constructed.
  ListingFixture() : machine_(machineHost_), host_(machine_) {
    for (std::size_t a = 0; a < kMemoryWords; ++a)
      machine_.WriteWord(static_cast<TWord>(a), kOldWord);
  }

  // Assembles the source into the model; the assembly must succeed.
  std::vector<TWord> Assemble(const std::string& source, bool extended, TWord& address) {
    TCaslAssembler assembler;
    model_.SourceLines = SourceOf(source);
    const TAsmError error = assembler.AssembleSource(model_.SourceLines, extended, address);
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns the words. A failed assembly therefore marks the test failed but lets
    // it run on.
    EXPECT_EQ(error.Code, aeNone) << "line " << error.Line;
    model_.Records = assembler.Records();
    return assembler.ObjectCode();
  }

  TNullMachineHost machineHost_;
  TCometMachine machine_;
  TRecordingListingHost host_;
  TListingModel model_;
};

TEST_F(ListingFixture, LoadingWritesSystemAreaResetsThenWritesTheWrappedProgram) {
  const std::vector<TWord> words = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Ten words from 0xFFFC pass the end of memory: words 0 to 3 go to 0xFFFC to 0xFFFF and words 4
  // to 9 to addresses 0 to 5. They replace the first six words of the system area, so that area
  // has to be written before the program.
  LoadImage(machine_, words, 0xFFFC, false, host_);
  ASSERT_EQ(host_.Events, std::vector<std::string>{"reset"});
  // At the reset the system area is in place and no program word is.
  EXPECT_EQ(host_.MemoryAtReset[129], kSystemAreaImage[129]);
  EXPECT_EQ(host_.MemoryAtReset[0xFFFC], kOldWord);
  for (TWord a = 0; a < 6; ++a) EXPECT_EQ(machine_.ReadWord(a), words[4 + a]);
  for (TWord a = 6; a < kSystemAreaWords; ++a) EXPECT_EQ(machine_.ReadWord(a), kSystemAreaImage[a]);
  for (TWord a = 0; a < 4; ++a) EXPECT_EQ(machine_.ReadWord(0xFFFC + a), words[a]);
  EXPECT_EQ(machine_.ReadWord(kSystemAreaWords), kOldWord);
  EXPECT_EQ(machine_.ReadWord(0xFFFB), kOldWord);
}

TEST_F(ListingFixture, ExtendedLoadingUsesTheExtendedReset) {
  // A nonzero PC beforehand makes the later check for 0 prove a reset. The empty event list shows
  // that the host's ResetProgram is not called in extended mode.
  machine_.SetPC(0x1234);
  LoadImage(machine_, {0xE000, 0}, 0x0200, true, host_);
  EXPECT_TRUE(host_.Events.empty());
  EXPECT_EQ(machine_.GetPC(), 0);
  EXPECT_EQ(machine_.ReadWord(0x0200), 0xE000);
  EXPECT_EQ(machine_.ReadWord(0), kSystemAreaImage[0]);
}

// START generates no word, LD takes addresses 0 and 1, RET 2 and 3, and DATA lands at 4, hence the
// object words "1010 0004 " for the LD line.
TEST_F(ListingFixture, BuildShowsEveryLineAndMapsTheCodeLines) {
  TRecordingSink sink(host_.Events);
  host_.Sink = &sink;
  model_.LineMap[100] = 7;  // left by an earlier listing
  TWord entry = 0;
  const std::vector<TWord> words =
      Assemble("PROG START\n LD GR1,DATA\n RET ;back\nDATA DC 5\n END", false, entry);
  BuildListing(model_, machine_, words, 0, false, "SAMPLE.CAS", host_);

  EXPECT_EQ(host_.Events, (std::vector<std::string>{"reset", "show", "clear", "row", "row", "row",
                                                    "row", "row"}));
  EXPECT_EQ(sink.Caption, "コードビュア - SAMPLE.CAS");
  ASSERT_EQ(sink.Rows.size(), 5u);
  const TListingRow& start = sink.Rows[0];
  EXPECT_EQ(start.Line, 0);
  EXPECT_EQ(start.OpCode, kOpSTART);
  EXPECT_EQ(start.Address, 0);
  EXPECT_EQ(start.ObjectWords, "");
  EXPECT_EQ(start.Label, "PROG");
  EXPECT_EQ(start.Operation, "START");
  EXPECT_EQ(sink.Rows[1].ObjectWords, "1010 0004 ");
  EXPECT_EQ(sink.Rows[1].Operation, "LD");
  EXPECT_EQ(sink.Rows[1].Operand, "GR1,DATA");
  EXPECT_EQ(sink.Rows[2].Address, 2);
  EXPECT_EQ(sink.Rows[2].ObjectWords, "8100 0000 ");
  EXPECT_EQ(sink.Rows[2].Comment, ";back");
  EXPECT_EQ(sink.Rows[3].ObjectWords, "0005 ");
  EXPECT_EQ(sink.Rows[3].Label, "DATA");
  EXPECT_EQ(sink.Rows[4].Operation, "END");

  EXPECT_EQ(model_.LastListingLine, 4);
  // A map entry is the line index plus one, with 0 for no line. START and LD share address 0, and
  // the entry 2 names LD at index 1. The old entry at 100 must be cleared to 0.
  EXPECT_EQ(model_.LineMap[0], 2);
  EXPECT_EQ(model_.LineMap[2], 3);
  EXPECT_EQ(model_.LineMap[4], 4);
  EXPECT_EQ(model_.LineMap[100], 0);
  EXPECT_EQ(model_.LineKind(0), kOpSTART);
  EXPECT_EQ(model_.LineAddress(0), 0);
  EXPECT_EQ(model_.LineWordCount(1), 2);
  EXPECT_EQ(model_.LineLabel(3), "DATA");
}

// DS 3 occupies 0x0300 to 0x0302, DS 0 nothing, and LD 0x0303 and 0x0304. Overwriting 0x0304
// therefore changes the second word shown for the LD line, since a row reads memory when it is
// asked for.
TEST_F(ListingFixture, RowsShowStorageCommentsAndWordsAsNowInMemory) {
  TWord entry = 0x0300;
  const std::vector<TWord> words =
      Assemble("P START\n DS 3\n DS 0\n LD GR1,P\n;abc\n END", false, entry);
  BuildListing(model_, machine_, words, 0x0300, false, "", host_);
  EXPECT_EQ(ListingRowOf(model_, machine_, 1).ObjectWords, "0000 \x81\x7E 3\x8C\xEA");  // ×, 語
  EXPECT_EQ(ListingRowOf(model_, machine_, 2).ObjectWords, "0000 \x81\x7E 0\x8C\xEA");
  const TListingRow comment = ListingRowOf(model_, machine_, 4);
  EXPECT_EQ(comment.Comment, ";abc");
  EXPECT_EQ(comment.Label + comment.Operation + comment.Operand + comment.ObjectWords, "");
  machine_.WriteWord(0x0304, 0xBEEF);
  EXPECT_EQ(ListingRowOf(model_, machine_, 3).ObjectWords, "1010 BEEF ");
  // The DS 0 line and the instruction after it share an address; the later line wins.
  EXPECT_EQ(model_.LineMap[0x0303], 4);
  EXPECT_EQ(model_.LineMap[0x0300], 2);
}

// Sink stays null here, so no show or row events are expected, while reset, clear, loading and the
// line map remain.
TEST_F(ListingFixture, WithoutACodeViewerTheBuildStillLoadsAndMaps) {
  TWord entry = 0x0400;
  const std::vector<TWord> words = Assemble("P START\n RET\n END", false, entry);
  BuildListing(model_, machine_, words, 0x0400, false, "X.CAS", host_);
  EXPECT_EQ(host_.Events, (std::vector<std::string>{"reset", "clear"}));
  EXPECT_EQ(machine_.ReadWord(0x0400), 0x8100);
  EXPECT_EQ(model_.LineMap[0x0400], 2);
}

TEST_F(ListingFixture, ReadersGiveNothingOutsideTheListing) {
  TWord entry = 0;
  Assemble("P START\n RET\n END", false, entry);
  for (const int n : {-1, 3, 1000}) {
    EXPECT_EQ(model_.LineKind(n), 0);
    EXPECT_EQ(model_.LineAddress(n), 0);
    EXPECT_EQ(model_.LineWordCount(n), 0);
    EXPECT_EQ(model_.LineLabel(n), "");
    EXPECT_EQ(ListingRowOf(model_, machine_, n).Operation, "");
  }
}

// Map entries are 16 bits: a line whose number does not fit enters "no line" instead of the
// number of some other line.
TEST_F(ListingFixture, LinesBeyondSixteenBitsEnterNoLine) {
  std::string source = "P START\n";
  // Every DS 0 leaves the address at 0, so all lines compete for one map entry. Index 65540 would
  // need entry 65541, which cut to 16 bits would be 5 and name a wrong line.
  for (int k = 0; k < 65540; ++k) source += " DS 0\n";
  source += " END";
  TWord entry = 0;
  const std::vector<TWord> words = Assemble(source, false, entry);
  BuildListing(model_, machine_, words, 0, false, "", host_);
  EXPECT_EQ(model_.LastListingLine, 65541);
  EXPECT_EQ(model_.LineMap[0], 0);
  // The record keeps the full line number; only the map is limited to 16 bits.
  EXPECT_EQ(model_.Records[65540].Line, 65540);
}

}  // namespace
