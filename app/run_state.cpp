#include "app/run_state.h"

std::string_view RunStateText(TRunState state) {
  switch (state) {
    case TRunState::rsInitial: return "初期状態";
    case TRunState::rsReady: return "実行可能";
    case TRunState::rsFastRun: return "高速実行";
    case TRunState::rsRun: return "実  行";
    case TRunState::rsTrace: return "ﾄﾚｰｽ実行";
    case TRunState::rsToCursor: return "ｶｰｿﾙ位置";
    case TRunState::rsPaused: return "一時停止";
    case TRunState::rsEnded: return "実行終了";
  }
  return {};
}

std::string_view EditStateText(TEditState state) {
  switch (state) {
    case TEditState::esInitial: return "初期状態";
    case TEditState::esEditing: return "ﾌｧｲﾙ編集";
    case TEditState::esModified: return "ﾌｧｲﾙ変更";
  }
  return {};
}
