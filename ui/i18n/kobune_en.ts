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
        <source>%1行%2桁目の文字「%3」(%4) は Shift-JIS にない文字です。</source>
        <translation>The character &quot;%3&quot; (%4) in line %1, column %2 is not in Shift-JIS.</translation>
    </message>
    <message>
        <source>ファイル %1 に保存できません</source>
        <translation>Cannot save the file %1</translation>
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
    <message>
        <source>実行の記録を切っているので戻れません (実行 → 実行を記録する)</source>
        <translation>Cannot step back: the run journal is off (Run → Keep a Run Journal)</translation>
    </message>
    <message>
        <source>記録の始まりです。これより前には戻れません</source>
        <translation>This is where the journal starts: there is nothing earlier to go back to</translation>
    </message>
    <message>
        <source>実行中は戻れません</source>
        <translation>Cannot step back while the program runs</translation>
    </message>
    <message>
        <source>前のブレークポイントまで戻っています... %1 命令 (F5 で一時停止)</source>
        <translation>Going back to the previous breakpoint... %1 instructions (F5 pauses)</translation>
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
        <source>&quot;[&quot;の入れ子が深すぎます</source>
        <translation>&quot;[&quot; is nested too deeply</translation>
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
    <name>CasRegistration</name>
    <message>
        <source>ファイルマネージャーへの登録作業に失敗しました。 作者までお問い合わせ下さい。</source>
        <translation>Registering with the file manager failed. Please contact the author.</translation>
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
    <message>
        <source>テストファイル %1 は大きすぎます (%2 MiB まで)。</source>
        <translation>The test file %1 is too large (at most %2 MiB).</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>演習のフォルダ %1 を作成できません。</source>
        <translation>Cannot create the exercise folder %1.</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません。</source>
        <translation>Cannot create the file %1.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>出力ﾃｷｽﾄ(*.OUT)</source>
        <translation>Output Text (*.OUT)</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄﾌｧｲﾙ(*.TXT)</source>
        <translation>Text File (*.TXT)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>CASL ソースコード</source>
        <translation>CASL Source Files</translation>
    </message>
    <message>
        <source>テキストファイル</source>
        <translation>Text Files</translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>CASLソースコード</source>
        <translation>CASL Source Files</translation>
    </message>
    <message>
        <source>読み取り専用(&amp;R)</source>
        <translation>Open &amp;read-only</translation>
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
    <name>MainMenu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新しいソースコードを編集します。</source>
        <translation>Starts editing new source code.</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>ソースコードファイルを開きます</source>
        <translation>Opens a source code file.</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>編集中のファイルを閉じます</source>
        <translation>Closes the file being edited.</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>編集中のソースコードを保存します</source>
        <translation>Saves the source code being edited.</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>編集中のソースコードに名前をつけて保存します</source>
        <translation>Saves the source code being edited under a new name.</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>ソースコードを印刷します</source>
        <translation>Prints the source code.</translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;T)...</source>
        <translation>Prin&amp;ter Setup...</translation>
    </message>
    <message>
        <source>プリンタの設定をします</source>
        <translation>Sets up the printer.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>アプリケーションを終了します</source>
        <translation>Quits the application.</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&lt;コマンド&gt;を繰り返す(&amp;R)</source>
        <translation>&amp;Repeat &lt;Command&gt;</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>選択した文字列をクリップボードにコピーします</source>
        <translation>Copies the selected text to the clipboard.</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>ファイルの挿入(I)...</source>
        <translation>&amp;Insert File...</translation>
    </message>
    <message>
        <source>検索(&amp;F)...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>置換(&amp;E)...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ソースコードエディタ(&amp;E)</source>
        <translation>Code &amp;Editor</translation>
    </message>
    <message>
        <source>ソースコードビュアー(&amp;V)</source>
        <translation>Code &amp;Viewer</translation>
    </message>
    <message>
        <source>COMET計算機出力画面(&amp;C)</source>
        <translation>&amp;COMET Computer Output</translation>
    </message>
    <message>
        <source>レジスタ(&amp;R)</source>
        <translation>&amp;Registers</translation>
    </message>
    <message>
        <source>メモリービュアー(&amp;M)</source>
        <translation>&amp;Memory Viewer</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>スピードバー(&amp;S)</source>
        <translation>&amp;Speed Bar</translation>
    </message>
    <message>
        <source>大(&amp;1)</source>
        <translation>&amp;1 Large</translation>
    </message>
    <message>
        <source>中(&amp;2)</source>
        <translation>&amp;2 Medium</translation>
    </message>
    <message>
        <source>小(&amp;3)</source>
        <translation>&amp;3 Small</translation>
    </message>
    <message>
        <source>割り込み・マスクレジスタ(&amp;I)</source>
        <translation>&amp;Interrupts and Mask Register</translation>
    </message>
    <message>
        <source>構文の色分け(&amp;Y)</source>
        <translation>S&amp;yntax Coloring</translation>
    </message>
    <message>
        <source>ソースコードエディタの文字をラベル・命令・レジスタ・数値・注釈ごとに色分けします</source>
        <translation>Colors the text of the code editor by labels, instructions, registers, numbers and comments.</translation>
    </message>
    <message>
        <source>配色(&amp;T)</source>
        <translation>Color &amp;Theme</translation>
    </message>
    <message>
        <source>標準(&amp;S)</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>システムの標準の配色で表示します</source>
        <translation>Shows the system&apos;s standard colors.</translation>
    </message>
    <message>
        <source>ダーク(&amp;D)</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>暗い背景に明るい文字で表示します</source>
        <translation>Shows light text on a dark background.</translation>
    </message>
    <message>
        <source>デスクトップに合わせる(&amp;F)</source>
        <translation>&amp;Follow the Desktop</translation>
    </message>
    <message>
        <source>デスクトップの明暗の設定に合わせて表示します</source>
        <translation>Follows the desktop&apos;s light or dark setting.</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>次に起動したときから日本語で表示します</source>
        <translation>Shows the program in Japanese from the next start.</translation>
    </message>
    <message>
        <source>次に起動したときから英語で表示します</source>
        <translation>Shows the program in English from the next start.</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>アセンブル(&amp;A)</source>
        <translation>&amp;Assemble</translation>
    </message>
    <message>
        <source>高速実行(&amp;F)</source>
        <translation>&amp;Fast Run</translation>
    </message>
    <message>
        <source>トレース実行(&amp;T)</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>カーソル位置まで実行(&amp;C)</source>
        <translation>Run to &amp;Cursor</translation>
    </message>
    <message>
        <source>プログラムの一時停止(&amp;G)</source>
        <translation>Pause Pro&amp;gram</translation>
    </message>
    <message>
        <source>プログラムの終了(&amp;E)</source>
        <translation>&amp;End Program</translation>
    </message>
    <message>
        <source>リセット(R)</source>
        <translation>Re&amp;set</translation>
    </message>
    <message>
        <source>テストケースを実行(&amp;X)</source>
        <translation>R&amp;un Test Cases</translation>
    </message>
    <message>
        <source>ソースファイルのテストケースを別の計算機で実行します</source>
        <translation>Runs the source file&apos;s test cases on a separate computer.</translation>
    </message>
    <message>
        <source>実行速度(&amp;P)...</source>
        <translation>Run S&amp;peed...</translation>
    </message>
    <message>
        <source>実行の速さを 1 秒あたりの命令数で決めます</source>
        <translation>Sets the speed of Run in instructions per second.</translation>
    </message>
    <message>
        <source>1ステップ戻る(&amp;B)</source>
        <translation>Step &amp;Back</translation>
    </message>
    <message>
        <source>直前に実行した命令を取り消し、その前の状態に戻します</source>
        <translation>Undoes the instruction just run and goes back to the state before it.</translation>
    </message>
    <message>
        <source>前のブレークポイントまで戻る(&amp;K)</source>
        <translation>Back to Previous Brea&amp;kpoint</translation>
    </message>
    <message>
        <source>ブレークポイントのある行に戻るまで、命令を1つずつ取り消します</source>
        <translation>Undoes instructions one at a time until a line with a breakpoint is reached.</translation>
    </message>
    <message>
        <source>実行を記録する(&amp;J)</source>
        <translation>Keep a Run &amp;Journal</translation>
    </message>
    <message>
        <source>戻る実行のために、実行した命令を記録します（切ると高速実行が速くなります）</source>
        <translation>Records the instructions run, so that you can step back (Fast Run is faster without it).</translation>
    </message>
    <message>
        <source>ウォッチポイントの設定(&amp;W)...</source>
        <translation>&amp;Watchpoints...</translation>
    </message>
    <message>
        <source>メモリの語に書き込んだ（または読み出した）命令の直後で止めます</source>
        <translation>Stops right after an instruction that writes (or reads) a word of memory.</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>キーワードで検索(&amp;S)...</source>
        <translation>&amp;Search by Keyword...</translation>
    </message>
    <message>
        <source>ヘルプの使い方(&amp;H)</source>
        <translation>&amp;How to Use Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;R)...</source>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>アセンブル(&amp;R)</source>
        <translation>&amp;Assemble</translation>
    </message>
    <message>
        <source>ブレークポイントの設定</source>
        <translation>Toggle Breakpoint</translation>
    </message>
    <message>
        <source>条件付きブレークポイント...</source>
        <translation>Conditional Breakpoint...</translation>
    </message>
    <message>
        <source>メモリの保存(&amp;M)...</source>
        <translation>Save &amp;Memory...</translation>
    </message>
    <message>
        <source>メモリの範囲を16進ダンプか語のバイナリでファイルに保存します</source>
        <translation>Saves a range of memory to a file as a hex dump or as raw words</translation>
    </message>
    <message>
        <source>メモリの読み込み(&amp;L)...</source>
        <translation>&amp;Load Memory...</translation>
    </message>
    <message>
        <source>語のバイナリのファイルをメモリに読み込みます</source>
        <translation>Loads a file of raw words into memory</translation>
    </message>
