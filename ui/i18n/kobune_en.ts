<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>TForm_Main</name>
    <message>
        <source>表示の言語は次に起動したときから切り替わります。</source>
        <translation>The interface language changes the next time Tsumiki starts.</translation>
    </message>
</context>
</TS>
