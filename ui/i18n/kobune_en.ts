<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>CasRegistration</name>
    <message>
        <source>ファイルマネージャーへの登録作業に失敗しました。 作者までお問い合わせ下さい。</source>
        <translation>Registering with the file manager failed. Please contact the author.</translation>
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
    <name>SetupLaunch</name>
    <message>
        <source>Tsumiki が起動できません！</source>
        <translation>Tsumiki cannot be started!</translation>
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
        <translation type="unfinished"></translation>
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
        <source>不合格のケースをダブルクリックすると、その入力で実行します</source>
        <translation>Double-click a failed case to run it with its input.</translation>
    </message>
    <message>
        <source>%1 件中 %2 件合格</source>
        <translation>%2 of %1 passed</translation>
    </message>
</context>
</TS>