</context>
<context>
    <name>MemWriteNotation</name>
    <message>
        <source>値の範囲が不正です。ＦＲの値は &quot;0&quot;～&quot;7&quot; です。</source>
        <translation>The value is out of range. FR takes the values &quot;0&quot; to &quot;7&quot;.</translation>
    </message>
    <message>
        <source>２進数表記では &quot;0&quot;,&quot;1&quot; 以外の文字は使えません</source>
        <translation>Only &quot;0&quot; and &quot;1&quot; can be used in binary notation.</translation>
    </message>
    <message>
        <source>１０進数表記では &quot;0&quot;～&quot;9&quot; 以外の文字は使えません</source>
        <translation>Only &quot;0&quot; to &quot;9&quot; can be used in decimal notation.</translation>
    </message>
    <message>
        <source>１６進数表記では &quot;0&quot;～&quot;9&quot;,&quot;A&quot;～&quot;F&quot;,&quot;a&quot;～&quot;f&quot; 以外の文字は使えません</source>
        <translation>Only &quot;0&quot; to &quot;9&quot;, &quot;A&quot; to &quot;F&quot; and &quot;a&quot; to &quot;f&quot; can be used in hexadecimal notation.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer.</translation>
    </message>
</context>
<context>
    <name>ProgramGroup</name>
    <message>
        <source>プログラムマネージャーへのグループ作成に失敗しました。 作者までお問い合わせ下さい。</source>
        <translation>Creating the group in the program manager failed. Please contact the author.</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>前回の終了時に保存されていなかったテキストがあります。<byte value="xd"/>ファイル: %1<byte value="xd"/>日時: %2<byte value="xd"/><byte value="xd"/>復元しますか？「いいえ」を選ぶとこのテキストは破棄されます。</source>
        <translation>A text that was not saved when the program last ended was found.<byte value="xd"/>File: %1<byte value="xd"/>Time: %2<byte value="xd"/><byte value="xd"/>Restore it? Choosing No discards this text.</translation>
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
    <name>SetupLaunch</name>
    <message>
        <source>Tsumiki が起動できません！</source>
        <translation>Tsumiki cannot be started!</translation>
    </message>
