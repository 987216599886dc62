<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Video Editor</source>
        <translation>Editor de vídeo</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Crie filmes com clipes, fotos, títulos e música em uma linha do tempo de várias faixas</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Klipzar project archive</source>
        <translation>Arquivo de projeto do Klipzar</translation>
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
        <translation>Clássico</translation>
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
        <translation>Projeto já aberto</translation>
    </message>
    <message>
        <location filename="../../controller/quickmaincontroller_open.cpp"/>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>O projeto &quot;%1&quot; está aberto em outro editor do Klipzar. Saia dele lá e depois abra-o aqui.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <location filename="../../app/quicknativeinputdialog.cpp"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Hoje</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>A pasta &quot;%1&quot; não é um projeto da pasta de projetos.</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Saia primeiro do projeto &quot;%1&quot; e depois abra &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
