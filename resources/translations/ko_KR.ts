<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <location filename="../../media/giphygifslistmodel.cpp"/>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>다운로드 오류: 사진이 너무 큽니다(%1 × %2 픽셀)</translation>
    </message>
    <message>
        <location filename="../../media/giphygifslistmodel.cpp"/>
        <source>Download error: the server is too slow</source>
        <translation>다운로드 오류: 서버가 너무 느립니다</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Qt reads this when the translation changes while the application runs: RTL keeps the layout right to left</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../app/multilanguage.cpp"/>
        <source>Classic</source>
        <translation>권위 있는</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <location filename="../../app/quicknativeinputdialog.cpp"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <location filename="../../app/quicknativemessagedialog.cpp"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" is too large to open: %2 x %3 pixels</source>
        <translation>"%1"은(는) 너무 커서 열 수 없습니다: %2 × %3 픽셀</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" is not a picture that can be read</source>
        <translation>"%1"은(는) 읽을 수 있는 사진이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" cannot be played</source>
        <translation>"%1"을(를) 재생할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>동영상</translation>
    </message>
</context>
</TS>