</context>
<context>
    <name>SourceAssist</name>
    <message>
        <source>ラベル %1</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <source>番地 %1</source>
        <translation>Address %1</translation>
    </message>
    <message>
        <source>%1 行目で定義</source>
        <translation>Defined on line %1</translation>
    </message>
    <message>
        <source>番地はアセンブルできたときに示します</source>
        <translation>The address is shown once the program assembles</translation>
    </message>
</context>
<context>
    <name>TCodeViewModel</name>
    <message>
        <source>行番号</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>ｱﾄﾞﾚｽ</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>       実行コード       </source>
        <translation>Object Code</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Label</translation>
    </message>
    <message>
        <source> 命 令 </source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>  オぺランド  </source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>0000 × %1語</source>
        <translation>0000 × %1 words</translation>
    </message>
</context>
<context>
    <name>TCourseActions</name>
    <message>
        <source>この例は拡張 COMET 計算機で動くので、オプションを拡張モードにしました</source>
        <translation>This example runs on the extended COMET computer: the options are now in extended mode</translation>
    </message>
    <message>
        <source>練習 %1 を開きました。実行メニューの「テストケースを実行」で確かめられます</source>
        <translation>Exercise %1 is open. Check it with Run Test Cases in the Run menu</translation>
    </message>
    <message>
        <source>（オプションを拡張モードにしました）</source>
        <translation> (the options are now in extended mode)</translation>
    </message>
    <message>
        <source>（オプションを標準モードにしました）</source>
        <translation> (the options are now in standard mode)</translation>
    </message>
    <message>
        <source>練習問題の合格の記録をすべて消しますか？</source>
        <translation>Clear the record of every exercise passed?</translation>
    </message>
