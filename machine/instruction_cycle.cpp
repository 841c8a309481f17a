// The instruction cycle: fetch, decode, dispatch. Nothing is written before the
// dispatch, so an undefined code leaves the machine exactly as it was.

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "machine/comet_machine.h"
#include "machine/instruction_set.h"
#include "machine/interface_text.h"
#include "machine/operation_codes.h"
#include "machine/standard_instructions.h"

namespace {

// "#1004番地にてエラーが発生しました。\r命令 \"00\"は無効なオペレーションコードです", in the
// interface language.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBadOperationCode(TWord pc, unsigned op) {
  char address[8];
  char code[4];
  std::snprintf(address, sizeof address, "%04X", static_cast<unsigned>(pc));
  std::snprintf(code, sizeof code, "%02X", op & 0xFFu);
  throw EBadOperationCode(FormatInterfaceText(
      InterfaceText(
          "Machine",
          "#%1番地にてエラーが発生しました。\r命令 \"%2\"は無効なオペレーションコードです"),
      {address, code}));
}

// What the dispatch of a standard instruction found: it ran it, or the code is one of the other
// instructions (run on the machine itself), or it is undefined (nothing ran).
enum class TCycle { kDone, kOther, kBadCode };

}  // namespace

struct TInstructionCycle {
  // The machine as a core (see instruction_set.h) whose writes notify as the policy N says.
  // With kChecks every instruction is an entry of the attached journal (if any) and its data
  // reads and writes are checked against the attached watch set (if any).
  template <typename N, bool kChecks = false>
  class TMachineCore {
   public:
    static constexpr bool kChecking = kChecks;
    explicit TMachineCore(TCometMachine& m) : m_(m) {}
    TWord GetRegister(int n) const { return m_.GetRegister(n); }
    void SetRegister(int n, TWord value) { m_.SetRegisterAs<N>(n, value); }
    TWord GetPC() const { return m_.GetPC(); }
    TWord GetFR() const { return m_.GetFR(); }
    void SetFR(TWord value) { m_.SetFRAs<N>(value); }
    TWord Fetch(TWord address) const { return m_.ReadWord(address); }
    TWord ReadWord(TWord address) const {
      if constexpr (kChecks) {
        if (m_.watch_ && m_.watch_->Reads[address]) [[unlikely]] {
          const TWord value = m_.ReadWord(address);
          m_.NoteWatchHit(true, address, value, value);
          return value;
        }
      }
      return m_.ReadWord(address);
    }
    void WriteWord(TWord address, TWord value) {
      if constexpr (kChecks) {
        m_.CheckedWriteAs<N>(address, value);
      } else {
        m_.WriteWordAs<N>(address, value);
      }
    }
    // The machine's registers are the core's: nothing to hand over.
    void Store() {}
    void Load() {}
    void BeginEntry() {
      if constexpr (kChecks) {
        m_.inCycle_ = true;
        m_.cyclePC_ = m_.regs_.PC;
        if (m_.journal_) m_.journal_->Begin(m_, TMachineJournal::kPlain);
      }
    }
    void EndEntry() {
      if constexpr (kChecks) {
        m_.inCycle_ = false;
        if (m_.journal_) m_.journal_->End();
      }
    }
    void AbandonEntry() {
      if constexpr (kChecks) {
        m_.inCycle_ = false;
        if (m_.journal_) m_.journal_->Abandon();
      }
    }

   private:
    TCometMachine& m_;
  };

  // What a local core tells the host of register writes: nothing, each write as SetRegister
  // does, or which registers were written when it hands them back (NotifyRegistersWritten),
  // and with kFollow also the reports of the registers the host follows (TRegisterFollow).
  enum class TRegisterNotes { kNone, kEach, kSummary, kFollow };

