<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <location filename="../../media/giphygifslistmodel.cpp"/>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Erreur de téléchargement : l’image est trop grande (%1 × %2 pixels)</translation>
    </message>
    <message>
        <location filename="../../media/giphygifslistmodel.cpp"/>
        <source>Download error: the server is too slow</source>
        <translation>Erreur de téléchargement : le serveur est trop lent</translation>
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
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" is too large to open: %2 x %3 pixels</source>
        <translation>« %1 » est trop grand pour être ouvert : %2 × %3 pixels</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" is not a picture that can be read</source>
        <translation>« %1 » n’est pas une image lisible</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" cannot be played</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
</context>
</TS>
