<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>Archive durchsuchen</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>Keine Archive</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>Wie exportiere und importiere ich Filmprojekte?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>Archive hinzufügen</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>Archiv öffnen</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Projekt entpacken</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Kopie speichern …</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>Chroma-Key</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>Key-Farbe</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Übergang hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Geschwindigkeit ändern</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>Zeitlupe/Zeitraffer</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Foto ersetzen</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Zeichnung bearbeiten</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Zuschneiden &amp; Weiche Kante</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>Chroma-Key</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>Textgröße/-farbe ändern</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>Schriftart für Text wählen</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Abgerundete Ecken</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>Texthintergrund ändern</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>Textausrichtung: Links</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Standbild aus Video übernehmen</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspektive (Vier-Punkt-Positionierung)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Auf alle Segmente anwenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Übergang hinzufügen</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>Textausrichtung: Zentriert</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>Textausrichtung: Rechts</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben …</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[Mono]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[Kalt]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[Warm]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[Gelb]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>Farbschema gespeichert</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>Das Farbschema kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>Schema entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>Möchten Sie dieses Schema wirklich entfernen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>Schema konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Schemata</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>Als Schema speichern …</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Auf alle Segmente anwenden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>Als Schema speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>Weiche Kante </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>Videoeditor</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Filme aus Clips, Fotos, Titeln und Musik auf einer Zeitleiste mit mehreren Spuren erstellen</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Klipzar-Projektarchiv</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>Zuschneiden …</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Zeichnen …</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>Wird geöffnet …</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>Kein Segment in Bearbeitung</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>Freihandstift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprühdose</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>Zeichnung löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Gerade Linie</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rechteck (Umriss)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rechteck (gefüllt)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>Abgerundetes Rechteck (Umriss)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>Abgerundetes Rechteck (gefüllt)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>Kreis (Umriss)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Kreis (gefüllt)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Ellipse (Umriss)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Ellipse (gefüllt)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>Dreieck (Umriss)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>Dreieck (gefüllt)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>Raute (Umriss)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>Raute (gefüllt)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>Pentagramm (Umriss)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>Pentagramm (gefüllt)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>Fünfeck (Umriss)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>Fünfeck (gefüllt)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>Herz (Umriss)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>Herz (gefüllt)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>Im Album speichern</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>Strichhärte</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Linearer Verlauf</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Radialer Verlauf</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>Zwischen Stift und Radierer wechseln</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Textausrichtung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Ein Bild einfügen</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>Sprachaufnahme</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio aus %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>Medientyp wählen</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>Zeitleiste an die Stelle schieben, an der geteilt werden soll</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>Übergänge duplizieren und kürzen</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>Übergänge nicht kürzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>Überschreibmodus ein</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>Einfügemodus ein</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>Einfügen/Überschreiben umschalten
Aktuell: Überschreiben</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>Einfügen/Überschreiben umschalten
Aktuell: Einfügen</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>Was soll mit den vorhandenen Übergängen geschehen?</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Zeichnung bearbeiten</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Foto ersetzen</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Keine Farbe</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Film konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>Die Änderungen dieser Sitzung konnten nicht auf den Datenträger geschrieben werden. Geben Sie Speicherplatz frei und verlassen Sie den Editor erneut, um sie zu speichern, oder verlassen Sie ihn ohne zu speichern.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>Im Editor bleiben</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Ohne Speichern verlassen</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB-Übertragung</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>WLAN-Übertragung</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>Dateien importieren …</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>%n Datei hinzugefügt</numerusform>
            <numerusform>%n Dateien hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 ist keine lesbare Schriftart und wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Schriftarten importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>%n Schriftart hinzugefügt</numerusform>
            <numerusform>%n Schriftarten hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>Meine Schriftarten</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>Meine Schriftarten neu laden</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>Keine Schriftarten</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>Wie installiere ich Schriftarten?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Seitenverhältnis entsperren</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Zuschneiden &amp; Weiche Kante</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspektive (Vier-Punkt-Positionierung)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Obere linke Ecke</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Obere rechte Ecke</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Untere rechte Ecke</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Untere linke Ecke</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Keine Bilder</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>Der GIF-Dienst hat die Anfrage an eine unsichere Adresse weitergeleitet</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>Die Antwort des GIF-Dienstes ist zu groß</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>Der GIF-Dienst antwortet nicht</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>Netzwerkfehler (Statuscode=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>Fehler beim Lesen der Daten (Code=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>Netzwerkfehler (Code=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>Netzwerkfehler (Code=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>Downloadfehler: Die Adresse ist nicht sicher</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>Datei wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>Downloadfehler: Die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>Downloadfehler: Der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>Downloadfehler (Code=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>Download fehlgeschlagen (Statuscode=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>Downloadfehler: Die Datei ist weder GIF noch Bild</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>Downloadfehler: Die Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>Downloadfehler: Der Server ist zu langsam</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Downloadfehler: Das Bild ist zu groß (%1 × %2 Pixel)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>GIPHY durchsuchen</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>Die GIF-Suche ist nicht eingerichtet: Der Dienstschlüssel gehört in die Einstellung „GiphyApiKey“ oder in die Umgebungsvariable KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIFs</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Sticker</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Foto kann nicht geöffnet werden (Code=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>Neues Element</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Übergang hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Auf alle Segmente anwenden</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>Nicht genug Platz für einen weiteren Übergang</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>Einblenden &amp; Ausblenden</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>Von links rein &amp; nach rechts raus</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>Von rechts rein &amp; nach links raus</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>Von links rein</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>Nach links raus</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>Von rechts rein</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>Nach rechts raus</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>Von oben rein &amp; nach unten raus</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>Von unten rein &amp; nach oben raus</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>Von oben rein</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>Nach oben raus</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>Von unten rein</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>Nach unten raus</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>Schrumpfend rein &amp; raus</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>Wachsend rein &amp; raus</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>Schrumpfend rein</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>Schrumpfend raus</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>Wachsend rein</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>Wachsend raus</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>Öffnen &amp; Schließen</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>Wischblende rein &amp; raus</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>Wischblende rein</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>Wischblende raus</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>Eigener Übergang</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>Beschleunigung auf alle Übergänge angewendet</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIPHY-GIFs</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>GIPHY-Sticker</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Soundeffekte</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Dateien durchsuchen</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>Hier erscheinen alle Mediendateien, die aus anderen Programmen oder von einem anderen Computer importiert wurden.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>Mehr über lokale Dateien</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Projekt entpacken</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Kopie speichern …</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>Dateien durchsuchen</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>Zugriff auf Musik verweigert</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>Musikbibliothek</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>Musik wird geöffnet …</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>Wird geöffnet …</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>Keine Videos</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>Keine Bilder</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>Zugriff auf Medien verweigert</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Foto kann nicht geöffnet werden (Code=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Musik kann nicht geöffnet werden (Code=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Video kann nicht geöffnet werden (Code=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>Nur Bilder anzeigen</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>Nur Videos anzeigen</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>Nur Musik anzeigen</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>Medien aus der Foto- und Musikbibliothek des Systems anzeigen</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>Medien aus der mitgelieferten Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>Medien aus dem Ordner „Lokale Dateien“ anzeigen</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>Ziehen Sie diesen Griff nach unten, um den Medien-Explorer einzublenden, und nach oben, um ihn auszublenden.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>Sie können Material aus dem Medien-Explorer ziehen und direkt an der gewünschten Stelle einer Spur ablegen.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Keine Bilder</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Foto kann nicht geöffnet werden (Code=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>Keine Videos</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Video kann nicht geöffnet werden (Code=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>Lokale Musik</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Musik kann nicht geöffnet werden (Code=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>Diese Seite kann hier nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>Die Zeichnung konnte nicht gespeichert werden: Der Datenträger ist möglicherweise voll oder der Projektordner nicht beschreibbar. Die vorherige Zeichnung bleibt erhalten; geben Sie Speicherplatz frei und tippen Sie erneut auf „Fertig“, oder verwerfen Sie die Zeichnung.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>Zeichnung nicht gespeichert</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Text hier eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Ein Bild einfügen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Bilddateien (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>Volltonfarbe</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Linearer Verlauf</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Radialer Verlauf</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Kreisförmig</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastisch</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Abprallen</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>Auf alle Übergänge anwenden</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Kein Eingabegerät</translation>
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
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>Export unterbrochen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>Film wird exportiert …</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Bitte schließen Sie %1 nicht und sperren Sie das Gerät nicht.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>Verbleibende Zeit – %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>Kein Videoplayer konnte den Film öffnen</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>Übergänge</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>Vorschaugröße</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Bildschirm füllen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Zeichnung bearbeiten</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Nach %1 kopieren</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Nach %1 verschieben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>Festes Titelbild</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>Festes Titelbild in der Filmübersicht anzeigen</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>Bitte einen Namen eingeben</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>Ein Name darf weder „/“ noch „\“ enthalten</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>Ein Name darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>Bitte warten Sie, bis der laufende Vorgang beendet ist</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>Elemente konnten nicht entfernt werden</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>Ein Element mit dem Namen „%1“ ist bereits vorhanden</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 Kopie %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>Neuer Film</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>Neuer Film %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>Film konnte nicht dupliziert werden</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>Ein Film mit diesem Namen ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>Film wird dupliziert …</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>Neuer Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>Filmdatei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>Film konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>Kein Ordner „%1“</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>Elemente werden kopiert …</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>Elemente werden verschoben …</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>%n Element kopiert</numerusform>
            <numerusform>%n Elemente kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>%n Element verschoben</numerusform>
            <numerusform>%n Elemente verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>Projektdatei konnte nicht geöffnet werden</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(%n Element)</numerusform>
            <numerusform>(%n Elemente)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(1 Element)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Leer)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>„%1“ ist in einem Klipzar-Editor geöffnet. Verlassen Sie es dort zuerst.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Projektnamen eingeben</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Projekt nicht erstellt</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ordnernamen eingeben</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>Ordner nicht erstellt</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Element umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>Film duplizieren</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>Filmnamen eingeben</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>Duplizieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>Elemente entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Element wirklich entfernen?</numerusform>
            <numerusform>Möchten Sie %n Elemente wirklich entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Element entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>Projekt archivieren</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>Möchten Sie das Projekt „%1“ archivieren und zu den Archiven hinzufügen?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>Projekt wird archiviert …</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Nicht genug Speicherplatz</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>Zum Archivieren dieses Projekts reicht der Speicherplatz nicht. Es werden etwa %1 mehr benötigt.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>Fehler beim Archivieren des Projekts (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>Archivieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>Projekt archiviert</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>Archiv wird importiert …</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>Zum Importieren dieses Archivs reicht der Speicherplatz nicht. Es werden etwa %1 mehr benötigt.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>Fehler beim Importieren des Archivs (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>Arbeitet an einem Film</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>Datei wird importiert …</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>Datei wird gesendet …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>Projektarchive</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>Filme, Bilder, Töne, Schriftarten und Projektarchive</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>%1-Feedback</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>Wie gefällt Ihnen Klipzar? Welche Funktionen wünschen Sie sich in der nächsten Version? Oder möchten Sie einen Fehler melden? Erzählen Sie uns alles über Klipzar.



&lt;Von %1 v%2 auf %3 mit Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Zum Speichern des fertigen Videos reicht der Speicherplatz nicht. Es werden etwa %1 mehr benötigt. 

Sie können Platz schaffen, indem Sie Elemente auf %2 löschen.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>der Festplatte dieses Computers</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>Nicht genug Speicherplatz.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 – Archive</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 – Lokale Dateien</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;Ziehen Sie Dateien in dieses Fenster oder laden Sie neue Dateien mit der Schaltfläche „Dateien hochladen&amp;hellip;“ hoch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>Dateien hochladen&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>%1 wird hochgeladen …</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 hochgeladen</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>Hochladen von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>„%1“ kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>Hier können nur Projektarchive (.%1-Dateien) hochgeladen werden.</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 ist größer als %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>Ein Upload muss seine Länge angeben.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>Es wurde keine Datei hochgeladen.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>Für diesen Upload reicht der Speicherplatz nicht.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>Wird aus der Bibliothek gelesen …</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Zum Exportieren des Films reicht der Speicherplatz nicht. Es werden etwa %1 mehr benötigt. 

Sie können Platz schaffen, indem Sie Elemente auf %2 löschen.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>Das Foto konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>Die Aufnahme konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>Kein Projekt „%1“</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>Das Video konnte nicht aus der Bibliothek gelesen werden (Code=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>Archive werden nur in die Projekte entpackt</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>Kein Mikrofon</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>Das Mikrofon „%1“ liefert keinen 16-Bit-Ton.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>Das Mikrofon „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>Das Mikrofon „%1“ ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>Die Aufnahme kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>Das Mikrofon hat aufgehört. Die Aufnahme bleibt bis %1 s erhalten.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>Der Datenträger ist voll. Die Aufnahme bleibt bis %1 s erhalten.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>Die Aufnahme kann nicht weiter geschrieben werden (%1). Sie bleibt bis %2 s erhalten.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Es wurde nichts aufgenommen.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>Farbeinstellungen auf alle Videosegmente angewendet</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>Bearbeitung auf %n Videosegment angewendet</numerusform>
            <numerusform>Bearbeitung auf %n Videosegmente angewendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>Farbeinstellungen auf alle Bildsegmente angewendet</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>Bearbeitung auf %n Bildsegment angewendet</numerusform>
            <numerusform>Bearbeitung auf %n Bildsegmente angewendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>Farbeinstellungen auf alle Zeichnungssegmente angewendet</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>Bearbeitung auf %n Zeichnungssegment angewendet</numerusform>
            <numerusform>Bearbeitung auf %n Zeichnungssegmente angewendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>Farbeinstellungen auf alle Textsegmente angewendet</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>Bearbeitung auf %n Textsegment angewendet</numerusform>
            <numerusform>Bearbeitung auf %n Textsegmente angewendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>Bearbeitung auf %n Musiksegment angewendet</numerusform>
            <numerusform>Bearbeitung auf %n Musiksegmente angewendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>Bearbeitung auf %n Sprachsegment angewendet</numerusform>
            <numerusform>Bearbeitung auf %n Sprachsegmente angewendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>Farbeinstellungen auf alle %1-Segmente angewendet</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar speichert nur den Speicherort des gewählten Videos. Wird das Video später entfernt, lässt sich das Projekt womöglich nicht mehr laden.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Bitte einen Moment warten</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>Nichts zu exportieren</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>Die Vorschau ist beschäftigt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>Der Projektordner liegt für einen Export zu tief. Bitte verschieben oder benennen Sie das Projekt um.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>Beim Exportieren des Films ist ein Fehler aufgetreten. (Fehlercode = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Bitte schließen Sie %1 nicht und sperren Sie das Gerät nicht.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>Speichern in der Fotobibliothek fehlgeschlagen. Stattdessen unter „Lokale Dateien“ gespeichert.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>Zeitleiste an die Stelle schieben, deren Bild übernommen werden soll</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>Bild in der Fotobibliothek gespeichert</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>Datei konnte nicht aus der Cloud geladen werden (Code=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>Wird aus der Cloud geladen …</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>Datei konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>Die aufgenommene Tondatei kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>Projekt konnte nicht konvertiert werden</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Projekt konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>Dieses Filmprojekt ist beschädigt.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>Projekt einer neueren Version</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar kann Filmprojekte einer neueren Version nicht öffnen. Bitte aktualisieren Sie Klipzar auf die neueste Version.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>Fehler beim Öffnen der Eigenschaften (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>Die Vorschau kann auf diesem Bildschirm nicht zeichnen (OpenGL ES 3.0 wird benötigt).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Wird geöffnet …</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>Fehler beim Öffnen des Projekts (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>Vorgang konnte nicht aufgezeichnet werden</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Film konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>Enthält keinen Ton</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;Musik&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;Kein Text&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Projekt bereits geöffnet</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>Das Projekt „%1“ ist in einem anderen Klipzar-Editor geöffnet. Verlassen Sie es dort und öffnen Sie es dann hier.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>Zu viele Clips werden gleichzeitig abgespielt: „%1“ wird ausgelassen. Lege weniger Clips übereinander.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>Beschleunigung: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>Beschleunigung: %1 In</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 In</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>Beschleunigung: %1 Out</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 Out</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>Beschleunigung: %1 InOut</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 InOut</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Kreisförmig</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastisch</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Abprallen</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>Musik wird geöffnet …</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Keine Bilder</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>Frech</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Fröhlich</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>Puppe</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>Stadion</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>Am See</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mechanisch</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>Zögernd</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reise</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>Lachender Geist</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piepton</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>Schulglocke</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>Kirchenglocke</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>Geschäftiges Büro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>Großer Aufprall</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>Faustschlag</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Jubel</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>Schrei</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>Ähhh</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>Panisches Schreien</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>Lachende Menge</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>Hmm</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>Fingerschnippen</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>Ohrfeige</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfiff</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>Erscheinen</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Überraschung</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Kameraverschluss</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>Tickende Uhr</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Plopp</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>Timer-Ticken</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Gummiband</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>Empfangsglocke</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>Tastaturtippen</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>Kameraverschluss 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>Klopfen</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>Vibrierendes Smartphone</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>Freundschaftsanfrage</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>Tippen auf dem Handy</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>Türklingel</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musikalisch</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>Monophoner Beat</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Trommel</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>Windspiel</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafon</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>Harfe 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>Harfe 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>Schiebeschalter</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>Tacker</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>Wurfmesser</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>Wusch</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>Eilmeldung</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>Schnelles Vorbeifahren</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>Zugglocke</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>Polizei 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>Polizei 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>Quietschende Reifen</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>Düsenjet-Überflug</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>Motor im Leerlauf</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>Düsenjet-Landung</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Krankenwagen</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>Drossel</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>Hundebellen</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Affe</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Schaf</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>Hahnenschrei</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Henne</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>Krähe</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>Fliegen</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>Comic-Wörter</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>Abgerundete Ecken</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>%1/%n Segment ausgewählt</numerusform>
            <numerusform>%1/%n Segmenten ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>Doppeltippen Sie auf ein Segment, um es zu bearbeiten, und erneut, um die Bearbeitung zu beenden.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>Halten Sie ein Segment gedrückt, bis der gelbe Rahmen erscheint, und ziehen Sie es dann an die gewünschte Stelle.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>Lücke einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>Möchten Sie die gespeicherten Segmenteigenschaften wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>Segmenteigenschaften zurückgesetzt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>Layout des Editors</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>Standarddauer für Fotos</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>Standarddauer für Text</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>Standarddauer für Zeichnungen</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>Segmenteigenschaften merken und anwenden</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>Segmenteigenschaften speichern und auf neu hinzugefügte Segmente anwenden</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>Gespeicherte Eigenschaften zurücksetzen</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>Beim Verschieben automatisch ausrichten</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>Hilfslinien zeigen, wenn ein Objekt zur Mitte oder zu den Rändern bewegt wird, und beim Einrasten spürbar rückmelden.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Hardwarebeschleunigung</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>Ein: hohe Leistung, geringere Kompatibilität</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>Aus: bessere Kompatibilität, geringere Leistung</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A default duration in seconds, such as &quot;2.0s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Rahmenbreite &amp; -farbe</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>Texthintergrund</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Abgerundete Ecken</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Rahmenbreite &amp; -farbe</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>Textgröße &amp; -farbe</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>Eigenes Bild …</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Ein Bild einfügen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Bilddateien (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>Halten Sie eine Werkzeugschaltfläche gedrückt, um ihren Hilfetipp zu sehen.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>Übergänge</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>⊕ fügt einen Übergang hinzu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Übergang hinzufügen</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>Beschleunigung</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB-Übertragung</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>„%1“ ist zu groß zum Öffnen: %2 × %3 Pixel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>„%1“ ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>„%1“ kann nicht abgespielt werden</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>Alle Videos</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Video kann nicht geöffnet werden (Code=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>Videowerkzeuge</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Standbild aus Video übernehmen</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>die Aufnahme hat die größte Länge erreicht, die eine WAV-Datei fasst</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>Diese Seite benötigt eine Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>Prüfen Sie, ob dieser Computer mit dem Internet verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>Server konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>WLAN-Übertragung</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>Stellen Sie sicher, dass beide Computer im selben Netzwerk sind. Verlassen Sie diese Seite nicht und lassen Sie diesen Computer während der Übertragung nicht in den Ruhezustand wechseln.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>Öffnen Sie die folgende Adresse im Browser des anderen Computers.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet …</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>Was möchten Sie mit dieser Projektdatei tun?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>Dieser Film ist beschädigt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>Film konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>Der Ordner „%1“ ist kein Projekt im Projektordner.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Verlassen Sie zuerst das Projekt „%1“ und öffnen Sie dann „%2“.</translation>
    </message>
</context>
</TS>