  // A core that holds PC, FR and the general registers in locals, which the compiler keeps in
  // its registers: for runs while the host wants no store notifications. With kEach every
  // register write also goes to the machine at once and is announced as SetRegister does; with
  // kSummary the core notes which registers it wrote and Store announces them; with kNone
  // nobody is notified. With kMarks every word written, and the word each written register
  // pointed at when Load took it, is marked in the host's store marks, and Store tells the
  // host. A window shows a register's word as the register stood when it last showed it, and
  // Load takes the registers no earlier than that, so the words a register passed through in
  // between need no mark: marking only the first costs a bit per write instead of a store.
  // Store hands the registers back to the machine and Load takes them again.
  //
  // With kJournal every instruction is an entry of the machine's journal, written through a
  // local copy of the journal's position. With kSegment nothing is recorded (RunRecorded counts
  // the instructions into the journal's open segment) and the run stops before a console or
  // extended instruction, which is an entry of its own; no watch set is checked.
  //
  // With kDecoded the core serves RunDecoded: every write puts the decoded instructions that
  // hold the word out of date.
  template <TRegisterNotes kNotes, bool kMarks = false, bool kJournal = false,
            bool kSegment = false, bool kDecoded = false>
  class TLocalCore {
    static constexpr bool kRegisters = kNotes == TRegisterNotes::kEach;
    static constexpr bool kFollows = kNotes == TRegisterNotes::kFollow;
    static constexpr bool kSummary = kNotes == TRegisterNotes::kSummary || kFollows;

   public:
    static constexpr bool kChecking = kJournal;
    static constexpr bool kStopsAtOther = kSegment;
    explicit TLocalCore(TCometMachine& m)
        : m_(m),
          host_(m.host_),
          memory_(m.MemoryWords()),
          decoded_(m.decoded_.get()),
          marks_(m.host_->StoreMarks()),
          follow_(m.host_->RegisterFollow()) {
      Load();
    }
    TWord GetRegister(int n) const {
      if (static_cast<unsigned>(n) <= kRegGR4) [[likely]]
        return gr_[n];
      return n == kRegPC ? pc_ : n == kRegFR ? fr_ : TWord{0};
    }
    [[gnu::always_inline]] void SetRegister(int n, TWord value) {
      if (static_cast<unsigned>(n) <= kRegGR4) [[likely]] {
        if constexpr (kMarks) Note(pointed_, 1u << n);
        if constexpr (kJournal) {
          // The old value goes into the entry's slot at the register's first write.
          if ((grSaved_ >> n & 1u) == 0) {
            slots_[n] = gr_[n];
            grSaved_ |= 1u << n;
          }
        }
        gr_[n] = value;
        if constexpr (kRegisters) Announce(n, m_.regs_.GR[n], value);
        if constexpr (kSummary) Note(written_, 1u << n);
        if constexpr (kFollows) Follow(n, value);
      } else if (n == kRegPC) {
        if constexpr (kMarks) Note(pointed_, 1u << kRegPC);
        pc_ = value;
        if constexpr (kRegisters) Announce(kRegPC, m_.regs_.PC, value);
        if constexpr (kSummary) Note(written_, 1u << kRegPC);
        if constexpr (kFollows) Follow(kRegPC, value);
      } else if (n == kRegFR) {
        SetFR(value);
      }
    }
    TWord GetPC() const { return pc_; }
    TWord GetFR() const { return fr_; }
    void SetFR(TWord value) {
      fr_ = value;
      if constexpr (kRegisters) Announce(kRegFR, m_.regs_.FR, value);
      if constexpr (kSummary) Note(written_, 1u << kRegFR);
    }
    TWord Fetch(TWord address) const { return memory_[address]; }
    TWord ReadWord(TWord address) const { return memory_[address]; }
    void WriteWord(TWord address, TWord value) {
      if constexpr (kJournal) {
        jpos_[0] = address;
        jpos_[1] = memory_[address];
        jpos_ += 2;
        ++writes_;
      }
      memory_[address] = value;
      if constexpr (kMarks) Mark(address);
      if constexpr (kDecoded) {
        // The word is the first of an instruction at `address` or the second of one before it.
        decoded_[address].stamp = 0;
        decoded_[static_cast<TWord>(address - 1)].stamp = 0;
      }
    }
    void Store() {
      if constexpr (kMarks) {
        // The machine still holds the registers as Load took them.
        for (unsigned regs = pointed_; regs != 0; regs &= regs - 1) {
          const int n = std::countr_zero(regs);
          Mark(n == kRegPC ? m_.regs_.PC : m_.regs_.GR[n]);
        }
        pointed_ = 0;
      }
      for (int n = kRegGR0; n <= kRegGR4; ++n) m_.regs_.GR[n] = gr_[n];
      m_.regs_.PC = pc_;
      m_.regs_.FR = fr_;
      if constexpr (kSummary) {
        if (written_ != 0) host_->NotifyRegistersWritten(written_);
        written_ = 0;
      }
      if constexpr (kMarks) {
        if (marked_) host_->NotifyStoresMarked();
        marked_ = false;
      }
      if constexpr (kJournal) {
        m_.journal_->SetPosition(jpos_, added_);
        added_ = 0;
      }
      if constexpr (kFollows) std::copy_n(last_, TRegisterFollow::kRegisters, follow_->Last.begin());
    }
    void Load() {
      for (int n = kRegGR0; n <= kRegGR4; ++n) gr_[n] = m_.regs_.GR[n];
      pc_ = m_.regs_.PC;
      fr_ = m_.regs_.FR;
      if constexpr (kFollows) {
        // The host may have changed what it follows while it had the machine.
        followed_ = follow_->Registers;
        std::copy_n(follow_->Last.begin(), TRegisterFollow::kRegisters, last_);
        std::copy_n(follow_->Grain.begin(), TRegisterFollow::kRegisters, grain_);
        pending_ = 0;
        for (int r = kRegGR0; r <= kRegPC; ++r) {
          if ((followed_ >> r & 1u) != 0 && ((last_[r] ^ Value(r)) & grain_[r]) != 0)
            pending_ |= 1u << r;
        }
      }
      if constexpr (kJournal) {
        jpos_ = m_.journal_->Position();
        jlimit_ = m_.journal_->Limit();
      }
    }
    // A short entry (machine_journal.h): seven slots for the registers as they were (PC and
    // FR always, a general register at its first write), the writes as they happen, then the
    // word that counts them and says which general registers were saved.
    void BeginEntry() {
      if constexpr (kJournal) {
        if (jpos_ >= jlimit_) [[unlikely]] {
          Store();
          m_.journal_->NewChunk();
          Load();
        }
        slots_ = jpos_;
        jpos_[kRegPC] = pc_;
        jpos_[kRegFR] = fr_;
        jpos_ += kRegisterCount;
        grSaved_ = 0;
        writes_ = 0;
      }
    }
    void EndEntry() {
      if constexpr (kJournal) {
        *jpos_++ = static_cast<TWord>(writes_ | grSaved_ << TMachineJournal::kSavedShift);
        ++added_;
      }
    }
    void AbandonEntry() {
      if constexpr (kJournal) jpos_ = slots_;
    }