</context>
<context>
    <name>TCourseBrowser</name>
    <message>
        <source>✓ 合格</source>
        <translation>✓ passed</translation>
    </message>
</context>
<context>
    <name>TForm_CodeEdit</name>
    <message>
        <source>%1を繰り返す(&amp;R)</source>
        <translation>&amp;Repeat %1</translation>
    </message>
    <message>
        <source>書込み禁止</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>コードエディタ - </source>
        <translation>Code Editor - </translation>
    </message>
    <message>
        <source>このファイルは書込み禁止です。<byte value="xd"/>別のファイル名を指定してください。</source>
        <translation>This file is write-protected.<byte value="xd"/>Please choose another file name.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は変更されています。保存しますか？</source>
        <translation>&apos;%1&apos; has been changed. Do you want to save it?</translation>
    </message>
</context>
<context>
    <name>TForm_CodeView</name>
    <message>
        <source>コードビュアー</source>
        <translation>Code Viewer</translation>
    </message>
</context>
<context>
    <name>TForm_IOPort</name>
    <message>
        <source>COMET 計算機の I/O Port です。</source>
        <translation>The I/O port of the COMET computer.</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>I/O アドレス：</source>
        <translation>I/O address:</translation>
    </message>
    <message>
        <source>番地</source>
        <translation>(decimal)</translation>
    </message>
</context>
<context>
    <name>TForm_Int</name>
    <message>
        <source>割込み</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>COMET 計算機 割り込み</source>
        <translation>COMET Computer Interrupts</translation>
    </message>
    <message>
        <source>COMET 計算機の割り込みです。</source>
        <translation>The interrupts of the COMET computer.</translation>
    </message>
    <message>
        <source>COMET 計算機の MASK Register です。</source>
        <translation>The MASK register of the COMET computer.</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>表示の言語は次に起動したときから切り替わります。</source>
        <translation>The interface language changes the next time Tsumiki starts.</translation>
    </message>
    <message>
        <source>高速実行中はメモリビュアーは起動できません</source>
        <translation>The memory viewer cannot be opened during a fast run.</translation>
    </message>
