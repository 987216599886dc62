<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>Archivi</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>Cerca negli archivi</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>Nessun archivio</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>Come esportare e importare i progetti di filmati?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>Aggiungi archivi</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>Apri archivio</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Estrai progetto dall’archivio</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Apri in…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Salva una copia…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smussatura</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>Colore chiave</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Aggiungi/modifica transizione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Intonazione</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Cambia velocità</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>Rallentatore/Accelerato</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Cambia foto</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Modifica disegno</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Ritaglio e sfumatura</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>Cambia dimensione/colore del testo</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>Seleziona il carattere del testo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Angoli arrotondati</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>Cambia lo sfondo del testo</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>Allineamento testo: a sinistra</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Cattura immagine dal video</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Prospettiva (posizionamento a quattro punti)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Applica a tutti i segmenti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Ritorno</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Aggiungi transizione</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>Allineamento testo: al centro</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>Allineamento testo: a destra</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Altri colori…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nessuno]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[Mono]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[Freddo]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[Caldo]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[Giallo]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>Schema colori salvato</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>Impossibile salvare lo schema colori</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>Rimuovi schema</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>Vuoi davvero rimuovere lo schema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>Rimozione dello schema non riuscita</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>Salva come schema…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Applica a tutti i segmenti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Ritorno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>Salva come schema</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>Sfumatura </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>Editor video</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Crea filmati con clip, foto, titoli e musica su una timeline multitraccia</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Archivio di progetto Klipzar</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>Ritaglio…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Disegno…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>Apertura…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>Nessun segmento in modifica</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>Matita libera</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerografo</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>Cancella disegno</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Linea retta</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rettangolo (contorno)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rettangolo (pieno)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>Rettangolo arrotondato (contorno)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>Rettangolo arrotondato (pieno)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>Cerchio (contorno)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Cerchio (pieno)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Ellisse (contorno)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Ellisse (piena)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>Triangolo (contorno)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>Triangolo (pieno)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>Rombo (contorno)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>Rombo (pieno)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>Pentagramma (contorno)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>Pentagramma (pieno)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>Pentagono (contorno)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>Pentagono (pieno)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>Cuore (contorno)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>Cuore (pieno)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>Salva nell’album</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Inserisci testo</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>Durezza del tratto</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Gradiente lineare</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Gradiente radiale</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>Passa tra matita e gomma</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>Dimensione testo</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Allineamento testo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Inserisci un’immagine</translation>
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
        <translation>Testo</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>Voce fuori campo</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio da %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>Seleziona il tipo di media</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>Sposta la timeline nel punto in cui dividere</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>Duplica e accorcia le transizioni</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>Non accorciare le transizioni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>Modalità sovrascrittura attiva</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>Modalità inserimento attiva</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>Alterna inserimento/sovrascrittura