   private:
    // Register n (0..5) was written with `value`: the followed registers that now hold it are
    // reported, n itself first if it is followed (the host reads no register meanwhile: they
    // are in the core's locals). Once a followed register's last report is its value (in the
    // bits of its grain), a report of it for another register's write of that value is always
    // left out; only the others (pending_) need the comparison.
    [[gnu::always_inline]] void Follow(int n, TWord value) {
      const unsigned self = 1u << n;
      if ((followed_ & self) != 0) {
        Report(n, value);
        if ((pending_ & self) != 0) [[unlikely]]
          pending_ &= ~self;
      }
      for (unsigned regs = pending_ & ~self; regs != 0; regs &= regs - 1) [[unlikely]] {
        const int r = std::countr_zero(regs);
        if (Value(r) == value) {
          Report(r, value);
          pending_ &= ~(1u << r);
        }
      }
    }
    TWord Value(int r) const { return r == kRegPC ? pc_ : gr_[r]; }
    // Sets `bit` in `bits` only where it is clear. The bits live in the core's memory, and a
    // write after nearly every instruction would chain each cycle to the one before through
    // it; the test rarely fails once the run is under way.
    [[gnu::always_inline]] static void Note(unsigned& bits, unsigned bit) {
      if ((bits & bit) == 0) [[unlikely]]
        bits |= bit;
    }
    // TRegisterFollow::Report on the locals.
    [[gnu::always_inline]] void Report(int r, TWord value) {
      if (((last_[r] ^ value) & grain_[r]) == 0) [[likely]]
        return;
      last_[r] = value;
      host_->NotifyRegisterFollowed(r, value);
    }
    void Mark(TWord address) {
      (*marks_)[address >> 4] |= static_cast<std::uint16_t>(1u << (address & 15u));
      marked_ = true;
    }
    // The host reads the register from the machine.
    void Announce(int n, TWord& machineRegister, TWord value) {
      machineRegister = value;
      host_->NotifyRegister(n);
    }

