<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <location filename="../../media/giphygifslistmodel.cpp"/>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>خطأ في التنزيل: الصورة كبيرة جدًا (%1 × %2 بكسل)</translation>
    </message>
    <message>
        <location filename="../../media/giphygifslistmodel.cpp"/>
        <source>Download error: the server is too slow</source>
        <translation>خطأ في التنزيل: الخادم بطيء جدًا</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Qt reads this when the translation changes while the application runs: RTL keeps the layout right to left</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../app/multilanguage.cpp"/>
        <source>Classic</source>
        <translation>كلاسيك</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <location filename="../../app/quicknativeinputdialog.cpp"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <location filename="../../app/quicknativemessagedialog.cpp"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" is too large to open: %2 x %3 pixels</source>
        <translation>"%1" كبير جدًا ولا يمكن فتحه: %2 × %3 بكسل</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" is not a picture that can be read</source>
        <translation>"%1" ليس صورة يمكن قراءتها</translation>
    </message>
    <message>
        <location filename="../../app/services/util.cpp"/>
        <source>"%1" cannot be played</source>
        <translation>تعذّر تشغيل "%1"</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../../quickui/app.qml"/>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
</context>
</TS>
