/*
 * Turns a leftover recovery copy into one question and acts on the answer. The editor is asked for
 * only after the answer, so a refused or unreadable copy opens none; when no editor comes back,
 * the copy stays on disk.
 */
#include "ui/recovery_offer.h"

#include <QCoreApplication>
#include <QDateTime>

#include "app/app_texts.h"
#include "app/prompts.h"
#include "app/recovery_copy.h"
#include "ui/editwin.h"

namespace {

QString OfferText(const TRecoveryCopy& copy) {
  const QString name = QString::fromStdString(
      copy.FileName.empty() ? std::string(kUnnamedSourceName) : copy.FileName);
  const QString time = QDateTime::fromSecsSinceEpoch(copy.Time).toLocalTime().toString(
      QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  // Both values go in with one arg call, so a file name that itself contains %2 stays as it is;
  // chained calls would put the time into it.
  return QCoreApplication::translate("RecoveryOffer",
                                     "前回の終了時に保存されていなかったテキストがあります。\r"
                                     "ファイル: %1\r日時: %2\r\r"
                                     "復元しますか？「いいえ」を選ぶとこのテキストは破棄されます。")
      .arg(name, time);
}

}  // namespace

std::optional<std::string> OfferRecoveredText(const std::filesystem::path& file, TPrompts& prompts,
                                              const std::function<TForm_CodeEdit*()>& editor) {
  const std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(file);
  if (!copy) return std::nullopt;
  if (prompts.Confirm(OfferText(*copy).toStdString()) == TConfirmAnswer::No) {
    RemoveRecoveryCopy(file);
    return std::nullopt;
  }
  TForm_CodeEdit* target = editor();
  if (!target) return std::nullopt;
  target->RestoreText(copy->FileName, QString::fromStdString(copy->Text));
  return copy->FileName;
}