    TCometMachine& m_;
    TMachineHost* host_;
    TWord* memory_;
    TDecodedWord* decoded_;
    TWord gr_[kRegGR4 + 1];
    TWord pc_;
    TWord fr_;
    unsigned written_ = 0;  // kSummary: the registers written since the last Store
    TStoreMarks* marks_;
    TRegisterFollow* follow_;
    // kFollow: the host's TRegisterFollow in locals while the core runs.
    unsigned followed_ = 0;
    unsigned pending_ = 0;  // the followed registers whose last report is not their value
    std::uint32_t last_[TRegisterFollow::kRegisters] = {};
    std::uint32_t grain_[TRegisterFollow::kRegisters] = {};
    bool marked_ = false;  // kMarks: a word was marked since the last Store
    // kMarks: the registers written since the last Store (bit n = register n, PC as kRegPC),
    // whose words as Load found them Store marks.
    unsigned pointed_ = 0;
    TWord* jpos_ = nullptr;
    TWord* jlimit_ = nullptr;
    TWord* slots_ = nullptr;
    unsigned grSaved_ = 0;
    unsigned writes_ = 0;
    std::uint64_t added_ = 0;
  };

  // The standard instructions on the core c; the others are left to Other.
  template <typename C>
  [[gnu::always_inline]] static TCycle Standard(C& c) {
    using I = TInstructionSet;
    using enum TCycle;
    const TWord pc = c.GetPC();
    const TWord w0 = c.Fetch(pc);
    const TOperands o{w0, c.Fetch(static_cast<TWord>(pc + 1))};
    switch (w0 >> 8) {
      // clang-format off
      case ocLD:   I::LD(c, o);   return kDone;
      case ocST:   I::ST(c, o);   return kDone;
      case ocLEA:  I::LEA(c, o);  return kDone;
      case ocADD:  I::ADD(c, o);  return kDone;
      case ocSUB:  I::SUB(c, o);  return kDone;
      case ocAND:  I::AND(c, o);  return kDone;
      case ocOR:   I::OR(c, o);   return kDone;
      case ocEOR:  I::EOR(c, o);  return kDone;
      case ocCPA:  I::CPA(c, o);  return kDone;
      case ocCPL:  I::CPL(c, o);  return kDone;
      case ocSLA:  I::SLA(c, o);  return kDone;
      case ocSRA:  I::SRA(c, o);  return kDone;
      case ocSLL:  I::SLL(c, o);  return kDone;
      case ocSRL:  I::SRL(c, o);  return kDone;
      case ocJPZ:  I::JPZ(c, o);  return kDone;
      case ocJMI:  I::JMI(c, o);  return kDone;
      case ocJNZ:  I::JNZ(c, o);  return kDone;
      case ocJZE:  I::JZE(c, o);  return kDone;
      case ocJMP:  I::JMP(c, o);  return kDone;
      case ocPUSH: I::PUSH(c, o); return kDone;
      case ocPOP:  I::POP(c, o);  return kDone;
      case ocCALL: I::CALL(c, o); return kDone;
      case ocRET:  I::RET(c, o);  return kDone;
      case ocEXIT: I::EXIT(c, o); return kDone;
      // Kept out of the switch, so that it stays one table with one range check.
      default:                    return IsOther(w0 >> 8) ? kOther : kBadCode;
        // clang-format on
    }
  }

  // The codes that Other runs.
  static bool IsOther(unsigned code) {
    switch (code) {
      case ocIN:
      case ocOUT:
      case ocINPUT:
      case ocOUTPUT:
      case ocEI:
      case ocDI:
      case ocRETI:
      case ocLDM:
      case ocSTM:
      case ocSVC:
      case ocNOP: return true;
      default: return false;
    }
  }

  // The console and extended instructions, on the machine. Returns whether a run of cycles
  // must end after it: the instruction reached the host for the console, the port, the masks
  // or the requests.
  [[gnu::noinline]] static bool Other(TCometMachine& m) {
    using I = TInstructionSet;
    const TWord pc = m.GetPC();
    const TWord w0 = m.ReadWord(pc);
    const TOperands o{w0, m.ReadWord(static_cast<TWord>(pc + 1))};
    switch (w0 >> 8) {
      // clang-format off
      case ocIN:     I::IN(m, o);     return true;
      case ocOUT:    I::OUT(m, o);    return true;
      case ocINPUT:  I::INPUT(m, o);  return true;
      case ocOUTPUT: I::OUTPUT(m, o); return true;
      case ocEI:     I::EI(m, o);     return true;
      case ocDI:     I::DI(m, o);     return false;
      case ocRETI:   I::RETI(m, o);   return false;
      case ocLDM:    I::LDM(m, o);    return false;
      case ocSTM:    I::STM(m, o);    return true;
      case ocSVC:    I::SVC(m, o);    return false;
      case ocNOP:    I::NOP(m, o);    return false;
      default:                        return false;  // Standard has run or refused the rest
        // clang-format on
    }
  }

