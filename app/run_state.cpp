/*
 * Turns a run state or an edit state into panel text by handing InterfaceText a section name and a
 * Japanese text.
 */
#include "app/run_state.h"

#include "machine/interface_text.h"

std::string RunStateText(TRunState state) {
  switch (state) {
    case TRunState::rsInitial: return InterfaceText("RunState", "初期状態");
    case TRunState::rsReady: return InterfaceText("RunState", "実行可能");
    case TRunState::rsFastRun: return InterfaceText("RunState", "高速実行");
    case TRunState::rsRun: return InterfaceText("RunState", "実  行");
    case TRunState::rsTrace: return InterfaceText("RunState", "ﾄﾚｰｽ実行");
    case TRunState::rsToCursor: return InterfaceText("RunState", "ｶｰｿﾙ位置");
    case TRunState::rsPaused: return InterfaceText("RunState", "一時停止");
    case TRunState::rsEnded: return InterfaceText("RunState", "実行終了");
  }
  // Reached only by a value that is no enumerator; its text is empty.
  return {};
}

// esInitial passes the same Japanese text as rsInitial; only the section name tells the two apart.
std::string EditStateText(TEditState state) {
  switch (state) {
    case TEditState::esInitial: return InterfaceText("EditState", "初期状態");
    case TEditState::esEditing: return InterfaceText("EditState", "ﾌｧｲﾙ編集");
    case TEditState::esModified: return InterfaceText("EditState", "ﾌｧｲﾙ変更");
  }
  return {};
}
