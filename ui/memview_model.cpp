#include "ui/memview_model.h"

#include <QBrush>
#include <string>

#include "app/options.h"
#include "machine/comet_machine.h"
#include "ui/color_value.h"
#include "ui/editor_text.h"

TMemViewModel::TMemViewModel(const TCometMachine& machine, const TOptions& options,
                             QObject* parent)
    : QAbstractTableModel(parent),
      machine_(machine),
      options_(options),
      shown_(static_cast<std::size_t>(kRows) * kWords, false) {}

QString TMemViewModel::WordText(TWord value) {
  return QString::number(value, 16).toUpper().rightJustified(4, QChar('0'));
}

QString TMemViewModel::RowCharacters(int row) const {
  // Decoded as one text, so that a double-byte character across two words is one character and
  // a lead byte that nothing valid follows stands alone.
  std::string bytes(kWords, '\0');
  for (int k = 0; k < kWords; ++k)
    bytes[k] = static_cast<char>(machine_.ReadWord(static_cast<TWord>(row * kWords + k)) & 0xFF);
  // The control codes have no glyph in the fonts here (they would show as boxes); they show
  // as the blank cells the design's font gives them.
  QString text = FromCp932(bytes);
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar(u' ');
  return text;
}

int TMemViewModel::ColorPair(TWord address) const {
  int pair = -1;
  for (int k = kRegGR0; k <= kRegPC; ++k)
    if (machine_.GetRegister(k) == address) pair = k;
  if (trace_ >= kRegGR0 && trace_ <= kRegPC && machine_.GetRegister(trace_) == address)
    pair = trace_;
  if (trace_ >= kLabelTrace && rangeStart_ <= address && address <= rangeEnd_) pair = kLabelPair;
  return pair;
}

void TMemViewModel::SetTrace(int trace, TWord rangeStart, TWord rangeEnd) {
  trace_ = trace;
  rangeStart_ = rangeStart;
  rangeEnd_ = rangeEnd;
}

std::vector<TWord> TMemViewModel::BeginChangeMarking() {
  std::vector<TWord> unmarked;
  const bool marking = !baseline_.empty();  // no word was marked before the first call
  baseline_.resize(kRows * kWords);
  for (std::size_t a = 0; a < baseline_.size(); ++a) {
    const TWord value = machine_.ReadWord(static_cast<TWord>(a));
    if (marking && baseline_[a] != value) unmarked.push_back(static_cast<TWord>(a));
    baseline_[a] = value;
  }
  return unmarked;
}

bool TMemViewModel::MarkedChanged(TWord address) const {
  return !baseline_.empty() && machine_.ReadWord(address) != baseline_[address];
}

void TMemViewModel::Rebuild() {
  shown_.assign(shown_.size(), false);
}

void TMemViewModel::FirstShown(std::size_t cell) const {
  shown_[cell] = true;
  if (trace_ >= kLabelTrace && labelReturn_) labelReturn_();
}

int TMemViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRows;
}

int TMemViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant TMemViewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  if (column == kCharacterColumn) {
    if (role == Qt::DisplayRole) return RowCharacters(row);
    return {};
  }
  const TWord address = AddressOf(index);
  switch (role) {
    case Qt::DisplayRole:
      if (!shown_[Cell(row, column)]) FirstShown(Cell(row, column));
      return WordText(machine_.ReadWord(address));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      const int pair = ColorPair(address);
      if (pair < 0 && MarkedChanged(address)) {
        return QBrush(role == Qt::BackgroundRole ? QColor::fromRgba(kChangedColor)
                                                 : QColor(Qt::black));
      }
      if (pair < 0) return {};
      const TColor color =
          role == Qt::BackgroundRole ? options_.BackColor(pair) : options_.TextColor(pair);
      return QBrush(ToQColor(color, palette_));
    }
    default: return {};
  }
}

QVariant TMemViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section == kCharacterColumn) return QStringLiteral("   ASCII CODE");
    return QStringLiteral(" +") + QString::number(section, 16).toUpper();
  }
  if (section < 0 || section >= kRows) return {};
  // The header asks for texts it does not show (to measure itself), so the address column
  // counts as shown with the words of its row.
  return WordText(static_cast<TWord>(section * kWords));
}