  [[noreturn]] static void BadCode(const TCometMachine& m) {
    ThrowBadOperationCode(m.GetPC(), m.ReadWord(m.GetPC()) >> 8);
  }

  // Other with the machine's journal and watch set: one entry, its kind from the operation.
  static bool CheckedOther(TCometMachine& m) {
    TMachineJournal* journal = m.journal_;
    if (journal) {
      unsigned kind = TMachineJournal::kOther;
      switch (m.ReadWord(m.GetPC()) >> 8) {
        case ocIN: kind = TMachineJournal::kIn; break;
        case ocOUT: kind = TMachineJournal::kOut; break;
        case ocINPUT: kind = TMachineJournal::kInput; break;
        default: break;
      }
      journal->Begin(m, kind);
    }
    m.inCycle_ = true;
    m.cyclePC_ = m.regs_.PC;
    struct TEnd {
      TCometMachine& m;
      TMachineJournal* journal;
      ~TEnd() {
        m.inCycle_ = false;
        if (journal) journal->End();  // also when the host threw: what was written stays undoable
      }
    } end{m, journal};
    const bool ends = Other(m);
    return ends || (m.watch_ && m.watch_->Hit);
  }

  // One cycle of a run on the core c; `done` counts it. Returns whether the run stops there:
  // `ended` is set when it ended for one of the reasons above, and left alone when a core that
  // stops at them left a console or extended instruction unrun. `other` tells whether the
  // instruction ran on the machine itself.
  template <typename C>
  [[gnu::always_inline]] static bool Step(C& c, TCometMachine& m, std::uint64_t& steps,
                                          std::uint64_t& done, bool& other, bool& ended) {
    c.BeginEntry();
    const TCycle cycle = Standard(c);
    if (cycle != TCycle::kDone) [[unlikely]] {
      steps = done;
      c.AbandonEntry();
      if constexpr (requires { C::kStopsAtOther; }) {
        if (C::kStopsAtOther && cycle == TCycle::kOther) return true;
      }
      c.Store();
      if (cycle == TCycle::kBadCode) BadCode(m);
      bool ends;
      if constexpr (C::kChecking) {
        ends = CheckedOther(m);
      } else {
        ends = Other(m);
      }
      c.Load();
      other = true;
      ++done;
      if (ends) return ended = true;
    } else {
      c.EndEntry();
      ++done;
      if constexpr (C::kChecking) {
        if (m.watch_ && m.watch_->Hit) [[unlikely]]
          return ended = true;
      }
    }
    return ended = (c.GetFR() & kFlagEnd) != 0;
  }

  // Returns whether the run ended before `until` for one of the reasons above (not for an
  // instruction that a core which stops at them left unrun).
  template <typename C>
  static bool Run(TCometMachine& m, std::uint64_t& steps, std::uint64_t until) {
    C c(m);
    std::uint64_t done = steps;
    bool other = false;
    bool ended = false;
    while (done < until) {
      if (Step(c, m, steps, done, other, ended)) break;
    }
    c.Store();
    steps = done;
    return ended;
  }

  // Whether the standard cycle runs `code` (Standard).
  static constexpr bool IsStandard(unsigned code) {
    switch (code) {
      case ocLD: case ocST: case ocLEA: case ocADD: case ocSUB: case ocAND: case ocOR:
      case ocEOR: case ocCPA: case ocCPL: case ocSLA: case ocSRA: case ocSLL: case ocSRL:
      case ocJPZ: case ocJMI: case ocJNZ: case ocJZE: case ocJMP: case ocPUSH: case ocPOP:
      case ocCALL: case ocRET: case ocEXIT: return true;
      default: return false;
    }
  }