</context>
<context>
    <name>TForm_MemReWrite</name>
    <message>
        <source>ＧＲ０</source>
        <translation>GR0</translation>
    </message>
    <message>
        <source>ＧＲ１</source>
        <translation>GR1</translation>
    </message>
    <message>
        <source>ＧＲ２</source>
        <translation>GR2</translation>
    </message>
    <message>
        <source>ＧＲ３</source>
        <translation>GR3</translation>
    </message>
    <message>
        <source>ＧＲ４</source>
        <translation>GR4</translation>
    </message>
    <message>
        <source> ＰＣ</source>
        <translation>PC</translation>
    </message>
    <message>
        <source> ＦＲ</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>レジスタ・メモリの書き換え</source>
        <translation>Rewrite Register or Memory</translation>
    </message>
    <message>
        <source>書き換えるレジスタ(&amp;R)</source>
        <translation>Re&amp;gister to rewrite</translation>
    </message>
    <message>
        <source>書き換えるアドレス(&amp;A)</source>
        <translation>&amp;Address to rewrite</translation>
    </message>
    <message>
        <source>現在の値</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>新しい値(&amp;N)</source>
        <translation>&amp;New value</translation>
    </message>
    <message>
        <source>書き換え</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>16進表記(&amp;H)</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>10進表記(&amp;D)</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source> 2進表記(&amp;B)</source>
        <translation>&amp;Binary</translation>
    </message>
    <message>
        <source>レジスタ(&amp;R)</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>メモリ(&amp;M)</source>
        <translation>&amp;Memory</translation>
    </message>
</context>
<context>
    <name>TForm_MemView</name>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>ＧＲ０</source>
        <translation>GR0</translation>
    </message>
    <message>
        <source>ＧＲ１</source>
        <translation>GR1</translation>
    </message>
    <message>
        <source>ＧＲ２</source>
        <translation>GR2</translation>
    </message>
    <message>
        <source>ＧＲ３</source>
        <translation>GR3</translation>
    </message>
    <message>
        <source>ＧＲ４</source>
        <translation>GR4</translation>
    </message>
    <message>
        <source> ＰＣ </source>
        <translation>PC</translation>
    </message>
    <message>
        <source>メモリビュア</source>
        <translation>Memory Viewer</translation>
    </message>
    <message>
        <source>レジスタの表示色を設定できます</source>
        <translation>Sets the colors the registers are shown in.</translation>
    </message>
    <message>
        <source>トレース</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>指定したレジスタが指すアドレスを常に表示します</source>
        <translation>Always shows the address the chosen register points to.</translation>
    </message>
    <message>
        <source>指定したレジスタ・ラベルが指すアドレスを常に表示します</source>
        <translation>Always shows the address the chosen register or label points to.</translation>
    </message>
</context>
<context>
    <name>TForm_MemViewColor</name>
    <message>
        <source>GR0 が指すアドレスの表示色</source>
        <translation>Color of the address GR0 points to</translation>
    </message>
    <message>
        <source>GR1 が指すアドレスの表示色</source>
        <translation>Color of the address GR1 points to</translation>
    </message>
    <message>
        <source>GR2 が指すアドレスの表示色</source>
        <translation>Color of the address GR2 points to</translation>
    </message>
    <message>
        <source>GR3 が指すアドレスの表示色</source>
        <translation>Color of the address GR3 points to</translation>
    </message>
    <message>
        <source>GR4 が指すアドレスの表示色</source>
        <translation>Color of the address GR4 points to</translation>
    </message>
    <message>
        <source>PC が指すアドレスの表示色</source>
        <translation>Color of the address PC points to</translation>
    </message>
    <message>
        <source>指定したラベルの表示色</source>
        <translation>Color of the chosen label</translation>
    </message>
    <message>
        <source>表示色設定</source>
        <translation>Display Colors</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm_Option</name>
    <message>
        <source>COMET 計算機拡張機能を使用する(&amp;X)</source>
        <translation>Use the COMET computer&apos;s e&amp;xtended features</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>プログラムの先頭アドレス(&amp;A)</source>
        <translation>Program start &amp;address</translation>
    </message>
    <message>
        <source>番地(16進)</source>
        <translation>(hexadecimal)</translation>
    </message>
