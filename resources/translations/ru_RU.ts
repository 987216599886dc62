<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>Поиск в архивах</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>Нет архивов</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>Как экспортировать и импортировать проекты фильмов?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>Добавить архивы</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>Открыть архив</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Распаковать проект</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Открыть в…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Сохранить копию…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>Хромакей</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>Цвет ключа</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Добавить/изменить переход</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Высота тона</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Изменить скорость</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>Замедление/ускорение</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Заменить фото</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Изменить рисунок</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Обрезка и растушёвка</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>Хромакей</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>Изменить размер/цвет текста</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>Выбрать шрифт текста</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Скругление углов</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>Изменить фон текста</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>Выравнивание текста: по левому краю</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Взять кадр из видео</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Перспектива (по четырём точкам)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Применить ко всем сегментам</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Добавить переход</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>Выравнивание текста: по центру</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>Выравнивание текста: по правому краю</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Другие цвета…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Нет]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[Моно]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[Холодный]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[Тёплый]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[Жёлтый]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>Цветовая схема сохранена</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>Не удаётся сохранить цветовую схему</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>Удалить схему</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>Удалить схему</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>Не удалось удалить схему</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Схемы</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>Сохранить как схему…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Применить ко всем сегментам</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>Сохранить как схему</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>Растушёвка </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>Видеоредактор</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Создавайте фильмы из клипов, фотографий, титров и музыки на многодорожечной монтажной линейке</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Архив проекта Klipzar</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>Обрезка…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>Редактирование…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Рисование…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>Открытие…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>Нет редактируемого сегмента</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Распылитель</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>Очистить рисунок</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Прямая линия</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Прямоугольник (контур)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Прямоугольник (заливка)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>Скруглённый прямоугольник (контур)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>Скруглённый прямоугольник (заливка)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>Круг (контур)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Круг (заливка)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Эллипс (контур)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Эллипс (заливка)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>Треугольник (контур)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>Треугольник (заливка)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>Ромб (контур)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>Ромб (заливка)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>Пентаграмма (контур)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>Пентаграмма (заливка)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>Пятиугольник (контур)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>Пятиугольник (заливка)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>Сердце (контур)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>Сердце (заливка)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>Сохранить в альбом</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>Жёсткость кисти</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Линейный градиент</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Радиальный градиент</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>Переключить карандаш и ластик</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Выравнивание текста</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Вставить изображение</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Звук из %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>Выберите тип медиа</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>Переместите шкалу времени к месту разделения</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>Дублировать и укоротить переходы</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>Не укорачивать переходы</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>Режим замены включён</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>Режим вставки включён</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>Переключить режим вставки/замены
Сейчас: замена</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>Переключить режим вставки/замены
Сейчас: вставка</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>Что сделать с имеющимися переходами?</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Изменить рисунок</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Заменить фото</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Без цвета</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Не удалось сохранить фильм</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>Изменения этого сеанса не удалось записать на диск. Освободите место и выйдите снова, чтобы сохранить их, или выйдите без сохранения.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>Остаться в редакторе</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Передача по USB</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Передача по Wi-Fi</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>Импортировать файлы…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>Добавлен %n файл</numerusform>
            <numerusform>Добавлено %n файла</numerusform>
            <numerusform>Добавлено %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 не читается как шрифт и не был добавлен.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Импорт шрифтов</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>Добавлен %n шрифт</numerusform>
            <numerusform>Добавлено %n шрифта</numerusform>
            <numerusform>Добавлено %n шрифтов</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>Мои шрифты</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>Перезагрузить мои шрифты</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>Нет шрифтов</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>Как установить шрифты?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>Введите число</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Разблокировать пропорции</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Заблокировать пропорции</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Обрезка и растушёвка</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Перспектива (по четырём точкам)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Правый верхний угол</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Правый нижний угол</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Левый нижний угол</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Нет изображений</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>Сервис GIF перенаправил запрос на небезопасный адрес</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>Ответ сервиса GIF слишком большой</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>Сервис GIF не отвечает</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>Ошибка сети (код состояния=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>Ошибка разбора данных (код=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>Ошибка сети (код=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>Ошибка сети (код=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>Ошибка загрузки: адрес небезопасен</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>Загрузка файла…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>Ошибка загрузки: файл больше %1 МБ</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>Ошибка загрузки: сервер перестал отвечать</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>Ошибка загрузки (код=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>Не удалось загрузить (код состояния=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>Ошибка загрузки: файл не является GIF или изображением</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>Ошибка загрузки: не удаётся сохранить файл</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>Ошибка загрузки: сервер слишком медленный</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Ошибка загрузки: изображение слишком большое (%1 × %2 пикселей)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>Поиск в GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>Поиск GIF не настроен: ключ сервиса указывается в параметре «GiphyApiKey» или в переменной окружения KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Стикеры</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Стикеры</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Не удаётся открыть фото (код=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>Новый элемент</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Добавить/изменить переход</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Применить ко всем сегментам</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>Недостаточно места для ещё одного перехода</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>Появление и исчезание</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Появление</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Исчезание</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>Вход слева и выход вправо</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>Вход справа и выход влево</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>Вход слева</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>Выход влево</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>Вход справа</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>Выход вправо</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>Вход сверху и выход вниз</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>Вход снизу и выход вверх</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>Вход сверху</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>Выход вверх</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>Вход снизу</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>Выход вниз</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>Сжатие на входе и выходе</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>Рост на входе и выходе</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>Вход со сжатием</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>Выход со сжатием</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>Вход с ростом</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>Выход с ростом</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>Открытие и закрытие</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>Закрытие</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>Вытеснение на входе и выходе</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>Вход с вытеснением</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>Выход с вытеснением</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>Свой переход</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>Тип сглаживания применён ко всем переходам</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Локальные файлы</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>Стикеры</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIF из GIPHY</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>Стикеры из GIPHY</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Звуковые эффекты</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>Локальные файлы</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>Здесь показаны все медиафайлы, импортированные из других приложений или с компьютера.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>Подробнее о локальных файлах</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Распаковать проект</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Открыть в…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Сохранить копию…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>Нет доступа к музыке</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>Музыкальная библиотека</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>Открытие музыки…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>Нет музыки</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>Открытие…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>Нет видео</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>Нет изображений</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>Нет доступа к медиафайлам</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Не удаётся открыть фото (код=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Не удаётся открыть музыку (код=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Не удаётся открыть видео (код=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>Показывать только изображения</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>Показывать только видео</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>Показывать только музыку</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>Показывать медиафайлы из системных библиотек фото и музыки</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>Показывать медиафайлы из встроенной библиотеки</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>Показывать медиафайлы из папки «Локальные файлы»</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>Потяните этот маркер вниз, чтобы показать обозреватель медиа, и вверх, чтобы скрыть его.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>Материал можно перетащить из обозревателя медиа прямо в нужное место дорожки.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Нет изображений</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Не удаётся открыть фото (код=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>Нет видео</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Не удаётся открыть видео (код=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>Нет музыки</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>Локальная музыка</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Не удаётся открыть музыку (код=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>Эту страницу нельзя показать здесь.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>Высота тона</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>Не удалось сохранить рисунок: возможно, диск заполнен или папка проекта недоступна для записи. Предыдущий рисунок сохранён; освободите место и снова нажмите «Готово» или отмените рисунок.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>Не удалось сохранить рисунок</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Изображения (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>Сплошной цвет</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Линейный градиент</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Радиальный градиент</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>Линейное</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Плавное</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Круговое</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Упругое</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Отскок</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>Тип сглаживания</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>Применить ко всем переходам</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Нет устройства ввода</translation>
    </message>
</context>
<context>
    <name>PopupMovieExportingViewBox</name>
    <message>
        <source>SD - 360P</source>
        <translation>SD – 360p</translation>
    </message>
    <message>
        <source>SD - 540P</source>
        <translation>SD – 540p</translation>
    </message>
    <message>
        <source>HD - 720P</source>
        <translation>HD – 720p</translation>
    </message>
    <message>
        <source>Full HD - 1080P</source>
        <translation>Full HD – 1080p</translation>
    </message>
    <message>
        <source>Quad HD - 2K</source>
        <translation>Quad HD – 2K</translation>
    </message>
    <message>
        <source>Ultra HD - 4K</source>
        <translation>Ultra HD – 4K</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>Экспорт прерван</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>Экспорт фильма…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Не закрывайте %1 и не блокируйте устройство.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>Осталось примерно %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Кадров в секунду</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>Ни один видеопроигрыватель не смог открыть фильм</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>Переходы</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>Масштаб просмотра</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Заполнить экран</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Изменить рисунок</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Копировать в %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Переместить в %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>Параметры проекта</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портретная</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Без цвета</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Кадров в секунду</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>Постоянная обложка</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>Показывать постоянную обложку на странице «Фильмы»</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>Название не может начинаться с точки</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>Название не может содержать «/» или «\\»</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>Название не может содержать управляющие символы</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Слишком длинное название</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>Дождитесь завершения текущей операции</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>Не удалось удалить элементы</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>Элемент с названием «%1» уже существует</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 копия</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 копия %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>Новый фильм</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>Новый фильм %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>Не удалось дублировать фильм</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>Фильм с таким названием уже существует</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>Дублирование фильма…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>Не удалось создать файл фильма</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>Не удалось переместить фильм</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>Нет папки «%1»</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>Копирование элементов…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>Перемещение элементов…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>Скопирован %n элемент</numerusform>
            <numerusform>Скопировано %n элемента</numerusform>
            <numerusform>Скопировано %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>Перемещён %n элемент</numerusform>
            <numerusform>Перемещено %n элемента</numerusform>
            <numerusform>Перемещено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>Не удалось открыть файл проекта</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(%n элемент)</numerusform>
            <numerusform>(%n элемента)</numerusform>
            <numerusform>(%n элементов)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(1 элемент)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Пусто)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>«%1» открыт в редакторе Klipzar. Сначала закройте его там.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Введите название проекта</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Не удалось создать проект</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Введите название папки</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>Дублировать фильм</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>Введите название фильма</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>Не удалось дублировать</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>Удалить элементы</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>Удалить %n элемент?</numerusform>
            <numerusform>Удалить %n элемента?</numerusform>
            <numerusform>Удалить %n элементов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>Не удалось скопировать</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>Не удалось переместить</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>Архивировать проект</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>Архивировать проект «%1» и добавить его в архивы?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архивировать</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>Архивирование проекта…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Недостаточно места</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>Недостаточно места для архивирования проекта. Нужно ещё около %1.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>Ошибка архивирования проекта (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>Не удалось архивировать проект</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>Проект архивирован</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>Импорт архива…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>Недостаточно места для импорта архива. Нужно ещё около %1.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>Импорт завершён</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>Ошибка импорта архива (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>Работа над фильмом</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>Импорт файла…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>Отправка файла…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>Архивы проектов</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>Фильмы, изображения, звуки, шрифты и архивы проектов</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Выберите файлы</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>Отзыв о %1</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>Как вам Klipzar? Какие функции вы хотели бы видеть в следующей версии Klipzar? Или хотите сообщить об ошибке? Расскажите нам всё о Klipzar.



&lt;Из %1 v%2 на %3 с Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 не является файлом</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Недостаточно места для сохранения видео. Нужно ещё около %1. 

Освободить место можно, удалив файлы на %2.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>диске этого компьютера</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>Недостаточно места.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 — Архивы</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 — Локальные файлы</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;Перетащите файлы в это окно или нажмите кнопку «Загрузить файлы&amp;hellip;», чтобы загрузить новые файлы.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>Загрузить файлы&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Загрузка %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 загружен</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» нельзя использовать как имя файла.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>Сюда можно загружать только архивы проектов (файлы .%1).</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 больше %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>Загрузка должна указывать свой размер.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>Файл не был загружен.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>Недостаточно места для этой загрузки.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>Чтение из библиотеки…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Снять фото</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Недостаточно места для экспорта фильма. Нужно ещё около %1. 

Освободить место можно, удалив файлы на %2.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>Не удалось прочитать фото.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>Не удалось записать видео.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>Нет проекта «%1»</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>Не удалось прочитать видео из библиотеки (код=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>Архивы распаковываются только в проекты</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>Микрофон «%1» не выдаёт 16-битный звук.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>Не удаётся открыть микрофон «%1».</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>Микрофон «%1» больше не подключён.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать запись в «%1»: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>Микрофон остановился. Запись сохранена до %1 с.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>Диск заполнен. Запись сохранена до %1 с.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>Дальнейшая запись невозможна (%1). Запись сохранена до %2 с.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Ничего не записано.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>Настройки цвета применены ко всем видеосегментам</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>Свойства применены к %n видеосегменту</numerusform>
            <numerusform>Свойства применены к %n видеосегментам</numerusform>
            <numerusform>Свойства применены к %n видеосегментам</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>Настройки цвета применены ко всем сегментам изображений</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>Свойства применены к %n сегменту изображения</numerusform>
            <numerusform>Свойства применены к %n сегментам изображений</numerusform>
            <numerusform>Свойства применены к %n сегментам изображений</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>Настройки цвета применены ко всем сегментам рисунков</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>Свойства применены к %n сегменту рисунка</numerusform>
            <numerusform>Свойства применены к %n сегментам рисунков</numerusform>
            <numerusform>Свойства применены к %n сегментам рисунков</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>Настройки цвета применены ко всем текстовым сегментам</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>Свойства применены к %n текстовому сегменту</numerusform>
            <numerusform>Свойства применены к %n текстовым сегментам</numerusform>
            <numerusform>Свойства применены к %n текстовым сегментам</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>Свойства применены к %n музыкальному сегменту</numerusform>
            <numerusform>Свойства применены к %n музыкальным сегментам</numerusform>
            <numerusform>Свойства применены к %n музыкальным сегментам</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>Свойства применены к %n голосовому сегменту</numerusform>
            <numerusform>Свойства применены к %n голосовым сегментам</numerusform>
            <numerusform>Свойства применены к %n голосовым сегментам</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>Настройки цвета применены ко всем сегментам «%1»</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar хранит только адрес выбранного видео, поэтому если видео позже удалить, проект может не открыться.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>Обратите внимание</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Подождите немного</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>Нечего экспортировать</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>Просмотр занят. Повторите попытку.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>Папка проекта вложена слишком глубоко для экспорта. Переместите или переименуйте проект.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>При экспорте фильма произошла ошибка. (код ошибки = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>Экспорт отменён</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Не закрывайте %1 и не блокируйте устройство.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>Не удалось сохранить в «Фото». Сохранено в «Локальные файлы».</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>Переместите шкалу времени к кадру, который нужно взять</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Операция не выполнена</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>Изображение сохранено в «Фото»</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>Не удалось загрузить файл из облака (код=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>Загрузка из облака…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>Не удалось переместить файл</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>Не удалось скопировать файл</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>Не удаётся переместить записанный звуковой файл</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>Не удалось преобразовать проект</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Не удалось открыть проект</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>Текущий проект фильма повреждён.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>Проект более новой версии</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar не может открыть проект фильма более новой версии. Обновите Klipzar до последней версии.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>Ошибка открытия свойств (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>Просмотр не может рисовать на этом дисплее (нужен OpenGL ES 3.0).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Открытие…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>Ошибка открытия проекта (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>Не удалось записать операцию</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Не удалось сохранить фильм</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>Нет звука</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;Музыка&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;Нет текста&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Проект уже открыт</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>Проект «%1» открыт в другом редакторе Klipzar. Закройте его там, затем откройте здесь.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>Одновременно воспроизводится слишком много клипов: «%1» пропущен. Накладывайте друг на друга меньше клипов.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>Тип сглаживания: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейное</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>Тип сглаживания: %1 — вход</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 — вход</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Плавное</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>Тип сглаживания: %1 — выход</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 — выход</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>Тип сглаживания: %1 — вход и выход</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 — вход и выход</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Круговое</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Упругое</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Отскок</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>Открытие музыки…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Нет изображений</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>Любовь</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технологии</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>Озорство</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Полёт</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Радость</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Экшен</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>Горы</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>Кукла</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>Стадион</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>У озера</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Механика</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>Запинка</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Путешествие</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>Атмосфера</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Диско</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Призрак</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Опасность</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Ужасы</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>Смеющийся призрак</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Писк</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>Школьный звонок</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>Церковный колокол</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>Шумный офис</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>Сильный удар</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Аплодисменты</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>Удар кулаком</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Ликование</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>Крик</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>Эээ</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>Панический крик</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>Смех толпы</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>Хмм</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>Щелчок пальцами</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>Пощёчина</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Свист</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>Появление</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Сюрприз</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Затвор камеры</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>Тиканье часов</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Всплывание</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>Тиканье таймера</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>Выстрел</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Упругий</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>Звонок на ресепшене</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>Набор на клавиатуре</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>Затвор камеры 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успех</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>Стук</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>Вибрация смартфона</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>Запрос в друзья</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>Набор на телефоне</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>Звонок телефона</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>Дверной звонок</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Музыкальные</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>Монофонический бит</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Барабан</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Аккордеон</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>Музыка ветра</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Вибрафон</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>Арфа 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>Арфа 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Переходы</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>Степлер</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>Метательный нож</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>Свуш</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>Срочные новости</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>Быстрый проезд</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Транспорт</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>Звонок поезда</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>Полиция 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>Полиция 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>Визг шин</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>Пролёт реактивного самолёта</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>Двигатель на холостом ходу</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>Посадка реактивного самолёта</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Вертолёт</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Скорая помощь</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Животные</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>Дрозд</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>Лай собаки</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Обезьяна</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Овца</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>Крик петуха</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Курица</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>Ворона</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>Мухи</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>Смайлики</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Вечеринка</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Любовь</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>Комикс-слова</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>Скругление углов</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>Выбран %1/%n сегмент</numerusform>
            <numerusform>Выбрано %1/%n сегмента</numerusform>
            <numerusform>Выбрано %1/%n сегментов</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>Дважды коснитесь сегмента, чтобы начать его редактирование, и ещё раз дважды, чтобы закончить.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>Нажмите и удерживайте сегмент, пока не появится жёлтая рамка, затем перетащите его в нужное место.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>Вставить пустой промежуток</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>Сбросить сохранённые свойства сегментов?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>Свойства сегментов сброшены</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>Макет редактора</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>Настольный</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>Длительность фото по умолчанию</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>Длительность текста по умолчанию</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>Длительность рисунка по умолчанию</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>Запоминать и применять свойства сегментов</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>Сохранять свойства сегментов и применять их к новым сегментам</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>Сбросить сохранённые свойства сегментов</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>Автовыравнивание при перемещении</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>Показывать направляющие при перемещении объекта к центру или краям и давать отклик при привязке.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Аппаратное ускорение</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>Вкл.: выше скорость, ниже совместимость</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>Выкл.: выше совместимость, ниже скорость</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A default duration in seconds, such as &quot;2.0s&quot;.</extracomment>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>Введите число</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Толщина и цвет рамки</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>Фон текста</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Скругление углов</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Толщина и цвет рамки</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>Размер и цвет текста</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>Своё изображение…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Изображения (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>Нажмите и удерживайте кнопку инструмента, чтобы увидеть подсказку.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>Переходы</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>Нажмите ⊕, чтобы добавить переход</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Добавить переход</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>Тип сглаживания</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Передача по USB</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>«%1» слишком велик для открытия: %2 × %3 пикселей</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>«%1» — не изображение, которое можно прочитать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>Не удаётся воспроизвести «%1»</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>Извлечь звук</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>Все видео</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Не удаётся открыть видео (код=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>Видеоинструменты</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Взять кадр из видео</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>запись достигла наибольшего размера, который вмещает файл WAV</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>Для этой страницы нужно подключение к сети</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>Убедитесь, что компьютер подключён к Интернету, и повторите попытку.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>Не удалось запустить сервер</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Передача по Wi-Fi</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>Убедитесь, что этот и другой компьютер находятся в одной сети. Не уходите с этой страницы и не переводите компьютер в спящий режим во время передачи.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>Откройте этот адрес в браузере другого компьютера.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Подготовка…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>Что сделать с этим файлом проекта?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Распаковать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>Этот фильм повреждён, его нельзя открыть.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>Не удалось открыть фильм</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>Папка «%1» не является проектом в папке проектов.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Сначала закройте проект «%1», затем откройте «%2».</translation>
    </message>
</context>
</TS>
