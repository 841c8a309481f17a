<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AppTexts</name>
    <message>
        <source>アセンブル中に%1行目でエラーがありました。 <byte value="xd"/>%2</source>
        <translation>An error was found in line %1 while assembling.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 に保存できません<byte value="xd"/>%2行%3桁目の文字「%4」(%5) は Shift-JIS にない文字です。</source>
        <translation>Cannot save the file %1<byte value="xd"/>The character &quot;%4&quot; (%5) in line %2, column %3 is not in Shift-JIS.</translation>
    </message>
    <message>
        <source>実行中..... %1秒経過</source>
        <translation>Running..... %1 s</translation>
    </message>
    <message>
        <source>COMET計算機の実行を終了しました。</source>
        <translation>The COMET computer has finished running.</translation>
    </message>
    <message>
        <source>COMET 計算機の実行時例外 : </source>
        <translation>COMET computer run-time exception: </translation>
    </message>
    <message>
        <source>COMET 計算機実行時エラー</source>
        <translation>COMET Computer Run-Time Error</translation>
    </message>
    <message>
        <source>文字列の出力に失敗しました。 OUT命令の使い方をチェックして下さい。 </source>
        <translation>The text could not be output. Please check how the OUT instruction is used.</translation>
    </message>
    <message>
        <source>現在プログラムを実行しています。<byte value="xd"/>アセンブルを実行しますか？</source>
        <translation>A program is running now.<byte value="xd"/>Do you want to assemble?</translation>
    </message>
    <message>
        <source>プログラムは変更されています。アセンブルしますか？</source>
        <translation>The program has been changed. Do you want to assemble it?</translation>
    </message>
    <message>
        <source>アセンブルが終了しました。</source>
        <translation>Assembly finished.</translation>
    </message>
    <message>
        <source>条件付きブレークポイント</source>
        <translation>Conditional Breakpoint</translation>
    </message>
    <message>
        <source>停止する条件 (例: GR1 = #0010, [BUF+2] &lt;&gt; 0, FR &amp; 1; 空にすると条件なし):</source>
        <translation>Stop when (e.g. GR1 = #0010, [BUF+2] &lt;&gt; 0, FR &amp; 1; empty for no condition):</translation>
    </message>
    <message>
        <source>ウォッチポイント</source>
        <translation>Watchpoints</translation>
    </message>
    <message>
        <source>止める番地 (例: BUF, #0040:#0043, R BUF で読み出し; 空にすると解除):</source>
        <translation>Addresses to stop at (e.g. BUF, #0040:#0043, R BUF for reads; empty to clear):</translation>
    </message>
    <message>
        <source> は番地として読めません (10進数、#か0xの後に16進数、またはプログラムのラベルで書きます)</source>
        <translation> is not an address (write a decimal number, a hexadecimal number after # or 0x, or a label of the program)</translation>
    </message>
    <message>
        <source>#%1番地の読み出しで停止しました (#%2)</source>
        <translation>Stopped at the read of address #%1 (#%2)</translation>
    </message>
    <message>
        <source>#%1番地の書き込みで停止しました (#%2 → #%3)</source>
        <translation>Stopped at the write to address #%1 (#%2 → #%3)</translation>
    </message>
</context>
<context>
    <name>AsmError</name>
    <message>
        <source>ラベルの先頭の文字が英大文字でありません</source>
        <translation>A label must begin with an upper-case letter</translation>
    </message>
    <message>
        <source>ラベル欄に無効な文字があります</source>
        <translation>The label field has an invalid character</translation>
    </message>
    <message>
        <source>命令欄に無効な文字があります</source>
        <translation>The operation field has an invalid character</translation>
    </message>
    <message>
        <source>命令の記述に誤りがあります</source>
        <translation>The operation is not written correctly</translation>
    </message>
    <message>
        <source>オペランド欄に無効な文字があります</source>
        <translation>The operand field has an invalid character</translation>
    </message>
    <message>
        <source>コメントおよびコメント行には&apos;;&apos;が必要です</source>
        <translation>A comment or a comment line needs &apos;;&apos;</translation>
    </message>
    <message>
        <source>この命令は拡張命令です</source>
        <translation>This instruction is an extended instruction</translation>
    </message>
    <message>
        <source>ラベル名が長すぎます</source>
        <translation>The label name is too long</translation>
    </message>
    <message>
        <source>プログラムが書かれていません</source>
        <translation>No program is written</translation>
    </message>
    <message>
        <source>SECT命令の属性の記述に誤りがあります</source>
        <translation>The attribute of the SECT instruction is not written correctly</translation>
    </message>
    <message>
        <source>&apos;が見つかりません</source>
        <translation>The closing &apos; is missing</translation>
    </message>
    <message>
        <source>DS命令の10進数の記述に誤りがあります</source>
        <translation>The decimal number of the DS instruction is not written correctly</translation>
    </message>
    <message>
        <source>EQU命令の10進数の記述に誤りがあります</source>
        <translation>The decimal number of the EQU instruction is not written correctly</translation>
    </message>
    <message>
        <source>EQU命令の定数の記述に誤りがあります</source>
        <translation>The constant of the EQU instruction is not written correctly</translation>
    </message>
    <message>
        <source>START命令は同一のプログラムに2度は使えません</source>
        <translation>The START instruction cannot be used twice in one program</translation>
    </message>
    <message>
        <source>END命令が見つかりません</source>
        <translation>The END instruction is missing</translation>
    </message>
    <message>
        <source>EQU命令の10進数の値が，-32768～65535の範囲外です</source>
        <translation>The decimal value of the EQU instruction is outside -32768 to 65535</translation>
    </message>
    <message>
        <source>DS命令の10進数の値が，0～65535の範囲外です</source>
        <translation>The decimal value of the DS instruction is outside 0 to 65535</translation>
    </message>
    <message>
        <source>オペランド欄の記述に誤りがあります</source>
        <translation>The operand field is not written correctly</translation>
    </message>
    <message>
        <source>EQU命令にはラベルが必要です</source>
        <translation>The EQU instruction needs a label</translation>
    </message>
    <message>
        <source>EQU命令の16進定数の記述に誤りがあります</source>
        <translation>The hexadecimal constant of the EQU instruction is not written correctly</translation>
    </message>
    <message>
        <source>汎用レジスタGRの記述に誤りがあります</source>
        <translation>The general register GR is not written correctly</translation>
    </message>
    <message>
        <source>指標レジスタXRの記述に誤りがあります</source>
        <translation>The index register XR is not written correctly</translation>
    </message>
    <message>
        <source>オペランド欄の10進数の記述に誤りがあります</source>
        <translation>A decimal number in the operand field is not written correctly</translation>
    </message>
    <message>
        <source>adrの記述に誤りがあります</source>
        <translation>The adr is not written correctly</translation>
    </message>
    <message>
        <source>指標レジスタXRにGR0は使用できません</source>
        <translation>GR0 cannot be used as the index register XR</translation>
    </message>
    <message>
        <source>オペランド欄のラベルの記述に誤りがあります</source>
        <translation>A label in the operand field is not written correctly</translation>
    </message>
    <message>
        <source>10進数の値が，0～255の範囲外です</source>
        <translation>The decimal value is outside 0 to 255</translation>
    </message>
    <message>
        <source>DC命令の10進定数の記述に誤りがあります</source>
        <translation>A decimal constant of the DC instruction is not written correctly</translation>
    </message>
    <message>
        <source>DC命令の16進定数の記述に誤りがあります</source>
        <translation>A hexadecimal constant of the DC instruction is not written correctly</translation>
    </message>
    <message>
        <source>10進数の値が，-32768～65535の範囲外です</source>
        <translation>The decimal value is outside -32768 to 65535</translation>
    </message>
    <message>
        <source>ラベルの示す値が，0～255の範囲外です</source>
        <translation>The value of the label is outside 0 to 255</translation>
    </message>
    <message>
        <source>ラベルが見つかりません</source>
        <translation>The label cannot be found</translation>
    </message>
    <message>
        <source>START命令のオペランド欄の記述に誤りがあります</source>
        <translation>The operand of the START instruction is not written correctly</translation>
    </message>
    <message>
        <source>START命令が見つかりません</source>
        <translation>The START instruction is missing</translation>
    </message>
    <message>
        <source>このラベルは定義されています</source>
        <translation>This label is already defined</translation>
    </message>
    <message>
        <source>この疑似命令にはラベルはつけられません</source>
        <translation>This pseudo-instruction cannot have a label</translation>
    </message>
    <message>
        <source>オペランド欄の記述がありません</source>
        <translation>The operand field is empty</translation>
    </message>
    <message>
        <source>このラベルはこのプログラム内で定義されていません</source>
        <translation>This label is not defined in this program</translation>
    </message>
    <message>
        <source>このラベルは他のGLOBL命令で宣言されています</source>
        <translation>This label is already declared by another GLOBL instruction</translation>
    </message>
    <message>
        <source>このラベルはGLOBL宣言されていません</source>
        <translation>This label is not declared with GLOBL</translation>
    </message>
    <message>
        <source>このラベルは他のプログラムの入口名です</source>
        <translation>This label is the entry name of another program</translation>
    </message>
</context>
<context>
    <name>BreakpointCondition</name>
    <message>
        <source>%1文字目: %2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>値がありません</source>
        <translation>A value is missing</translation>
    </message>
    <message>
        <source>&quot;]&quot;がありません</source>
        <translation>&quot;]&quot; is missing</translation>
    </message>
    <message>
        <source>16進定数は&quot;#&quot;と4桁の16進数で書きます</source>
        <translation>Write a hexadecimal constant as &quot;#&quot; and 4 hexadecimal digits</translation>
    </message>
    <message>
        <source>数値の記述に誤りがあります</source>
        <translation>The number is not written correctly</translation>
    </message>
    <message>
        <source>数値は-32768から65535までです</source>
        <translation>A number must be from -32768 to 65535</translation>
    </message>
    <message>
        <source>ラベル&quot;%1&quot;はプログラムにありません</source>
        <translation>The label &quot;%1&quot; is not in the program</translation>
    </message>
    <message>
        <source>&quot;%1&quot;は値になりません</source>
        <translation>&quot;%1&quot; is not a value</translation>
    </message>
    <message>
        <source>比較 (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, &amp;) がありません</source>
        <translation>A comparison (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, &amp;) is missing</translation>
    </message>
    <message>
        <source>条件の後に余分な記述があります</source>
        <translation>There is extra text after the condition</translation>
    </message>
    <message>
        <source>条件がありません</source>
        <translation>The condition is missing</translation>
    </message>
</context>
<context>
    <name>EditState</name>
    <message>
        <source>初期状態</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ編集</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ変更</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>ExerciseSuite</name>
    <message>
        <source>テストファイル %1 が見つかりません。<byte value="xd"/>テストケースはソースファイルと同じ名前で拡張子が .tests のファイルに書きます。</source>
        <translation>The test file %1 was not found.<byte value="xd"/>Test cases are written in a file with the same name as the source file and the extension .tests.</translation>
    </message>
    <message>
        <source>テストケースはソースファイルと同じ名前で拡張子が .tests のファイルに書きます。<byte value="xd"/>ソースファイルを保存してから実行して下さい。</source>
        <translation>Test cases are written in a file with the same name as the source file and the extension .tests.<byte value="xd"/>Please save the source file before running them.</translation>
    </message>
    <message>
        <source>テストファイル %1 の%2行%3桁目に誤りがあります。<byte value="xd"/>%4</source>
        <translation>The test file %1 has a fault in line %2, column %3.<byte value="xd"/>%4</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>コードビュア - %1</source>
        <translation>Code Viewer - %1</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>#%1番地にてエラーが発生しました。<byte value="xd"/>命令 &quot;%2&quot;は無効なオペレーションコードです</source>
        <translation>An error occurred at address #%1.<byte value="xd"/>The instruction &quot;%2&quot; is not a valid operation code.</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>初期状態</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>実行可能</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>高速実行</source>
        <translation>Fast Run</translation>
    </message>
    <message>
        <source>実  行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ﾄﾚｰｽ実行</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>ｶｰｿﾙ位置</source>
        <translation>To Cursor</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>実行終了</source>
        <translation>Ended</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>表示の言語は次に起動したときから切り替わります。</source>
        <translation>The interface language changes the next time Tsumiki starts.</translation>
    </message>
</context>
</TS>
