#pragma once

class TCometMachine;
class TPrompts;

// 実行 → メモリの保存...: asks for a range of addresses and a file, then writes the range as a
// hex dump in the memory viewer's layout, or as raw words when the file's name ends in .bin.
void SaveMemoryCommand(const TCometMachine& machine, TPrompts& prompts);

// 実行 → メモリの読み込み...: asks for an address and a file of raw words (two bytes each, the
// high byte first) and writes them from the address on, as one change that one step back
// undoes. A file that cannot be read or does not fit is refused with the reason, and memory
// stays as it was. The caller calls it between instructions only.
void LoadMemoryCommand(TCometMachine& machine, TPrompts& prompts);