Attuale: sovrascrittura</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>Alterna inserimento/sovrascrittura
Attuale: inserimento</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>Cosa fare con le transizioni esistenti?</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Modifica disegno</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Cambia foto</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Nessun colore</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Salvataggio del filmato non riuscito</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>Non è stato possibile scrivere sul disco le modifiche di questa sessione. Libera spazio ed esci di nuovo per salvarle, oppure esci senza salvarle.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>Resta nell’editor</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Trasferimento USB</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Trasferimento Wi-Fi</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>Importa file…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>%n file aggiunto</numerusform>
            <numerusform>%n file aggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 non è leggibile come carattere e non è stato aggiunto.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importa caratteri</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>%n carattere aggiunto</numerusform>
            <numerusform>%n caratteri aggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>I miei caratteri</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>Ricarica i miei caratteri</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>Nessun carattere</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>Come installare i caratteri?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Sblocca proporzioni</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Ritaglio e sfumatura</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Prospettiva (posizionamento a quattro punti)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Angolo in alto a destra</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Angolo in basso a destra</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Angolo in basso a sinistra</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>Il servizio GIF ha inoltrato la richiesta a un indirizzo non sicuro</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>La risposta del servizio GIF è troppo grande</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>Il servizio GIF non risponde</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>Errore di rete (codice di stato=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>Errore di analisi dei dati (codice=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>Errore di rete (codice=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>Errore di rete (codice=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>Errore di download: l’indirizzo non è sicuro</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>Download del file…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>Errore di download: il file supera %1 MB</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>Errore di download: il server ha smesso di rispondere</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>Errore di download (codice=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>Download non riuscito (codice di stato=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>Errore di download: il file non è una GIF né un’immagine</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>Errore di download: impossibile salvare il file</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>Errore di download: il server è troppo lento</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Errore di download: l’immagine è troppo grande (%1 × %2 pixel)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>Cerca su GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>La ricerca di GIF non è configurata: la sua chiave di servizio va nell’impostazione «GiphyApiKey» o nella variabile d’ambiente KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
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
        <translation>Tutte le immagini</translation>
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
        <translation>Impossibile aprire la foto (codice=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>Nuovo elemento</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Aggiungi/modifica transizione</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Applica a tutti i segmenti</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>Torna indietro</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>Spazio insufficiente per un’altra transizione</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>Dissolvenza in entrata e in uscita</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Dissolvenza in uscita</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>Entra da sinistra ed esce a destra</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>Entra da destra ed esce a sinistra</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>Entra da sinistra</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>Esce a sinistra</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>Entra da destra</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>Esce a destra</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>Entra dall’alto ed esce in basso</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>Entra dal basso ed esce in alto</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>Entra dall’alto</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>Esce in alto</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>Entra dal basso</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>Esce in basso</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>Rimpicciolisci in entrata e in uscita</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>Ingrandisci in entrata e in uscita</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>Entra rimpicciolendo</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>Esce rimpicciolendo</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>Entra ingrandendo</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>Esce ingrandendo</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>Apertura e chiusura</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>Chiusura</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>Tendina in entrata e in uscita</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>Tendina in entrata</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>Tendina in uscita</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>Transizione personalizzata</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>Tipo di andamento applicato a tutte le transizioni</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>File locali</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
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
        <translation>GIF di GIPHY</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>Sticker di GIPHY</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Effetti sonori</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>File locali</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>Qui vengono mostrati tutti i file multimediali importati da altre app o da un computer.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>Ulteriori informazioni sui file locali</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Estrai progetto dall’archivio</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Apri in…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Salva una copia…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nessun file</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>Accesso alla musica negato</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>Libreria musicale</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>Apertura della musica…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>Nessuna musica</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>Apertura…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>Nessun video</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>Accesso ai media negato</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Impossibile aprire la foto (codice=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Impossibile aprire la musica (codice=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Impossibile aprire il video (codice=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>Mostra solo immagini</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>Mostra solo video</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>Mostra solo musica</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>Mostra i media delle librerie Foto e Musica del sistema</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>Mostra i media della libreria integrata</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>Mostra i media della cartella «File locali»</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>Trascina questa maniglia verso il basso per mostrare l’esploratore media e verso l’alto per nasconderlo.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>Puoi trascinare un filmato dall’esploratore media e rilasciarlo direttamente nel punto desiderato di una traccia.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Impossibile aprire la foto (codice=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>Nessun video</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Impossibile aprire il video (codice=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>Nessuna musica</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>Musica locale</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Impossibile aprire la musica (codice=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>Questa pagina non può essere mostrata qui.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>Intonazione</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>Non è stato possibile salvare il disegno: il disco potrebbe essere pieno o la cartella del progetto non scrivibile. Il disegno precedente è conservato; libera spazio e premi di nuovo Fine, oppure annulla il disegno.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>Salvataggio del disegno non riuscito</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Inserisci il testo qui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Inserisci un’immagine</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>File immagine (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>Colore pieno</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Gradiente lineare</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Gradiente radiale</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circolare</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>Ritorno</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastico</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rimbalzo</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>Tipo di andamento</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>Applica a tutte le transizioni</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Nessun dispositivo di ingresso</translation>
    </message>
</context>
<context>
    <name>PopupMovieExportingViewBox</name>
    <message>
        <source>SD - 360P</source>
        <translation>SD - 360p</translation>
    </message>
    <message>
        <source>SD - 540P</source>
        <translation>SD - 540p</translation>
    </message>
    <message>
        <source>HD - 720P</source>
        <translation>HD - 720p</translation>
    </message>
    <message>
        <source>Full HD - 1080P</source>
        <translation>Full HD - 1080p</translation>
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
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>Esportazione interrotta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>Esportazione del filmato…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Non chiudere %1 e non bloccare il dispositivo.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>Tempo rimanente stimato: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Fotogrammi al secondo</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>Nessun lettore video è riuscito ad aprire il filmato</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>Transizioni</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>Scala anteprima</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Riempi lo schermo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Modifica disegno</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>Filmati</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copia in %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Sposta in %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Nessun colore</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>Immagine di copertina fissa</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>Mostra un’immagine di copertina fissa nella pagina Filmati</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>Un nome non può iniziare con un punto</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>Un nome non può contenere «/» o «\\»</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>Un nome non può contenere caratteri di controllo</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Il nome è troppo lungo</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>Attendi la fine dell’operazione in corso</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>Rimozione degli elementi non riuscita</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Rinomina non riuscita</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>Esiste già un elemento con il nome «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 copia</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 copia %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>Nuovo filmato</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>Nuovo filmato %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>Duplicazione del filmato non riuscita</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>Esiste già un filmato con questo nome</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>Duplicazione del filmato…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>Impossibile creare la nuova cartella</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>Impossibile creare il file del filmato</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>Spostamento del filmato non riuscito</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>Nessuna cartella «%1»</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>Copia degli elementi…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>Spostamento degli elementi…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>%n elemento copiato</numerusform>
            <numerusform>%n elementi copiati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>%n elemento spostato</numerusform>
            <numerusform>%n elementi spostati</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>Impossibile aprire il file del progetto</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(%n elemento)</numerusform>
            <numerusform>(%n elementi)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(1 elemento)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Vuota)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>&quot;%1&quot; è aperto in un editor di Klipzar. Chiudilo prima lì.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>Filmati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Inserisci il nome del progetto</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Creazione del progetto non riuscita</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Inserisci il nome della cartella</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>Creazione della cartella non riuscita</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Rinomina elemento</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>Inserisci il nome dell’elemento</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Rinomina non riuscita</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>Duplica filmato</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>Inserisci il nome del filmato</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>Duplicazione non riuscita</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>Rimuovi elementi</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>Vuoi davvero rimuovere %n elemento?</numerusform>
            <numerusform>Vuoi davvero rimuovere %n elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Rimuovi elemento</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>Vuoi davvero rimuovere l’elemento «%1»?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>Copia degli elementi non riuscita</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>Spostamento degli elementi non riuscito</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>Archivia progetto</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>Vuoi archiviare il progetto «%1» e inviarlo alla libreria Archivi?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivia</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>Archiviazione del progetto…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>Lo spazio di archiviazione non basta per archiviare questo progetto. Servono circa %1 in più.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>Errore durante l’archiviazione del progetto (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>Archiviazione del progetto non riuscita</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>Archiviazione del progetto completata</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>Importazione dell’archivio…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>Lo spazio di archiviazione non basta per importare questo archivio. Servono circa %1 in più.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>Importazione completata</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>Errore durante l’importazione dell’archivio (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Classico</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>Al lavoro su un filmato</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>Importazione del file…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>Invio del file…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>Archivi di progetto</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>Filmati, immagini, suoni, caratteri e archivi di progetto</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Salva una copia</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>Feedback su %1</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>Cosa pensi di Klipzar? Quali funzioni vorresti nella prossima versione di Klipzar? Oppure vuoi segnalare un bug? Raccontaci tutto su Klipzar.



&lt;Da %1 v%2 su %3 con Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Lo spazio di archiviazione non basta per salvare il video finale. Servono circa %1 in più. 

Puoi liberare spazio eliminando elementi su %2.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>il disco di questo computer</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>Spazio di archiviazione insufficiente.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - Archivi</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - File locali</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;Trascina i file su questa finestra o usa il pulsante «Carica file&amp;hellip;» per caricare nuovi file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>Carica file&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Caricamento di %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 caricato</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>Caricamento di %1 non riuscito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» non può essere usato come nome di file.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>Qui si possono caricare solo archivi di progetto (file .%1).</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 supera %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>Un caricamento deve indicare la propria lunghezza.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>Nessun file caricato.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>Lo spazio di archiviazione non basta per questo caricamento.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>Lettura dalla libreria…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Lo spazio di archiviazione non basta per esportare il filmato. Servono circa %1 in più. 

Puoi liberare spazio eliminando elementi su %2.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>Impossibile leggere la foto.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>Impossibile scrivere la registrazione.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>Nessun progetto «%1»</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Apertura del file non riuscita</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>Lettura del video dalla libreria non riuscita (codice=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>Gli archivi vengono estratti solo nei progetti</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>Nessun microfono</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>Il microfono «%1» non fornisce audio a 16 bit.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>Impossibile aprire il microfono «%1».</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>Il microfono «%1» non è più collegato.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere la registrazione in «%1»: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>Il microfono si è fermato. La registrazione è conservata fino a %1 s.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>Il disco è pieno. La registrazione è conservata fino a %1 s.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>Impossibile continuare a scrivere la registrazione (%1). È conservata fino a %2 s.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Non è stato registrato nulla.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>Impostazioni colore applicate a tutti i segmenti video</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>Proprietà applicate a %n segmento video</numerusform>
            <numerusform>Proprietà applicate a %n segmenti video</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>Impostazioni colore applicate a tutti i segmenti immagine</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>Proprietà applicate a %n segmento immagine</numerusform>
            <numerusform>Proprietà applicate a %n segmenti immagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>Impostazioni colore applicate a tutti i segmenti disegno</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>Proprietà applicate a %n segmento disegno</numerusform>
            <numerusform>Proprietà applicate a %n segmenti disegno</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>Impostazioni colore applicate a tutti i segmenti testo</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>Proprietà applicate a %n segmento testo</numerusform>
            <numerusform>Proprietà applicate a %n segmenti testo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>Proprietà applicate a %n segmento musica</numerusform>
            <numerusform>Proprietà applicate a %n segmenti musica</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>Proprietà applicate a %n segmento voce</numerusform>
            <numerusform>Proprietà applicate a %n segmenti voce</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>Impostazioni colore applicate a tutti i segmenti %1</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar salva solo la posizione del video selezionato: se in futuro il video viene rimosso, il progetto potrebbe non caricarsi.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Attendi un momento</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>Nessun contenuto da esportare</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>L’anteprima è occupata. Riprova.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>La cartella del progetto è troppo annidata per un’esportazione. Sposta o rinomina il progetto.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>Si è verificato un errore durante l’esportazione del filmato. (codice di errore = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>Esportazione annullata</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Non chiudere %1 e non bloccare il dispositivo.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>Salvataggio in Foto non riuscito. Salvato invece in File locali.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>Sposta la timeline nel punto dell’immagine da catturare</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>Immagine salvata in Foto</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Apertura del file non riuscita</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>Download del file dal cloud non riuscito (codice=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>Download dal cloud…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>Spostamento del file non riuscito</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>Copia del file non riuscita</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>Impossibile spostare il file audio registrato</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>Conversione del progetto non riuscita</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Apertura del progetto non riuscita</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>Il progetto del filmato è danneggiato.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>Progetto di una versione successiva</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar non può aprire un progetto di filmato di una versione successiva. Aggiorna Klipzar all’ultima versione.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>Errore durante l’apertura delle proprietà (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>L’anteprima non può disegnare su questo schermo (serve OpenGL ES 3.0).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Apertura…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>Errore durante l’apertura del progetto (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>Impossibile registrare l’operazione</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Salvataggio del filmato non riuscito</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>Nessun audio presente</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;Musica&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;Nessun testo&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>Nessuna operazione da annullare</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>Nessuna operazione da ripetere</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Progetto già aperto</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>Il progetto &quot;%1&quot; è aperto in un altro editor di Klipzar. Chiudilo lì, poi aprilo qui.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>Troppi clip in riproduzione contemporaneamente: &quot;%1&quot; viene escluso. Sovrapponi meno clip.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Tipo di andamento: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>Tipo di andamento: %1 in entrata</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 in entrata</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>Tipo di andamento: %1 in uscita</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 in uscita</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>Tipo di andamento: %1 in entrata e uscita</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 in entrata e uscita</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circolare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Ritorno</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastico</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rimbalzo</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>Apertura della musica…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>Amore</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>Birichino</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Allegro</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>Bambola</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>Stadio</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>Sul lago</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Meccanico</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>Esitante</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viaggio</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>Fantasma che ride</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>Campanella della scuola</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>Campana della chiesa</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>Ufficio affollato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>Grande impatto</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>Pugno</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Acclamazione</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>Urlo</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>Ehm</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>Urla di panico</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>Folla che ride</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>Mmh</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>Schiocco di dita</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>Schiaffo</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Fischio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>Apparizione</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Sorpresa</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>Ticchettio dell’orologio</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>Ticchettio del timer</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>Sparo</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastico</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>Campanello da reception</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>Digitazione su tastiera</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>Otturatore 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Successo</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>Bussare</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>Smartphone che vibra</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>Richiesta di amicizia</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>Digitazione sul telefono</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>Telefono che squilla</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>Campanello</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musicali</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>Ritmo monofonico</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Tamburo</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>Campane a vento</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>Arpa 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>Arpa 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transizioni</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>Interruttore a scorrimento</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>Spillatrice</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>Coltello da lancio</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>Whoosh</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>Ultime notizie</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>Passaggio veloce</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicoli</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>Campana del treno</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>Polizia 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>Polizia 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>Stridio di gomme</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>Sorvolo di un jet</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>Motore al minimo</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>Atterraggio di un jet</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulanza</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>Tordo</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>Abbaio</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Scimmia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Pecora</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>Canto del gallo</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Gallina</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>Corvo</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>Mosche</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>Emoticon</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Festa</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amore</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>Parole da fumetto</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>Angoli arrotondati</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>%1/%n segmento selezionato</numerusform>
            <numerusform>%1/%n segmenti selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>Tocca due volte un segmento per modificarlo e toccalo di nuovo due volte per uscire dalla modifica.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>Tieni premuto un segmento finché non compare la cornice gialla, poi trascinalo dove vuoi.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>Annulla selezione</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>Inserisci spazio vuoto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>Vuoi davvero reimpostare le proprietà dei segmenti salvate?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>Proprietà dei segmenti reimpostate</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>Layout dell’editor video</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>Durata predefinita foto</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>Durata predefinita testo</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>Durata predefinita disegni</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>Salva/applica proprietà dei segmenti</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>Salva le proprietà dei segmenti e applicale ai nuovi segmenti</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>Reimposta proprietà salvate</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>Allineamento automatico spostando oggetti</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>Mostra le guide quando sposti un oggetto verso il centro o i bordi e usa il feedback aptico quando si aggancia alle guide.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Accelerazione hardware</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>Attiva: prestazioni elevate, compatibilità ridotta</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>Disattiva: compatibilità migliore, prestazioni ridotte</translation>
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
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Dimensione e colore del bordo</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>Sfondo del testo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Angoli arrotondati</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Dimensione e colore del bordo</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>Dimensione e colore del testo</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>Immagine personalizzata…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Inserisci un’immagine</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>File immagine (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>Tieni premuto un pulsante strumento per vederne il suggerimento.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>Transizioni</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>Premi ⊕ per aggiungere una transizione</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Aggiungi transizione</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>Tipo di andamento</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Trasferimento USB</translation>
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
        <translation>Centro assistenza</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>«%1» è troppo grande per essere aperto: %2 × %3 pixel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>«%1» non è un’immagine leggibile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>Impossibile riprodurre «%1»</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>Tutti i video</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Impossibile aprire il video (codice=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>Strumenti video</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Cattura immagine dal video</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>la registrazione ha raggiunto la dimensione massima di un file WAV</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>Questa pagina richiede una connessione di rete</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>Verifica che questo computer sia connesso a Internet, poi riprova.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>Avvio del server non riuscito</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Trasferimento Wi-Fi</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>Assicurati che questo computer e l’altro siano sulla stessa rete. Non lasciare questa pagina e non mettere in stop questo computer durante il trasferimento.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>Apri il seguente indirizzo nel browser dell’altro computer.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>Filmati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>Cosa vuoi fare con questo file di progetto?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>Questo filmato è danneggiato e non può essere aperto.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>Apertura del filmato non riuscita</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>La cartella &quot;%1&quot; non è un progetto della cartella dei progetti.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Esci prima dal progetto &quot;%1&quot;, poi apri &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
