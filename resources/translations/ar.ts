<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>الأرشيفات</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>البحث في الأرشيفات</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>لا توجد أرشيفات</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>كيف تُصدّر مشاريع الأفلام وتستوردها؟</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>إضافة أرشيفات</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>فتح الأرشيف</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>فك أرشفة المشروع</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>فتح في…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>حفظ نسخة…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>مفتاح الكروما</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>تشغيل/إيقاف</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>التنعيم</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>لون المفتاح</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>إضافة/تحرير انتقال</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>طبقة الصوت</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>تغيير السرعة</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>حركة بطيئة/سريعة</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>تغيير الصورة</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>تحرير الرسم</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>الاقتصاص والتمويه</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>مفتاح الكروما</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>تغيير حجم/لون النص</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>اختيار خط النص</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>الحدود</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>زوايا مستديرة</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>تغيير خلفية النص</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>محاذاة النص: يسار</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>الظل</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>تدوير مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>تدوير عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>التقاط صورة من الفيديو</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>المنظور (تحديد الموضع بأربع نقاط)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>الهندسة</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>الحفاظ على نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>تطبيق على كل المقاطع</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارتداد</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>إضافة انتقال</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>محاذاة النص: توسيط</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>محاذاة النص: يمين</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>المستخدمة مؤخرًا</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>ألوان أخرى…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>التعريض</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>تدرج اللون</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[بلا]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[أحادي]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[بارد]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[دافئ]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[أصفر]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>تم حفظ نظام الألوان</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>تعذّر حفظ نظام الألوان</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>إزالة النظام</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>هل تريد حقًا إزالة النظام</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>تعذّرت إزالة النظام</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>الأنظمة</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>حفظ كنظام…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>تطبيق على كل المقاطع</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارتداد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>حفظ كنظام</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>التمويه </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>محرر الفيديو</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>اصنع أفلامًا من المقاطع والصور والعناوين والموسيقى على خط زمني متعدد المسارات</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>أرشيف مشروع Klipzar</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>جارٍ الاقتصاص…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>جارٍ التحرير…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>جارٍ الرسم…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>جارٍ الفتح…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>لا يوجد مقطع قيد التحرير</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>قلم حر</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>نسيج</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>بخاخ</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>مسح الرسم</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>عرض الخط</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>خط مستقيم</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>خط متقطع</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>خط منقط</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>مستطيل (حد)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>مستطيل (ممتلئ)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>مستطيل مستدير الزوايا (حد)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>مستطيل مستدير الزوايا (ممتلئ)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>دائرة (حد)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>دائرة (ممتلئة)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>قطع ناقص (حد)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>قطع ناقص (ممتلئ)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>مثلث (حد)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>مثلث (ممتلئ)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>معين (حد)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>معين (ممتلئ)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>نجمة خماسية (حد)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>نجمة خماسية (ممتلئة)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>مخمس (حد)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>مخمس (ممتلئ)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>قلب (حد)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>قلب (ممتلئ)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>حفظ في الألبوم</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>إدراج نص</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>صلابة الخط</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>تدرج خطي</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>تدرج شعاعي</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>التبديل بين القلم والممحاة</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>محاذاة النص</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>إدراج صورة</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>رسم ذاتي</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>تعليق صوتي</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>الصوت من %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>اختيار نوع الوسائط</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>حرّك المخطط الزمني إلى موضع التقسيم</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>تكرار الانتقالات وتقصيرها</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>عدم تقصير الانتقالات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>وضع الاستبدال مفعّل</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>وضع الإدراج مفعّل</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>تبديل وضع الإدراج/الاستبدال
الحالي: وضع الاستبدال</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>تبديل وضع الإدراج/الاستبدال
الحالي: وضع الإدراج</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>ماذا تريد أن تفعل بالانتقالات الموجودة؟</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>رسم ذاتي</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>تحرير الرسم</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>تغيير الصورة</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>اختيار لون</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>بلا لون</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>تعذّر حفظ الفيلم</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>تعذّرت كتابة تغييرات هذه الجلسة على القرص. حرّر بعض المساحة واخرج مرة أخرى لحفظها، أو اخرج دون حفظها.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>البقاء في المحرر</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>الخروج دون حفظ</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>النقل عبر USB</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>النقل عبر Wi-Fi</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>استيراد ملفات…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>لم يُضف أي ملف</numerusform>
            <numerusform>أُضيف ملف واحد</numerusform>
            <numerusform>أُضيف ملفان</numerusform>
            <numerusform>أُضيفت %n ملفات</numerusform>
            <numerusform>أُضيف %n ملفًا</numerusform>
            <numerusform>أُضيف %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>تعذّرت قراءة %1 كخط ولم تتم إضافته.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>استيراد خطوط</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>لم يُضف أي خط</numerusform>
            <numerusform>أُضيف خط واحد</numerusform>
            <numerusform>أُضيف خطان</numerusform>
            <numerusform>أُضيفت %n خطوط</numerusform>
            <numerusform>أُضيف %n خطًا</numerusform>
            <numerusform>أُضيف %n خط</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>خطوطي</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>إعادة تحميل خطوطي</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>لا توجد خطوط</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>كيف تثبّت الخطوط؟</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>يُرجى إدخال رقم</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>الهندسة</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>إلغاء قفل نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>قفل نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>تدوير مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>تدوير عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>الاقتصاص والتمويه</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>الحفاظ على نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>المنظور (تحديد الموضع بأربع نقاط)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>الزاوية العلوية اليسرى</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>الزاوية العلوية اليمنى</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>الزاوية السفلية اليمنى</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>الزاوية السفلية اليسرى</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>لا توجد صور</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>أعادت خدمة GIF توجيه الطلب إلى عنوان غير آمن</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>ردّ خدمة GIF كبير جدًا</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>خدمة GIF لا تستجيب</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>فشل الشبكة (رمز الحالة=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>خطأ في تحليل البيانات (الرمز=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>خطأ في الشبكة (الرمز=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>خطأ في الشبكة (الرمز=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>خطأ في التنزيل: العنوان غير آمن</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>جارٍ تنزيل الملف…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>خطأ في التنزيل: الملف أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>خطأ في التنزيل: توقف الخادم عن الاستجابة</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>خطأ في التنزيل (الرمز=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>فشل التنزيل (رمز الحالة=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>خطأ في التنزيل: الملف ليس GIF ولا صورة</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>خطأ في التنزيل: تعذّر تخزين الملف</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>خطأ في التنزيل: الخادم بطيء جدًا</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>خطأ في التنزيل: الصورة كبيرة جدًا (%1 × %2 بكسل)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>البحث في GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>البحث عن GIF غير مُعدّ: يوضع مفتاح الخدمة في الإعداد &quot;GiphyApiKey&quot; أو في متغير البيئة KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>صور GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>الملصقات</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>كل الصور</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>الملصقات</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>تعذّر فتح الصورة (الرمز=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>عنصر جديد</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>إضافة/تحرير انتقال</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>تطبيق على كل المقاطع</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>عودة</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>لا توجد مساحة كافية لانتقال آخر</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>ظهور تدريجي واختفاء تدريجي</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>ظهور تدريجي</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>اختفاء تدريجي</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>دخول من اليسار وخروج إلى اليمين</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>دخول من اليمين وخروج إلى اليسار</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>دخول من اليسار</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>خروج إلى اليسار</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>دخول من اليمين</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>خروج إلى اليمين</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>دخول من الأعلى وخروج إلى الأسفل</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>دخول من الأسفل وخروج إلى الأعلى</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>دخول من الأعلى</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>خروج إلى الأعلى</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>دخول من الأسفل</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>خروج إلى الأسفل</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>دخول وخروج بالتصغير</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>دخول وخروج بالتكبير</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>دخول بالتصغير</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>خروج بالتصغير</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>دخول بالتكبير</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>خروج بالتكبير</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>دخول بالفتح وخروج بالإغلاق</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>دخول بالفتح</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>خروج بالإغلاق</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>دخول وخروج بالمسح</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>دخول بالمسح</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>خروج بالمسح</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>انتقال مخصص</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>طُبّق نوع التسارع على كل الانتقالات</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>الملفات المحلية</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>الملصقات</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>صور GIF من GIPHY</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>ملصقات GIPHY</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>الملفات المحلية</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>البحث في الملفات</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>تظهر هنا كل ملفات الوسائط المستوردة من تطبيقات أخرى أو من الكمبيوتر.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>اقرأ المزيد عن الملفات المحلية</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>فك أرشفة المشروع</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>فتح في…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>حفظ نسخة…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>البحث في الملفات</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>تم رفض الوصول إلى الموسيقى</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>مكتبة الموسيقى</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>جارٍ فتح الموسيقى…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>لا توجد موسيقى</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>جارٍ الفتح…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>لا توجد مقاطع فيديو</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>لا توجد صور</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>تم رفض الوصول إلى الوسائط</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>تعذّر فتح الصورة (الرمز=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>تعذّر فتح الموسيقى (الرمز=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>تعذّر فتح الفيديو (الرمز=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>عرض الصور فقط</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>عرض مقاطع الفيديو فقط</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>عرض الموسيقى فقط</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>عرض الوسائط من مكتبتي الصور والموسيقى في النظام</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>عرض الوسائط من المكتبة المضمّنة</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>عرض الوسائط من مجلد «الملفات المحلية»</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>اسحب هذا المقبض إلى الأسفل لإظهار مستعرض الوسائط، وإلى الأعلى لإخفائه.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>يمكنك سحب لقطة من مستعرض الوسائط وإفلاتها مباشرة في الموضع الذي تريده على المسار.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>لا توجد صور</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>تعذّر فتح الصورة (الرمز=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>لا توجد مقاطع فيديو</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>تعذّر فتح الفيديو (الرمز=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>لا توجد موسيقى</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>الموسيقى المحلية</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>تعذّر فتح الموسيقى (الرمز=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>لا يمكن عرض هذه الصفحة هنا.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>طبقة الصوت</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>تعذّر حفظ الرسم: ربما القرص ممتلئ أو مجلد المشروع غير قابل للكتابة. تم الاحتفاظ بالرسم السابق؛ حرّر بعض المساحة واضغط «تم» مرة أخرى، أو ألغِ الرسم.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>تعذّر حفظ الرسم</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>إضافة نص</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>أدخل النص هنا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>ملفات الصور (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>لون خالص</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>نقش</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>تدرج خطي</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>تدرج شعاعي</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>خطي</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>سلس</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>دائري</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>ارتداد</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>مرن</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>ارتداد متكرر</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>نوع التسارع</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>تطبيق على كل الانتقالات</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>لا يوجد جهاز إدخال</translation>
    </message>
</context>
<context>
    <name>PopupMovieExportingViewBox</name>
    <message>
        <source>SD - 360P</source>
        <translation>SD - 360P</translation>
    </message>
    <message>
        <source>SD - 540P</source>
        <translation>SD - 540P</translation>
    </message>
    <message>
        <source>HD - 720P</source>
        <translation>HD - 720P</translation>
    </message>
    <message>
        <source>Full HD - 1080P</source>
        <translation>Full HD - 1080P</translation>
    </message>
    <message>
        <source>Quad HD - 2K</source>
        <translation>Quad HD - 2K</translation>
    </message>
    <message>
        <source>Ultra HD - 4K</source>
        <translation>Ultra HD - 4K</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>توقف التصدير</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>جارٍ تصدير الفيلم…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>يُرجى عدم إغلاق %1 أو قفل جهازك.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>الوقت المتبقي المقدّر - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>اكتمل التصدير</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>إطار في الثانية</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>لم يتمكن أي مشغل فيديو من فتح الفيلم</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>الانتقالات</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>مقياس المعاينة</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>الحفاظ على نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>تحرير الرسم</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>نسخ إلى %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>نقل إلى %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>رأسي</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>اختيار لون</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>بلا لون</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>إطار في الثانية</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>صورة العرض</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>صورة غلاف ثابتة</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>عرض صورة غلاف ثابتة في صفحة الأفلام</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>يُرجى إدخال اسم</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>لا يمكن أن يبدأ الاسم بنقطة</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>لا يمكن أن يحتوي الاسم على &quot;/&quot; أو &quot;\\&quot;</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>لا يمكن أن يحتوي الاسم على أحرف تحكم</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>يُرجى الانتظار حتى تنتهي العملية الجارية</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>تعذّرت إزالة العناصر</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>فشلت إعادة التسمية</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>يوجد بالفعل عنصر باسم «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 نسخة</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 نسخة %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>فيلم جديد</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>فيلم جديد %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>تعذّر تكرار الفيلم</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>يوجد بالفعل فيلم بهذا الاسم</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>جارٍ تكرار الفيلم…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>حدث خطأ عند إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>تعذّر إنشاء ملف الفيلم</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>تعذّر نقل الفيلم</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>لا يوجد مجلد «%1»</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>جارٍ نسخ العناصر…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>جارٍ نقل العناصر…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>لم يُنسخ أي عنصر</numerusform>
            <numerusform>نُسخ عنصر واحد</numerusform>
            <numerusform>نُسخ عنصران</numerusform>
            <numerusform>نُسخت %n عناصر</numerusform>
            <numerusform>نُسخ %n عنصرًا</numerusform>
            <numerusform>نُسخ %n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>لم يُنقل أي عنصر</numerusform>
            <numerusform>نُقل عنصر واحد</numerusform>
            <numerusform>نُقل عنصران</numerusform>
            <numerusform>نُقلت %n عناصر</numerusform>
            <numerusform>نُقل %n عنصرًا</numerusform>
            <numerusform>نُقل %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>تعذّر فتح ملف المشروع</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(لا عناصر)</numerusform>
            <numerusform>(عنصر واحد)</numerusform>
            <numerusform>(عنصران)</numerusform>
            <numerusform>(%n عناصر)</numerusform>
            <numerusform>(%n عنصرًا)</numerusform>
            <numerusform>(%n عنصر)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(عنصر واحد)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>«%1» مفتوح في محرر Klipzar. اخرج منه هناك أولًا.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>أدخل اسم المشروع</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>فشل إنشاء المشروع</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>أدخل اسم المجلد</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>فشل إنشاء المجلد</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>إعادة تسمية العنصر</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>أدخل اسم العنصر</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>فشلت إعادة التسمية</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>تكرار الفيلم</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>أدخل اسم الفيلم</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>فشل التكرار</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>إزالة العناصر</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>هل تريد حقًا إزالة %n عنصر؟</numerusform>
            <numerusform>هل تريد حقًا إزالة عنصر واحد؟</numerusform>
            <numerusform>هل تريد حقًا إزالة عنصرين؟</numerusform>
            <numerusform>هل تريد حقًا إزالة %n عناصر؟</numerusform>
            <numerusform>هل تريد حقًا إزالة %n عنصرًا؟</numerusform>
            <numerusform>هل تريد حقًا إزالة %n عنصر؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>إزالة العنصر</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>هل تريد حقًا إزالة العنصر «%1»؟</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>فشل نسخ العناصر</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>فشل نقل العناصر</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>أرشفة المشروع</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>هل تريد أرشفة المشروع «%1» وإرساله إلى مكتبة الأرشيفات؟</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>أرشفة</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>جارٍ أرشفة المشروع…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>المساحة غير كافية</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>لا توجد مساحة تخزين كافية لأرشفة هذا المشروع. يلزم نحو %1 إضافية.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>حدث خطأ أثناء أرشفة المشروع (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>فشلت أرشفة المشروع</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>اكتملت أرشفة المشروع</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>جارٍ استيراد الأرشيف…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>لا توجد مساحة تخزين كافية لاستيراد هذا الأرشيف. يلزم نحو %1 إضافية.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>اكتمل الاستيراد</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>حدث خطأ أثناء استيراد الأرشيف (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Classic</source>
        <translation>كلاسيك</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>RTL</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>يعمل على فيلم</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>جارٍ استيراد الملف…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>جارٍ إرسال الملف…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>أرشيفات المشاريع</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>الأفلام والصور والأصوات والخطوط وأرشيفات المشاريع</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>اختيار ملفات</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>حفظ نسخة</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>ملاحظات حول %1</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>ما رأيك في Klipzar؟ ما الميزات التي تودّ رؤيتها في الإصدار القادم من Klipzar؟ أم تريد الإبلاغ عن خطأ؟ أخبرنا بكل شيء عن Klipzar.



&lt;من %1 الإصدار %2 على %3 مع Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ليس ملفًا</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>لا توجد مساحة تخزين كافية لحفظ الفيديو الناتج. يلزم نحو %1 إضافية. 

يمكنك توفير مساحة بحذف عناصر من %2.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>قرص هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>مساحة التخزين غير كافية.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - الأرشيفات</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - الملفات المحلية</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;اسحب الملفات وأفلتها على هذه النافذة أو استخدم الزر «رفع ملفات&amp;hellip;» لرفع ملفات جديدة.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>رفع ملفات&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>جارٍ رفع %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>تم رفع %1</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>فشل رفع %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>لا يمكن استخدام «%1» اسمًا لملف.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>يمكن هنا رفع أرشيفات المشاريع فقط (ملفات ‎.%1).</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 أكبر من %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>يجب أن يذكر الرفع طوله.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>لم يُرفع أي ملف.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>لا توجد مساحة تخزين كافية لهذا الرفع.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>جارٍ القراءة من المكتبة…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>لا توجد مساحة تخزين كافية لتصدير الفيلم. يلزم نحو %1 إضافية. 

يمكنك توفير مساحة بحذف عناصر من %2.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>تعذّرت قراءة الصورة.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>تعذّرت كتابة التسجيل.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>لا يوجد مشروع «%1»</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>تعذّر فتح الملف</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>تعذّرت قراءة الفيديو من المكتبة (الرمز=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>تُفك الأرشيفات في المشاريع فقط</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>لا يوجد ميكروفون</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>الميكروفون «%1» لا يقدّم صوتًا بدقة 16 بت.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>تعذّر فتح الميكروفون «%1».</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>الميكروفون «%1» لم يعد متصلًا.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة التسجيل في «%1»: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>توقف الميكروفون. تم الاحتفاظ بالتسجيل حتى %1 ث.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>القرص ممتلئ. تم الاحتفاظ بالتسجيل حتى %1 ث.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>لا يمكن متابعة كتابة التسجيل (%1). تم الاحتفاظ به حتى %2 ث.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>لم يُسجَّل أي شيء.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>طُبّقت إعدادات الألوان على كل مقاطع الفيديو</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>طُبّقت خصائص التحرير على مقاطع الفيديو: %n</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطع فيديو واحد</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطعي فيديو</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقاطع فيديو</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع فيديو</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع فيديو</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>طُبّقت إعدادات الألوان على كل مقاطع الصور</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>طُبّقت خصائص التحرير على مقاطع الصور: %n</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطع صورة واحد</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطعي صور</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقاطع صور</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع صور</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع صور</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>طُبّقت إعدادات الألوان على كل مقاطع الرسم الذاتي</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>طُبّقت خصائص التحرير على مقاطع الرسم الذاتي: %n</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطع رسم ذاتي واحد</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطعي رسم ذاتي</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقاطع رسم ذاتي</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع رسم ذاتي</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع رسم ذاتي</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>طُبّقت إعدادات الألوان على كل مقاطع النص</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>طُبّقت خصائص التحرير على مقاطع النص: %n</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطع نص واحد</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطعي نص</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقاطع نص</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع نص</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع نص</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>طُبّقت خصائص التحرير على مقاطع الموسيقى: %n</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطع موسيقى واحد</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطعي موسيقى</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقاطع موسيقى</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع موسيقى</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع موسيقى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>طُبّقت خصائص التحرير على مقاطع التعليق الصوتي: %n</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطع تعليق صوتي واحد</numerusform>
            <numerusform>طُبّقت خصائص التحرير على مقطعي تعليق صوتي</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقاطع تعليق صوتي</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع تعليق صوتي</numerusform>
            <numerusform>طُبّقت خصائص التحرير على %n مقطع تعليق صوتي</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>طُبّقت إعدادات الألوان على كل مقاطع %1</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>يحفظ Klipzar عنوان الفيديو المحدد فقط، لذا قد تؤدي إزالة الفيديو مستقبلًا إلى خطأ في تحميل المشروع.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>يُرجى الانتظار لحظة</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>لا يوجد محتوى للتصدير</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>المعاينة مشغولة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>مجلد المشروع عميق جدًا للتصدير. يُرجى نقل المشروع أو إعادة تسميته.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>حدث خطأ أثناء تصدير الفيلم. (رمز الخطأ = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>تم إلغاء التصدير</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>يُرجى عدم إغلاق %1 أو قفل جهازك.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>تعذّر الحفظ في الصور. تم الحفظ في الملفات المحلية بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>حرّك المخطط الزمني إلى موضع الصورة المراد التقاطها</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>تم حفظ الصورة في الصور بنجاح</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>تعذّر فتح الملف</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>فشل تنزيل الملف من السحابة (الرمز=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>جارٍ التنزيل من السحابة…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>فشل نقل الملف</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>فشل نسخ الملف</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>تعذّر نقل ملف الصوت المسجّل</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>فشل تحويل المشروع</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>فشل فتح المشروع</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>مشروع الفيلم الحالي تالف.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>مشروع من إصدار أحدث</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>لا يستطيع Klipzar فتح مشروع فيلم من إصدار أحدث. يُرجى تحديث Klipzar إلى أحدث إصدار.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>حدث خطأ أثناء فتح الخصائص (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>لا تستطيع المعاينة الرسم على هذه الشاشة (يلزم OpenGL ES 3.0).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>جارٍ الفتح…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>حدث خطأ أثناء فتح المشروع (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>تعذّر تسجيل العملية</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>تعذّر حفظ الفيلم</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>لا يحتوي على صوت</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>خطأ في التحميل</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;موسيقى&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;بلا نص&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>لا توجد عملية للتراجع عنها</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>لا توجد عملية لإعادتها</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>المشروع مفتوح بالفعل</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>المشروع &quot;%1&quot; مفتوح في محرر Klipzar آخر. اخرج منه هناك، ثم افتحه هنا.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>يتم تشغيل عدد كبير جدًا من المقاطع في الوقت نفسه: تم استبعاد &quot;%1&quot;. ضع عددًا أقل من المقاطع فوق بعضها.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>نوع التسارع: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>خطي</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>نوع التسارع: %1 دخول</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 دخول</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>سلس</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>نوع التسارع: %1 خروج</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 خروج</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>نوع التسارع: %1 دخول وخروج</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 دخول وخروج</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>دائري</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارتداد</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>مرن</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>ارتداد متكرر</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>جارٍ فتح الموسيقى…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>لا توجد صور</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>حب</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>تقنية</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>مشاغب</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>طيران</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>مبهج</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>أكشن</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>جبل</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>دمية</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>ملعب</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>ضفة البحيرة</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>ميكانيكي</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>متعثر</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>سفر</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>أجواء</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>ديسكو</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>شبح</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>خطر</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>رعب</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>إنذار</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>شبح يضحك</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>صفير</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>جرس المدرسة</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>جرس الكنيسة</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>مكتب مزدحم</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>اصطدام قوي</translation>
    </message>
    <message>
        <source>People</source>
        <translation>أشخاص</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>تصفيق</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>لكمة</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>هتاف</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>صرخة</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>إيييه</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>صراخ مذعور</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>حشد يضحك</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>همم</translation>
    </message>
    <message>
        <source>What</source>
        <translation>ماذا</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>طقطقة الأصابع</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>صفعة</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>صفّارة</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>ظهور</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>مفاجأة</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>غالق الكاميرا</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>تكتكة الساعة</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>فرقعة</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>تكتكة المؤقت</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>طلقة نار</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>مرن</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>جرس الاستقبال</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>الكتابة على لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>غالق الكاميرا 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>نجاح</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>طرق</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>اهتزاز الهاتف الذكي</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>ليزر</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>طلب صداقة</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>الكتابة على الهاتف</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>رنين الهاتف</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>جرس الباب</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>موسيقي</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>إيقاع أحادي</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>طبل</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>أكورديون</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>أجراس الرياح</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>فيبرافون</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>قيثارة 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>قيثارة 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>مفتاح منزلق</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>دبّاسة</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>سكين رمي</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>حفيف</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>خبر عاجل</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>مرور سريع</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>مركبات</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>جرس القطار</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>شرطة 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>شرطة 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>صرير الإطارات</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>تحليق طائرة نفاثة</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>محرك في وضع الخمول</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>هبوط طائرة نفاثة</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>مروحية</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>سيارة إسعاف</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>حيوانات</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>سمنة</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>نباح كلب</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>قرد</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>فأر</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>خروف</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>صياح الديك</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>دجاجة</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>غراب</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>ذباب</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>الوجوه التعبيرية</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>حفلة</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>حب</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>كلمات مصورة</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>زوايا مستديرة</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>المقاطع المحددة: %1/%n</numerusform>
            <numerusform>المقاطع المحددة: %1/%n</numerusform>
            <numerusform>المقاطع المحددة: %1/%n</numerusform>
            <numerusform>المقاطع المحددة: %1/%n</numerusform>
            <numerusform>المقاطع المحددة: %1/%n</numerusform>
            <numerusform>المقاطع المحددة: %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>انقر نقرًا مزدوجًا على مقطع للدخول في حالة التحرير، وانقر عليه نقرًا مزدوجًا مرة أخرى للخروج منها.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>اضغط مطولًا على مقطع حتى يظهر الإطار الأصفر، ثم اسحبه إلى الموضع الذي تريده.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>إدراج فراغ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>هل تريد حقًا إعادة تعيين خصائص المقاطع المحفوظة؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>تمت إعادة تعيين خصائص المقاطع</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>تخطيط واجهة محرر الفيديو</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيك</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>المدة الافتراضية للصورة</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>المدة الافتراضية للنص</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>المدة الافتراضية للرسم الذاتي</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>حفظ/تطبيق خصائص المقاطع تلقائيًا</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>حفظ خصائص المقاطع وتطبيقها على المقاطع المضافة حديثًا</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>إعادة تعيين خصائص المقاطع المحفوظة</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>محاذاة تلقائية عند تحريك العناصر</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>إظهار أدلة عند تحريك عنصر نحو المركز أو الحواف، واستخدام الاستجابة اللمسية عند الالتصاق بالأدلة.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>تسريع العتاد</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>مفعّل: أداء عالٍ، توافق أقل</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>معطّل: توافق أفضل، أداء أقل</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A default duration in seconds, such as &quot;2.0s&quot;.</extracomment>
        <translation>%1 ث</translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation>الظل</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>نصف القطر</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>يُرجى إدخال رقم</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>استعادة القيم الافتراضية</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>حجم الحدود ولونها</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>حدّ متتبع</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>التفاوت</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>خلفية النص</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>زوايا مستديرة</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>حجم الحدود ولونها</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>حجم النص ولونه</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>صورة مخصصة…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>ملفات الصور (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>اضغط مطولًا على زر أداة لإظهار تلميح المساعدة الخاص به.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>الانتقالات</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>اضغط ⊕ لإضافة انتقال</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>إضافة انتقال</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>نوع التسارع</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>النقل عبر USB</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>&quot;%1&quot; كبير جدًا ولا يمكن فتحه: %2 × %3 بكسل</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>&quot;%1&quot; ليس صورة يمكن قراءتها</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>تعذّر تشغيل &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>استخراج الصوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>كل مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>تعذّر فتح الفيديو (الرمز=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>أدوات الفيديو</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>التقاط صورة من الفيديو</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>بلغ التسجيل أكبر حجم يتسع له ملف WAV</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>تحتاج هذه الصفحة إلى اتصال بالشبكة</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>تأكد من أن هذا الكمبيوتر متصل بالإنترنت، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>فشل تشغيل الخادم</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>النقل عبر Wi-Fi</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>تأكد من أن هذا الكمبيوتر والكمبيوتر الآخر على الشبكة نفسها. لا تغادر هذه الصفحة ولا تدع هذا الكمبيوتر ينتقل إلى وضع السكون أثناء النقل.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>افتح العنوان التالي في متصفح الكمبيوتر الآخر.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>جارٍ التحضير…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>ماذا تريد أن تفعل بملف المشروع هذا؟</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>فك الأرشفة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>هذا الفيلم تالف، لا يمكنك فتحه.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>فشل فتح الفيلم</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>المجلد &quot;%1&quot; ليس مشروعًا في مجلد المشاريع.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>اخرج من المشروع &quot;%1&quot; أولًا، ثم افتح &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