</context>
<context>
    <name>TForm_RunSpeed</name>
    <message>
        <source>速度を制限する(&amp;L)</source>
        <translation>&amp;Limit the speed</translation>
    </message>
    <message>
        <source>実行速度</source>
        <translation>Run Speed</translation>
    </message>
    <message>
        <source> 命令/秒</source>
        <translation> instructions/s</translation>
    </message>
    <message>
        <source>実行 (F8) の速度です。高速実行 (F9) は常に最高速度で実行します。</source>
        <translation>This is the speed of Run (F8). Fast Run (F9) always runs at full speed.</translation>
    </message>
</context>
<context>
    <name>TForm_Setup</name>
    <message>
        <source>プログラムマネージャーにグループを作成する(&amp;P)</source>
        <translation>Create a group in the &amp;program manager</translation>
    </message>
    <message>
        <source>ファイルマネージャーに拡張子 &quot;.CAS&quot; を登録する(&amp;F)</source>
        <translation>Register the extension &quot;.CAS&quot; with the &amp;file manager</translation>
    </message>
    <message>
        <source>Tsumiki for Windows のセットアップをおこないます。</source>
        <translation>This sets up Tsumiki for Windows.</translation>
    </message>
    <message>
        <source>Tsumiki のパス名が UTF-8 として正しくないため、登録できません。 名前が UTF-8 のフォルダーに移して、もう一度セットアップして下さい。</source>
        <translation>Tsumiki cannot be registered: its path is not valid UTF-8. Move it into a folder whose name is valid UTF-8 and run the setup again.</translation>
    </message>
</context>
<context>
    <name>TForm_TestResults</name>
    <message>
        <source>テスト結果</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>ステップ数の上限</source>
        <translation>Step limit</translation>
    </message>
    <message>
        <source>無効な命令</source>
        <translation>Invalid instruction</translation>
    </message>
    <message>
        <source>出力あふれ</source>
        <translation>Output overflow</translation>
    </message>
    <message>
        <source>アセンブルエラー</source>
        <translation>Assembly error</translation>
    </message>
    <message>
        <source>EXIT で終了</source>
        <translation>Ended by EXIT</translation>
    </message>
    <message>
        <source>(行なし)</source>
        <translation>(no line)</translation>
    </message>
    <message>
        <source>%1行目</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>出力 %1行目</source>
        <translation>Output line %1</translation>
    </message>
    <message>
        <source>#%1番地</source>
        <translation>Address #%1</translation>
    </message>
    <message>
        <source>(ラベルなし)</source>
        <translation>(no label)</translation>
    </message>
    <message>
        <source>ケース</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>相違箇所</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>実際の値</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>不合格のケースをダブルクリックすると、その入力で最初の命令から実行できます</source>
        <translation>Double-click a failed case to run it with its input from the first instruction.</translation>
    </message>
    <message>
        <source>ケース %1 の入力で実行できます。トレース (F7) や実行 (F8) で進めて下さい</source>
        <translation>Ready to run with the input of case %1: go on with Trace (F7) or Run (F8)</translation>
    </message>
    <message>
        <source>ケース %1: %2</source>
        <translation>Case %1: %2</translation>
    </message>
    <message>
        <source>ケース %1: %2 (%3 - 期待値 %4、実際の値 %5)</source>
        <translation>Case %1: %2 (%3 - expected %4, actual %5)</translation>
    </message>
    <message>
        <source>%1 件中 %2 件合格</source>
        <translation>%2 of %1 passed</translation>
    </message>
