<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Video Editor</source>
        <translation>Éditeur vidéo</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Créez des films à partir de clips, de photos, de titres et de musique sur une timeline multipiste</translation>
    </message>
    <message>
        <location filename="../../tools/desktopfiles/main.cpp"/>
        <source>Klipzar project archive</source>
        <translation>Archive de projet Klipzar</translation>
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
        <translation>Classique</translation>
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
        <translation>Projet déjà ouvert</translation>
    </message>
    <message>
        <location filename="../../controller/quickmaincontroller_open.cpp"/>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>Le projet « %1 » est ouvert dans un autre éditeur Klipzar. Quittez-le là-bas, puis ouvrez-le ici.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <location filename="../../app/quicknativeinputdialog.cpp"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>Le dossier « %1 » n’est pas un projet du dossier des projets.</translation>
    </message>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Quittez d’abord le projet « %1 », puis ouvrez « %2 ».</translation>
    </message>
</context>
</TS>