  // The instruction at pc as RunDecoded keeps it. Only a standard instruction whose GR and XR
  // fields name GR0..GR4 is decoded; every other word pair keeps code 0 and runs through Step.
  static TDecodedWord Decode(const TWord* memory, TWord pc, std::uint16_t stamp) {
    const unsigned w0 = memory[pc];
    const unsigned code = w0 >> 8;
    const unsigned gr = (w0 >> 4) & 0xFu;
    const unsigned xr = w0 & 0xFu;
    TDecodedWord d;
    d.stamp = stamp;
    d.adr = memory[static_cast<TWord>(pc + 1)];
    if (IsStandard(code) && gr <= kRegGR4 && xr <= kRegGR4) {
      d.code = static_cast<std::uint8_t>(code);
      d.gr = static_cast<std::uint8_t>(gr);
      d.xr = static_cast<std::uint8_t>(xr);
    }
    return d;
  }

  // A run of cycles as Run makes it, with each instruction decoded once into the machine's
  // decoded words and run from there for as long as the run lasts and nothing writes its words:
  // no fetch, no field checks, and no end-bit check after the instructions that cannot set it
  // (every decoded one but EXIT, as long as the run began with the bit clear). An instruction
  // that runs on the machine (console, port, masks, interrupts) may write any word, so the run
  // takes a new stamp after it. Each one starts on a cache line, so that where the linker puts
  // it does not move its loop against the lines and the decoder (one run's speed changed by a
  // tenth with the code of another).
  template <typename C>
  [[gnu::aligned(64)]] static bool RunDecoded(TCometMachine& m, std::uint64_t& steps, std::uint64_t until) {
    using I = TInstructionSet;
    std::uint16_t stamp = NewStamp(m);
    TDecodedWord* const decoded = m.decoded_.get();
    C c(m);
    const TWord* const memory = m.MemoryWords();
    std::uint64_t done = steps;
    bool other = false;
    bool ended = false;
    while (done < until) {
      const TWord pc = c.GetPC();
      TDecodedWord d = decoded[pc];
      if (d.stamp != stamp) [[unlikely]] {
        d = Decode(memory, pc, stamp);
        decoded[pc] = d;
      }
      const TDecodedOperands o{d.adr, d.gr, d.xr};
      if (d.code != 0) c.BeginEntry();
      switch (d.code) {
        case 0: {  // not decoded: the cycle of Run
          const bool stops = Step(c, m, steps, done, other, ended);
          if (other) {
            stamp = NewStamp(m);
            other = false;
          }
          if (stops) goto end;
          continue;
        }
        // clang-format off
        case ocLD:   I::LD(c, o);   break;
        case ocST:   I::ST(c, o);   break;
        case ocLEA:  I::LEA(c, o);  break;
        case ocADD:  I::ADD(c, o);  break;
        case ocSUB:  I::SUB(c, o);  break;
        case ocAND:  I::AND(c, o);  break;
        case ocOR:   I::OR(c, o);   break;
        case ocEOR:  I::EOR(c, o);  break;
        case ocCPA:  I::CPA(c, o);  break;
        case ocCPL:  I::CPL(c, o);  break;
        case ocSLA:  I::SLA(c, o);  break;
        case ocSRA:  I::SRA(c, o);  break;
        case ocSLL:  I::SLL(c, o);  break;
        case ocSRL:  I::SRL(c, o);  break;
        case ocJPZ:  I::JPZ(c, o);  break;
        case ocJMI:  I::JMI(c, o);  break;
        case ocJNZ:  I::JNZ(c, o);  break;
        case ocJZE:  I::JZE(c, o);  break;
        case ocJMP:  I::JMP(c, o);  break;
        case ocPUSH: I::PUSH(c, o); break;
        case ocPOP:  I::POP(c, o);  break;
        case ocCALL: I::CALL(c, o); break;
        case ocRET:  I::RET(c, o);  break;
        case ocEXIT:
          I::EXIT(c, o);
          c.EndEntry();
          ++done;
          ended = true;
          goto end;
        default: __builtin_unreachable();  // Decode keeps no other code
          // clang-format on
      }
      c.EndEntry();
      ++done;
      if constexpr (C::kChecking) {
        if (m.watch_ && m.watch_->Hit) [[unlikely]] {
          ended = true;
          break;
        }
      }
    }
  end:
    c.Store();
    steps = done;
    return ended;
  }