</context>
<context>
    <name>TForm_VMIn</name>
    <message>
        <source>Comet計算機の入力</source>
        <translation>COMET Computer Input</translation>
    </message>
    <message>
        <source>文字列を入力して下さい</source>
        <translation>Please type a line of text:</translation>
    </message>
</context>
<context>
    <name>TForm_VMOut</name>
    <message>
        <source>Comet計算機の出力</source>
        <translation>COMET Computer Output</translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to Clipboard</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>← 戻る</source>
        <translation>← Back</translation>
    </message>
    <message>
        <source>進む →</source>
        <translation>Forward →</translation>
    </message>
    <message>
        <source>キーワード</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>探す語（空白で区切って複数）</source>
        <translation>Words to find (separate them with spaces)</translation>
    </message>
    <message>
        <source>キーワードの入力(&amp;K)</source>
        <translation>Type a &amp;keyword:</translation>
    </message>
    <message>
        <source>本文の検索(&amp;F)</source>
        <translation>&amp;Find in the pages:</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>前に見たページへ (Alt+←)</source>
        <translation>To the page seen before (Alt+←)</translation>
    </message>
    <message>
        <source>戻る前のページへ (Alt+→)</source>
        <translation>To the page left by going back (Alt+→)</translation>
    </message>
    <message>
        <source>Tsumiki ヘルプ - </source>
        <translation>Tsumiki Help - </translation>
    </message>
