<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>Buscar en archivos comprimidos</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>No hay archivos comprimidos</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>¿Cómo exportar e importar proyectos de película?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>Añadir archivos comprimidos</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>Abrir archivo comprimido</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Desarchivar proyecto</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Abrir en…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Guardar una copia…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>Color clave</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Añadir/editar transición</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Cambiar velocidad</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>Cámara lenta/rápida</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Cambiar foto</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Editar dibujo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Recorte y desvanecimiento</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>Cambiar tamaño/color del texto</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>Seleccionar fuente del texto</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Esquinas redondeadas</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>Cambiar fondo del texto</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>Alineación del texto: izquierda</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Capturar imagen del vídeo</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspectiva (posicionamiento de cuatro puntos)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Restaurar valor predeterminado</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Aplicar a todos los segmentos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Añadir transición</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>Alineación del texto: centro</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>Alineación del texto: derecha</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>Usados recientemente</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Más colores…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[Mono]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[Frío]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[Cálido]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[Amarillo]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>Esquema de color guardado</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>No se puede guardar el esquema de color</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>Eliminar esquema</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>¿Seguro que quieres eliminar el esquema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>No se pudo eliminar el esquema</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Esquemas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>Guardar como esquema…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Aplicar a todos los segmentos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>Guardar como esquema</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>Desvanecimiento </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>Editor de vídeo</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Crea películas con clips, fotos, títulos y música en una línea de tiempo de varias pistas</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Archivo de proyecto de Klipzar</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>Recortando…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>Editando…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Dibujando…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>Abriendo…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>Ningún segmento en edición</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>Lápiz libre</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerógrafo</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>Borrar dibujo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Línea recta</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rectángulo (contorno)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rectángulo (relleno)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>Rectángulo redondeado (contorno)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>Rectángulo redondeado (relleno)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>Círculo (contorno)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Círculo (relleno)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Elipse (contorno)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Elipse (relleno)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>Triángulo (contorno)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>Triángulo (relleno)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>Rombo (contorno)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>Rombo (relleno)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>Pentagrama (contorno)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>Pentagrama (relleno)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>Pentágono (contorno)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>Pentágono (relleno)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>Corazón (contorno)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>Corazón (relleno)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>Guardar en el álbum</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>Dureza del trazo</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Degradado lineal</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Degradado radial</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>Cambiar entre lápiz y borrador</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Alineación del texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insertar una imagen</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>Voz en off</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio de %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>Seleccionar tipo de medio</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>Mueve la línea de tiempo al punto de división</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>Duplicar y acortar las transiciones</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>No acortar las transiciones</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>Modo sobrescribir activado</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>Modo insertar activado</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>Alternar modo insertar/sobrescribir
Actual: sobrescribir</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>Alternar modo insertar/sobrescribir
Actual: insertar</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>¿Qué hacer con las transiciones existentes?</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Editar dibujo</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Cambiar foto</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sin color</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>No se pudo guardar la película</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>Los cambios de esta sesión no se pudieron escribir en el disco. Libera espacio y vuelve a salir para guardarlos, o sal sin guardarlos.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>Quedarse en el editor</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Transferencia USB</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Transferencia Wi-Fi</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>Importar archivos…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>%n archivo añadido</numerusform>
            <numerusform>%n archivos añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 no se puede leer como fuente y no se ha añadido.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importar fuentes</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>%n fuente añadida</numerusform>
            <numerusform>%n fuentes añadidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>Mis fuentes</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>Recargar mis fuentes</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>No hay fuentes</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>¿Cómo instalar fuentes?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>Introduce un número</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Desbloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Recorte y desvanecimiento</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Restaurar valor predeterminado</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspectiva (posicionamiento de cuatro puntos)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Esquina superior derecha</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Esquina inferior izquierda</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>No hay imágenes</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>El servicio de GIF redirigió la solicitud a una dirección no segura</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>La respuesta del servicio de GIF es demasiado grande</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>El servicio de GIF no responde</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>Error de red (código de estado=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>Error al analizar los datos (código=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>Error de red (código=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>Error de red (código=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>Error de descarga: la dirección no es segura</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>Descargando archivo…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>Error de descarga: el archivo supera %1 MB</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>Error de descarga: el servidor dejó de responder</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>Error de descarga (código=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>Error en la descarga (código de estado=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>Error de descarga: el archivo no es un GIF ni una imagen</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>Error de descarga: no se puede guardar el archivo</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>Error de descarga: el servidor es demasiado lento</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Error de descarga: la imagen es demasiado grande (%1 × %2 píxeles)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>Buscar en GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>La búsqueda de GIF no está configurada: su clave de servicio va en el ajuste «GiphyApiKey» o en la variable de entorno KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Stickers</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Stickers</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>No se puede abrir la foto (código=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>Nuevo elemento</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Añadir/editar transición</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Aplicar a todos los segmentos</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>No hay espacio para otra transición</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>Aparecer y desaparecer</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Aparecer</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Desaparecer</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>Entrar por la izquierda y salir por la derecha</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>Entrar por la derecha y salir por la izquierda</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>Entrar por la izquierda</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>Salir por la izquierda</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>Entrar por la derecha</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>Salir por la derecha</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>Entrar por arriba y salir por abajo</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>Entrar por abajo y salir por arriba</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>Entrar por arriba</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>Salir por arriba</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>Entrar por abajo</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>Salir por abajo</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>Encoger al entrar y al salir</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>Crecer al entrar y al salir</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>Entrar encogiendo</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>Salir encogiendo</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>Entrar creciendo</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>Salir creciendo</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>Abrir y cerrar</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>Barrido al entrar y al salir</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>Entrar con barrido</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>Salir con barrido</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>Transición personalizada</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>Tipo de aceleración aplicado a todas las transiciones</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Archivos locales</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>Stickers</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIF de GIPHY</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>Stickers de GIPHY</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Efectos de sonido</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>Archivos locales</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>No hay archivos</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>Aquí se muestran todos los archivos multimedia importados desde otras aplicaciones o desde un ordenador.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>Más información sobre los archivos locales</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Desarchivar proyecto</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Abrir en…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>No hay archivos</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>Acceso a la música denegado</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>Biblioteca de música</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>Abriendo música…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>No hay música</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>Abriendo…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>No hay vídeos</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>No hay imágenes</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>Acceso a los medios denegado</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>No se puede abrir la foto (código=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>No se puede abrir la música (código=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>No se puede abrir el vídeo (código=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>Mostrar solo imágenes</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>Mostrar solo vídeos</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>Mostrar solo música</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>Mostrar medios de las bibliotecas de fotos y música del sistema</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>Mostrar medios de la biblioteca integrada</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>Mostrar medios de la carpeta «Archivos locales»</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>Arrastra este tirador hacia abajo para mostrar el explorador de medios y hacia arriba para ocultarlo.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>Puedes arrastrar un clip desde el explorador de medios y soltarlo directamente en el lugar deseado de una pista.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>No hay imágenes</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>No se puede abrir la foto (código=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>No hay vídeos</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>No se puede abrir el vídeo (código=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>No hay música</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>Música local</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>No se puede abrir la música (código=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>Esta página no se puede mostrar aquí.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>No se pudo guardar el dibujo: puede que el disco esté lleno o que la carpeta del proyecto no admita escritura. Se conserva el dibujo anterior; libera espacio y pulsa Hecho de nuevo, o cancela el dibujo.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>No se pudo guardar el dibujo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Escribe el texto aquí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insertar una imagen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Archivos de imagen (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Degradado lineal</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Degradado radial</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebote</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>Tipo de aceleración</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>Aplicar a todas las transiciones</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>No hay dispositivo de entrada</translation>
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
        <translation>Error en la exportación</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>Exportación interrumpida</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>Exportando película…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>No cierres %1 ni bloquees el dispositivo.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>Tiempo restante estimado: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>Ningún reproductor de vídeo pudo abrir la película</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>Transiciones</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>Escala de la vista previa</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Restaurar valor predeterminado</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Llenar la pantalla</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Editar dibujo</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copiar a %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Mover a %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>Imagen de portada fija</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>Mostrar una imagen de portada fija en la página Películas</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>Introduce un nombre</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>Un nombre no puede empezar por un punto</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>Un nombre no puede contener «/» ni «\\»</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>Un nombre no puede contener caracteres de control</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>El nombre es demasiado largo</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>Espera a que termine la operación en curso</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>No se pudieron quitar los elementos</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>Ya existe un elemento llamado «%1»</translation>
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
        <translation>Nueva película</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>Nueva película %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>No se pudo duplicar la película</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>Ya existe una película con ese nombre</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>Duplicando película…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>No se pudo crear el archivo de la película</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>No se pudo mover la película</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>No existe la carpeta «%1»</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>Copiando elementos…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>Moviendo elementos…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>%n elemento copiado</numerusform>
            <numerusform>%n elementos copiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>%n elemento movido</numerusform>
            <numerusform>%n elementos movidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>No se pudo abrir el archivo del proyecto</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(%n elemento)</numerusform>
            <numerusform>(%n elementos)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(1 elemento)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Vacía)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>«%1» está abierto en un editor de Klipzar. Sal de él allí primero.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Introduce el nombre del proyecto</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Error al crear el proyecto</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduce el nombre de la carpeta</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>Error al crear la carpeta</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Cambiar nombre del elemento</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>Introduce el nombre del elemento</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>Duplicar película</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>Introduce el nombre de la película</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>Error al duplicar</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>Quitar elementos</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>¿Seguro que quieres quitar %n elemento?</numerusform>
            <numerusform>¿Seguro que quieres quitar %n elementos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar elemento</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>¿Seguro que quieres quitar el elemento «%1»?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>Error al copiar los elementos</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>Error al mover los elementos</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>Archivar proyecto</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>¿Quieres archivar el proyecto «%1» y enviarlo a la biblioteca de archivos comprimidos?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>Archivando proyecto…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Espacio insuficiente</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>No hay espacio suficiente para archivar este proyecto. Se necesitan unos %1 más.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>Error al archivar el proyecto (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>Error al archivar el proyecto</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>Proyecto archivado</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>Importando archivo comprimido…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>No hay espacio suficiente para importar este archivo comprimido. Se necesitan unos %1 más.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>Importación completada</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>Error al importar el archivo comprimido (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error en la importación</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Clásico</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>Trabajando en una película</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>Importando archivo…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>Enviando archivo…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>Archivos de proyecto</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>Películas, imágenes, sonidos, fuentes y archivos de proyecto</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>Comentarios sobre %1</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>¿Qué opinas de Klipzar? ¿Qué funciones te gustaría ver en la próxima versión de Klipzar? ¿O quieres informar de un error? Cuéntanos todo sobre Klipzar.



&lt;Desde %1 v%2 en %3 con Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>No hay espacio suficiente para guardar el vídeo final. Se necesitan unos %1 más. 

Puedes liberar espacio eliminando elementos en %2.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>el disco de este ordenador</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>No hay espacio suficiente.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - Archivos comprimidos</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - Archivos locales</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;Arrastra y suelta archivos en esta ventana o usa el botón «Subir archivos&amp;hellip;» para subir archivos nuevos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>Subir archivos&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Subiendo %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 subido</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>Error al subir %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» no se puede usar como nombre de archivo.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>Aquí solo se pueden subir archivos de proyecto (archivos .%1).</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 supera %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>Una subida debe indicar su tamaño.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>No se ha subido ningún archivo.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>No hay espacio suficiente para esta subida.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>Leyendo de la biblioteca…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Hacer foto</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>No hay espacio suficiente para exportar la película. Se necesitan unos %1 más. 

Puedes liberar espacio eliminando elementos en %2.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>No se pudo leer la foto.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>No se pudo escribir la grabación.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>No existe el proyecto «%1»</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>Error al leer el vídeo de la biblioteca (código=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>Los archivos comprimidos solo se desarchivan en los proyectos</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>No hay micrófono</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>El micrófono «%1» no ofrece sonido de 16 bits.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>No se puede abrir el micrófono «%1».</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>El micrófono «%1» ya no está conectado.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>No se puede escribir la grabación en «%1»: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>El micrófono se ha detenido. La grabación se conserva hasta %1 s.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>El disco está lleno. La grabación se conserva hasta %1 s.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>La grabación no se puede seguir escribiendo (%1). Se conserva hasta %2 s.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>No se ha grabado nada.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>Ajustes de color aplicados a todos los segmentos de vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>Propiedades aplicadas a %n segmento de vídeo</numerusform>
            <numerusform>Propiedades aplicadas a %n segmentos de vídeo</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>Ajustes de color aplicados a todos los segmentos de imagen</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>Propiedades aplicadas a %n segmento de imagen</numerusform>
            <numerusform>Propiedades aplicadas a %n segmentos de imagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>Ajustes de color aplicados a todos los segmentos de dibujo</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>Propiedades aplicadas a %n segmento de dibujo</numerusform>
            <numerusform>Propiedades aplicadas a %n segmentos de dibujo</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>Ajustes de color aplicados a todos los segmentos de texto</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>Propiedades aplicadas a %n segmento de texto</numerusform>
            <numerusform>Propiedades aplicadas a %n segmentos de texto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>Propiedades aplicadas a %n segmento de música</numerusform>
            <numerusform>Propiedades aplicadas a %n segmentos de música</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>Propiedades aplicadas a %n segmento de voz</numerusform>
            <numerusform>Propiedades aplicadas a %n segmentos de voz</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>Ajustes de color aplicados a todos los segmentos de %1</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar solo guarda la ubicación del vídeo seleccionado, así que si el vídeo se elimina más adelante, el proyecto podría no cargarse.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Espera un momento</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>No hay contenido que exportar</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>La vista previa está ocupada. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>La carpeta del proyecto está demasiado anidada para exportar. Mueve o cambia el nombre del proyecto.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>Se ha producido un error al exportar la película. (código de error = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>No cierres %1 ni bloquees el dispositivo.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>No se pudo guardar en Fotos. Se ha guardado en Archivos locales.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>Mueve la línea de tiempo al punto de la imagen que quieres capturar</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Error en la operación</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>Imagen guardada en Fotos</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>Error al descargar el archivo de la nube (código=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>Descargando de la nube…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>Error al mover el archivo</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>Error al copiar el archivo</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>No se puede mover el archivo de sonido grabado</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>Error al convertir el proyecto</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Error al abrir el proyecto</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>El proyecto de película actual está dañado.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>Proyecto de una versión superior</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar no puede abrir un proyecto de película de una versión superior. Actualiza Klipzar a la última versión.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>Error al abrir las propiedades (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>La vista previa no puede dibujar en esta pantalla (se necesita OpenGL ES 3.0).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Abriendo…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>Error al abrir el proyecto (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>No se pudo registrar la operación</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>No se pudo guardar la película</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>No contiene audio</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;Música&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;Sin texto&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>No hay ninguna operación que deshacer</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>No hay ninguna operación que rehacer</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>El proyecto ya está abierto</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>El proyecto «%1» está abierto en otro editor de Klipzar. Sal de él allí y luego ábrelo aquí.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>Se reproducen demasiados clips a la vez: se omite «%1». Pon menos clips unos encima de otros.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>Tipo de aceleración: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>Tipo de aceleración: %1 de entrada</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 de entrada</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>Tipo de aceleración: %1 de salida</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 de salida</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>Tipo de aceleración: %1 de entrada y salida</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 de entrada y salida</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebote</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>Abriendo música…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>No hay imágenes</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnología</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>Travieso</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Alegre</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>Muñeca</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>Estadio</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>Junto al lago</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mecánico</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>Vacilante</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viaje</translation>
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
        <translation>Peligro</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>Fantasma riendo</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>Timbre escolar</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>Campana de iglesia</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>Oficina ajetreada</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>Gran impacto</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Gente</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>Puñetazo</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Ovación</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>Grito</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>Eeeh</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>Gritos de pánico</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>Multitud riendo</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>Mmm</translation>
    </message>
    <message>
        <source>What</source>
        <translation>¿Qué?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>Chasquido de dedos</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>Bofetada</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>Aparición</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Sorpresa</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Obturador de cámara</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>Tictac de reloj</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>Tictac de temporizador</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>Timbre de recepción</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>Tecleo</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>Obturador de cámara 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>Golpe en la puerta</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>Móvil vibrando</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>Solicitud de amistad</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>Tecleo en el móvil</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>Teléfono sonando</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>Timbre de puerta</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musical</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>Ritmo monofónico</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Tambor</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>Carillón de viento</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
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
        <translation>Transición</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>Interruptor deslizante</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>Grapadora</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>Cuchillo arrojadizo</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>Zas</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>Paso rápido</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>Campana de tren</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>Policía 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>Policía 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>Chirrido de neumáticos</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>Avión a reacción pasando</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>Motor al ralentí</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>Aterrizaje de avión a reacción</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulancia</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>Zorzal</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>Ladrido</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Oveja</translation>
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
        <translation>Cuervo</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>Moscas</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>Emoticonos</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Fiesta</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>Onomatopeyas de cómic</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>Esquinas redondeadas</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>%1/%n segmento seleccionado</numerusform>
            <numerusform>%1/%n segmentos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>Toca dos veces un segmento para editarlo y vuelve a tocarlo dos veces para salir de la edición.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>Mantén pulsado un segmento hasta que aparezca el marco amarillo y arrástralo al lugar que quieras.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>Cancelar selección</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>Insertar hueco</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>¿Seguro que quieres restablecer las propiedades de segmento guardadas?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>Propiedades de segmento restablecidas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>Diseño del editor de vídeo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>Duración predeterminada de fotos</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>Duración predeterminada de textos</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>Duración predeterminada de dibujos</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>Guardar/aplicar propiedades de segmento</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>Guardar las propiedades de segmento y aplicarlas a los segmentos nuevos</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>Restablecer propiedades guardadas</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>Alinear al mover objetos</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>Mostrar guías al mover un objeto al centro o a los bordes y usar respuesta háptica al ajustarse a ellas.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Aceleración por hardware</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>Activada: alto rendimiento, menor compatibilidad</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>Desactivada: mayor compatibilidad, menor rendimiento</translation>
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
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>Introduce un número</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Tamaño y color del borde</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>Fondo del texto</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Esquinas redondeadas</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Tamaño y color del borde</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>Tamaño y color del texto</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>Imagen personalizada…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insertar una imagen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Archivos de imagen (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>Mantén pulsado un botón de herramienta para ver su consejo.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>Transiciones</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>Pulsa ⊕ para añadir una transición</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Añadir transición</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>Tipo de aceleración</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Transferencia USB</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>«%1» es demasiado grande para abrirse: %2 × %3 píxeles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>«%1» no es una imagen que se pueda leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>No se puede reproducir «%1»</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>Todos los vídeos</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>No se puede abrir el vídeo (código=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>Utilidades de vídeo</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Capturar imagen del vídeo</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>la grabación ha alcanzado el tamaño máximo que admite un archivo WAV</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>Esta página necesita conexión a la red</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>Comprueba que este ordenador está conectado a Internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>No se pudo iniciar el servidor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Transferencia Wi-Fi</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>Asegúrate de que este ordenador y el otro están en la misma red. No salgas de esta página ni dejes que este ordenador entre en reposo durante la transferencia.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>Abre la siguiente dirección en el navegador del otro ordenador.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>¿Qué quieres hacer con este archivo de proyecto?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarchivar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>Esta película está dañada y no se puede abrir.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>Error al abrir la película</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>La carpeta «%1» no es un proyecto de la carpeta de proyectos.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Sal primero del proyecto «%1» y luego abre «%2».</translation>
    </message>
</context>
</TS>
