<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Video Editor</source>
        <translation>Editor video</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Crea filmati con clip, foto, titoli e musica su una timeline multitraccia</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Klipzar project archive</source>
        <translation>Archivio di progetto Klipzar</translation>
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
        <translation>Classico</translation>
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
        <translation>Progetto già aperto</translation>
    </message>
    <message>
        <location filename="../../controller/quickmaincontroller_open.cpp"/>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>Il progetto &quot;%1&quot; è aperto in un altro editor di Klipzar. Chiudilo lì, poi aprilo qui.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <location filename="../../app/quicknativeinputdialog.cpp"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <location filename="../../app/quicknativemessagedialog.cpp"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>Filmati</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>La cartella &quot;%1&quot; non è un progetto della cartella dei progetti.</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Esci prima dal progetto &quot;%1&quot;, poi apri &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