</context>
<context>
    <name>TMemoryFile</name>
    <message>
        <source>アドレスは10進数、または # か 0x を付けた16進数で書いてください</source>
        <translation>Write an address in decimal, or in hexadecimal with # or 0x</translation>
    </message>
    <message>
        <source>アドレスは 0 から 65535 (#FFFF) までです</source>
        <translation>An address runs from 0 to 65535 (#FFFF)</translation>
    </message>
    <message>
        <source>範囲は 先頭:末尾 の形で書いてください</source>
        <translation>Write the range as first:last</translation>
    </message>
    <message>
        <source>先頭のアドレスが末尾のアドレスより後ろにあります</source>
        <translation>The first address comes after the last</translation>
    </message>
    <message>
        <source>メモリの保存</source>
        <translation>Save Memory</translation>
    </message>
    <message>
        <source>保存する範囲（先頭:末尾）:</source>
        <translation>Range to save (first:last):</translation>
    </message>
    <message>
        <source>16進ダンプ (*.txt)|*.txt|語のバイナリ (*.bin)|*.bin</source>
        <translation>Hex dump (*.txt)|*.txt|Raw words (*.bin)|*.bin</translation>
    </message>
    <message>
        <source>メモリの読み込み</source>
        <translation>Load Memory</translation>
    </message>
    <message>
        <source>読み込む先頭のアドレス:</source>
        <translation>Address to load at:</translation>
    </message>
    <message>
        <source>語のバイナリ (*.bin)|*.bin|すべてのファイル (*.*)|*.*</source>
        <translation>Raw words (*.bin)|*.bin|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>%1 は空です</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 の長さが奇数バイトです（1語は上位バイトからの2バイトです）</source>
        <translation>%1 has an odd number of bytes (a word is two bytes, the high byte first)</translation>
    </message>
    <message>
        <source>%1 の語は、その番地から #FFFF までの %2 語に入りきりません</source>
        <translation>The words of %1 do not fit in the %2 words from the address to #FFFF</translation>
    </message>
</context>
<context>
    <name>TSearchDialog</name>
    <message>
        <source>単語単位で探す(&amp;W)</source>
        <translation>Match &amp;whole word only</translation>
    </message>
    <message>
        <source>大文字と小文字を区別する(&amp;C)</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>下へ(&amp;D)</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>次を検索(&amp;F)</source>
        <translation>&amp;Find Next</translation>
    </message>
    <message>
        <source>置換</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>検索する文字列(&amp;N):</source>
        <translation>Fi&amp;nd what:</translation>
    </message>
    <message>
        <source>置換後の文字列(&amp;P):</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>置換して次に(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>すべて置換(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSpeedBar</name>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新しいソースコードを編集します。</source>
        <translation>Starts editing new source code.</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ソースコードファイルを開きます</source>
        <translation>Opens a source code file.</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>編集中のソースコードを保存します</source>
        <translation>Saves the source code being edited.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ソースコードを印刷します</source>
        <translation>Prints the source code.</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>直前の編集操作を取り消します</source>
        <translation>Undoes the last edit.</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>選択部分を切り取ってクリップボードに入れます</source>
        <translation>Cuts the selection and puts it on the clipboard.</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>選択部分をコピーしてクリップボードに入れます</source>
        <translation>Copies the selection to the clipboard.</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>クリップボードの内容をカーソル位置にコピーします</source>
        <translation>Inserts the clipboard&apos;s contents at the cursor.</translation>
    </message>
    <message>
        <source>アセンブル</source>
        <translation>Assemble</translation>
    </message>
    <message>
        <source>現在編集中のファイルをアセンブルします。</source>
        <translation>Assembles the file being edited.</translation>
    </message>
    <message>
        <source>プログラムの終了</source>
        <translation>End Program</translation>
    </message>
    <message>
        <source>プログラムの実行を終了します</source>
        <translation>Ends the run of the program.</translation>
    </message>
    <message>
        <source>プログラムの停止</source>
        <translation>Pause Program</translation>
    </message>
    <message>
        <source>プログラムの実行を一時中断します</source>
        <translation>Pauses the run of the program.</translation>
    </message>
    <message>
        <source>トレース実行</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>プログラムを一度に１行ずつ実行します</source>
        <translation>Runs the program one line at a time.</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>各行ごとに一時停止せずに現在のプログラムを実行します</source>
        <translation>Runs the program without pausing at each line.</translation>
    </message>
    <message>
        <source>高速実行</source>
        <translation>Fast Run</translation>
    </message>
    <message>
        <source>プログラムを画面再描画を行わずに高速に実行します</source>
        <translation>Runs the program at full speed without redrawing the windows.</translation>
    </message>
    <message>
        <source>ソースコードエディタ</source>
        <translation>Code Editor</translation>
    </message>
    <message>
        <source>プログラム編集画面を表示ます</source>
        <translation>Shows the code editor.</translation>
    </message>
    <message>
        <source>ソースコードビュア</source>
        <translation>Code Viewer</translation>
    </message>
    <message>
        <source>プログラムの実行過程を表示します</source>
        <translation>Shows the program as it runs.</translation>
    </message>
    <message>
        <source>標準出力</source>
        <translation>Standard Output</translation>
    </message>
    <message>
        <source>COMET計算機の標準出力画面を表示します</source>
        <translation>Shows the COMET computer&apos;s output window.</translation>
    </message>
    <message>
        <source>レジスタ</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>COMET計算機のレジスタを表示します</source>
        <translation>Shows the COMET computer&apos;s registers.</translation>
    </message>
    <message>
        <source>メモリビュア</source>
        <translation>Memory Viewer</translation>
    </message>
    <message>
        <source>COMET計算機のすべてのメモリを参照できます</source>
        <translation>Shows all of the COMET computer&apos;s memory.</translation>
    </message>
    <message>
        <source>オプション設定ダイヤログを表示します。</source>
        <translation>Shows the options dialog.</translation>
    </message>
    <message>
        <source>割り込み</source>
        <translation>Interrupts</translation>
    </message>
    <message>
        <source>COMET計算機の拡張仕様の割り込みです</source>
        <translation>The extended COMET computer&apos;s interrupts.</translation>
    </message>
    <message>
        <source>アプリケーションのヘルプを表示します</source>
        <translation>Shows the application&apos;s help.</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>アプリケーションを終了します</source>
        <translation>Quits the application.</translation>
    </message>
</context>
</TS>