  // Whether the machine has its decoded words, made at the first call. They only speed a run
  // up: where the memory for them cannot be had (many machines under an address-space limit)
  // the run goes on undecoded rather than failing.
  static bool HasDecodedWords(TCometMachine& m) {
    if (!m.decoded_) {
      m.decoded_.reset(static_cast<TDecodedWord*>(std::calloc(kMemoryWords, sizeof(TDecodedWord))));
    }
    return m.decoded_ != nullptr;
  }

  // A stamp that no decoded word holds yet (HasDecodedWords has made the words).
  static std::uint16_t NewStamp(TCometMachine& m) {
    if (++m.decodedStamp_ == 0) {
      // Every 65,535 runs the stamps come round again, so every word goes out of date.
      std::fill_n(m.decoded_.get(), kMemoryWords, TDecodedWord{});
      m.decodedStamp_ = 1;
    }
    return m.decodedStamp_;
  }

  // Runs of fewer cycles than this decode nothing: decoding costs more than it saves there.
  static constexpr std::uint64_t kDecodedRunMinimum = 32;

  // A run on the local core: decoded when it is long enough and begins with the end bit clear
  // (RunDecoded checks the bit only after the instructions that can set it); a core that
  // announces every register write runs undecoded. Returns what Run returns.
  template <TRegisterNotes kNotes, bool kMarks = false, bool kJournal = false,
            bool kSegment = false>
  static bool RunLocal(TCometMachine& m, std::uint64_t& steps, std::uint64_t until) {
    if (kNotes != TRegisterNotes::kEach && steps < until &&
        until - steps >= kDecodedRunMinimum && (m.regs_.FR & kFlagEnd) == 0 &&
        HasDecodedWords(m)) {
      return RunDecoded<TLocalCore<kNotes, kMarks, kJournal, kSegment, true>>(m, steps, until);
    }
    return Run<TLocalCore<kNotes, kMarks, kJournal, kSegment>>(m, steps, until);
  }

  // A run of the local core with the journal: entry by entry until the newest entries are
  // enough standard instructions in a row, then counted into a segment, with a copy of the
  // machine every kSnapshotInterval instructions, until a console or extended instruction
  // (recorded as an entry, after which the entries begin again) or the end of the run.
  template <TRegisterNotes kNotes, bool kMarks>
  static void RunRecorded(TCometMachine& m, std::uint64_t& steps, std::uint64_t until) {
    TMachineJournal& journal = *m.journal_;
    while (steps < until) {
      if (!journal.SegmentOpen()) {
        const std::uint64_t entries = journal.EntriesBeforeSegment();
        if (entries > 0) {
          const std::uint64_t stop = until - steps > entries ? steps + entries : until;
          if (RunLocal<kNotes, kMarks, true>(m, steps, stop)) return;
          continue;
        }
        journal.BeginSegment(m);
      }
      const std::uint64_t left = journal.InstructionsBeforeSnapshot();
      const std::uint64_t stop = until - steps > left ? steps + left : until;
      const std::uint64_t before = steps;
      bool ended;
      try {
        ended = RunLocal<kNotes, kMarks, false, true>(m, steps, stop);
      } catch (...) {
        journal.AddToSegment(steps - before);  // the instructions before an undefined code
        throw;
      }
      journal.AddToSegment(steps - before);
      if (ended) return;
      if (steps < stop) {
        // A console or extended instruction is next: it is an entry.
        journal.CloseSegment();
      } else {
        journal.SnapshotIfDue(m);
      }
    }
  }
};

void TCometMachine::ExecuteInstruction() {
  if (watch_) watch_->Hit = false;
  if (journal_ || watch_) [[unlikely]] {
    TInstructionCycle::TMachineCore<TAskHost, true> core(*this);
    core.BeginEntry();
    switch (TInstructionCycle::Standard(core)) {
      case TCycle::kDone: core.EndEntry(); break;
      case TCycle::kOther:
        core.AbandonEntry();
        TInstructionCycle::CheckedOther(*this);
        break;
      case TCycle::kBadCode: core.AbandonEntry(); TInstructionCycle::BadCode(*this);
    }
    return;
  }
  TInstructionCycle::TMachineCore<TAskHost> core(*this);
  switch (TInstructionCycle::Standard(core)) {
    case TCycle::kDone: break;
    case TCycle::kOther: TInstructionCycle::Other(*this); break;
    case TCycle::kBadCode: TInstructionCycle::BadCode(*this);
  }
}

