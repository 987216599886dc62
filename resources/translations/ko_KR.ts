<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Video Editor</source>
        <translation>동영상 편집기</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>멀티 트랙 타임라인에서 클립, 사진, 제목, 음악으로 동영상 만들기</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Klipzar project archive</source>
        <translation>Klipzar 프로젝트 아카이브</translation>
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
    <name>QuickMainController</name>
    <message>
        <location filename="../../controller/quickmaincontroller_open.cpp"/>
        <source>Project Already Open</source>
        <translation>프로젝트가 이미 열려 있음</translation>
    </message>
    <message>
        <location filename="../../controller/quickmaincontroller_open.cpp"/>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>프로젝트 &quot;%1&quot;이(가) 다른 Klipzar 편집기에서 열려 있습니다. 그곳에서 닫은 다음 여기에서 여세요.</translation>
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
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>폴더 &quot;%1&quot;은(는) 프로젝트 폴더에 있는 프로젝트가 아닙니다.</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>먼저 프로젝트 &quot;%1&quot;을(를) 닫은 다음 &quot;%2&quot;을(를) 여세요.</translation>
    </message>
</context>
</TS>