// Whether the host follows any register by value during a run of cycles.
static bool Follows(const TMachineHost& host) {
  return host.RegisterFollow() != nullptr && host.RegisterFollow()->Registers != 0;
}

// The runs with a journal or a watch set: the fast local core records the journal itself (and
// marks the stores where the host keeps marks); the watch set and the other notifications go
// through the machine.
[[gnu::noinline]] static void ExecuteChecked(TCometMachine& m, bool stores, bool registers,
                                            std::uint64_t& steps, std::uint64_t until) {
  using Cycle = TInstructionCycle;
  using enum Cycle::TRegisterNotes;
  if (!m.WatchSet() && stores && m.Host().StoreMarks()) {
    // The store marks and the journal together, for Run with the windows open.
    if (!registers) {
      Cycle::RunRecorded<kNone, true>(m, steps, until);
    } else if (m.Host().WantsRegisterSummary() && Follows(m.Host())) {
      Cycle::RunRecorded<kFollow, true>(m, steps, until);
    } else if (m.Host().WantsRegisterSummary()) {
      Cycle::RunRecorded<kSummary, true>(m, steps, until);
    } else {
      Cycle::RunRecorded<kEach, true>(m, steps, until);
    }
  } else if (m.WatchSet() || stores) {
    if (stores && registers) {
      Cycle::Run<Cycle::TMachineCore<TFixedWants<true, true>, true>>(m, steps, until);
    } else if (stores) {
      Cycle::Run<Cycle::TMachineCore<TFixedWants<true, false>, true>>(m, steps, until);
    } else if (registers) {
      Cycle::Run<Cycle::TMachineCore<TFixedWants<false, true>, true>>(m, steps, until);
    } else {
      Cycle::Run<Cycle::TMachineCore<TFixedWants<false, false>, true>>(m, steps, until);
    }
  } else if (registers && m.Host().WantsRegisterSummary() && Follows(m.Host())) {
    Cycle::RunRecorded<kFollow, false>(m, steps, until);
  } else if (registers && m.Host().WantsRegisterSummary()) {
    Cycle::RunRecorded<kSummary, false>(m, steps, until);
  } else if (registers) {
    Cycle::RunRecorded<kEach, false>(m, steps, until);
  } else {
    Cycle::RunRecorded<kNone, false>(m, steps, until);
  }
}

// The host's wishes are read once: only the console, port, mask and request operations after
// which a run ends could change them.
void TCometMachine::ExecuteInstructions(std::uint64_t& steps, std::uint64_t until) {
  using Cycle = TInstructionCycle;
  const bool stores = host_->WantsStoreNotifications();
  const bool registers = host_->WantsRegisterNotifications();
  if (journal_ || watch_) [[unlikely]] {
    if (watch_) watch_->Hit = false;
    ExecuteChecked(*this, stores, registers, steps, until);
    return;
  }
  if (stores && host_->StoreMarks()) {
    using enum Cycle::TRegisterNotes;
    if (!registers) {
      Cycle::RunLocal<kNone, true>(*this, steps, until);
    } else if (host_->WantsRegisterSummary() && Follows(*host_)) {
      Cycle::RunLocal<kFollow, true>(*this, steps, until);
    } else if (host_->WantsRegisterSummary()) {
      Cycle::RunLocal<kSummary, true>(*this, steps, until);
    } else {
      Cycle::Run<Cycle::TLocalCore<kEach, true>>(*this, steps, until);
    }
  } else if (stores) {
    if (registers) {
      Cycle::Run<Cycle::TMachineCore<TFixedWants<true, true>>>(*this, steps, until);
    } else {
      Cycle::Run<Cycle::TMachineCore<TFixedWants<true, false>>>(*this, steps, until);
    }
  } else if (registers) {
    if (host_->WantsRegisterSummary() && Follows(*host_)) {
      Cycle::RunLocal<Cycle::TRegisterNotes::kFollow>(*this, steps, until);
    } else if (host_->WantsRegisterSummary()) {
      Cycle::RunLocal<Cycle::TRegisterNotes::kSummary>(*this, steps, until);
    } else {
      Cycle::Run<Cycle::TLocalCore<Cycle::TRegisterNotes::kEach>>(*this, steps, until);
    }
  } else {
    Cycle::RunLocal<Cycle::TRegisterNotes::kNone>(*this, steps, until);
  }
}
