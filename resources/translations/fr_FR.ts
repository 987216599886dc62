<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>Rechercher dans les archives</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>Aucune archive</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>Comment exporter et importer des projets de film ?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>Ajouter des archives</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>Ouvrir l’archive</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Désarchiver le projet</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Ouvrir dans…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Enregistrer une copie…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>Couleur d’incrustation</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Ajouter/modifier une transition</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Modifier la vitesse</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>Ralenti/Accéléré</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Remplacer la photo</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Modifier le dessin</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Recadrage et contour progressif</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>Modifier la taille/couleur du texte</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>Choisir la police du texte</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>Modifier l’arrière-plan du texte</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>Alignement du texte : à gauche</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Capturer une image de la vidéo</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspective (positionnement en quatre points)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Appliquer à tous les segments</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Ajouter une transition</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>Alignement du texte : centré</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>Alignement du texte : à droite</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>Utilisées récemment</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Plus de couleurs…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[Mono]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[Froid]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[Chaud]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[Jaune]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>Palette de couleurs enregistrée</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>Impossible d’enregistrer la palette de couleurs</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>Supprimer la palette</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>Voulez-vous vraiment supprimer la palette</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>Échec de la suppression de la palette</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Palettes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>Enregistrer comme palette…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Appliquer à tous les segments</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>Enregistrer comme palette</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>Contour progressif </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>Éditeur vidéo</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>Créez des films à partir de clips, de photos, de titres et de musique sur une timeline multipiste</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Archive de projet Klipzar</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>Recadrage…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>Modification…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Dessin…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>Ouverture…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>Aucun segment en cours de modification</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>Crayon libre</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aérographe</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>Effacer le dessin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Ligne droite</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Ligne en tirets</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rectangle (contour)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rectangle (plein)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>Rectangle arrondi (contour)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>Rectangle arrondi (plein)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>Cercle (contour)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Cercle (plein)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Ellipse (contour)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Ellipse (pleine)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>Triangle (contour)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>Triangle (plein)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>Losange (contour)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>Losange (plein)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>Pentagramme (contour)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>Pentagramme (plein)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>Pentagone (contour)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>Pentagone (plein)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>Cœur (contour)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>Cœur (plein)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>Enregistrer dans l’album</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>Dureté du trait</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Dégradé linéaire</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Dégradé radial</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>Basculer entre crayon et gomme</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Alignement du texte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insérer une image</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>Voix off</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio de %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>Choisir le type de média</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>Placez la timeline à l’endroit où scinder</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>Dupliquer et raccourcir les transitions</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>Ne pas raccourcir les transitions</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>Mode écrasement activé</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>Mode insertion activé</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>Basculer insertion/écrasement
Actuel : écrasement</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>Basculer insertion/écrasement
Actuel : insertion</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>Que faire des transitions existantes ?</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Modifier le dessin</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Remplacer la photo</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Aucune couleur</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Échec de l’enregistrement du film</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>Les modifications de cette session n’ont pas pu être écrites sur le disque. Libérez de l’espace et quittez à nouveau pour les enregistrer, ou quittez sans les enregistrer.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>Rester dans l’éditeur</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Transfert USB</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Transfert Wi-Fi</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>Importer des fichiers…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>%n fichier ajouté</numerusform>
            <numerusform>%n fichiers ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 n’est pas une police lisible et n’a pas été ajouté.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importer des polices</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>%n police ajoutée</numerusform>
            <numerusform>%n polices ajoutées</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>Mes polices</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>Recharger mes polices</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>Aucune police</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>Comment installer des polices ?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Déverrouiller les proportions</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Recadrage et contour progressif</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspective (positionnement en quatre points)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Coin supérieur droit</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Coin inférieur droit</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Coin inférieur gauche</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>Le service GIF a redirigé la requête vers une adresse non sécurisée</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>La réponse du service GIF est trop volumineuse</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>Le service GIF ne répond pas</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>Échec réseau (code d’état=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>Erreur d’analyse des données (code=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>Erreur réseau (code=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>Erreur réseau (code=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>Erreur de téléchargement : l’adresse n’est pas sécurisée</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>Téléchargement du fichier…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>Erreur de téléchargement : le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>Erreur de téléchargement : le serveur ne répond plus</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>Erreur de téléchargement (code=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>Échec du téléchargement (code d’état=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>Erreur de téléchargement : le fichier n’est ni un GIF ni une image</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>Erreur de téléchargement : impossible d’enregistrer le fichier</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>Erreur de téléchargement : le serveur est trop lent</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Erreur de téléchargement : l’image est trop grande (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>Rechercher sur GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>La recherche de GIF n’est pas configurée : sa clé de service se place dans le réglage « GiphyApiKey » ou dans la variable d’environnement KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Autocollants</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Autocollants</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Impossible d’ouvrir la photo (code=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>Nouvel élément</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Ajouter/modifier une transition</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Appliquer à tous les segments</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>Pas assez de place pour une autre transition</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>Fondu d’entrée et de sortie</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fondu d’entrée</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fondu de sortie</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>Entrée par la gauche et sortie par la droite</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>Entrée par la droite et sortie par la gauche</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>Entrée par la gauche</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>Sortie par la gauche</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>Entrée par la droite</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>Sortie par la droite</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>Entrée par le haut et sortie par le bas</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>Entrée par le bas et sortie par le haut</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>Entrée par le haut</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>Sortie par le haut</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>Entrée par le bas</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>Sortie par le bas</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>Rétrécissement en entrée et en sortie</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>Agrandissement en entrée et en sortie</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>Entrée en rétrécissant</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>Sortie en rétrécissant</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>Entrée en agrandissant</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>Sortie en agrandissant</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>Ouverture et fermeture</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>Volet en entrée et en sortie</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>Volet en entrée</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>Volet en sortie</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>Transition personnalisée</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>Type d’accélération appliqué à toutes les transitions</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d’aide</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>Autocollants</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIF GIPHY</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>Autocollants GIPHY</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Effets sonores</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>Tous les fichiers multimédias importés d’autres applications ou d’un ordinateur s’affichent ici.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>En savoir plus sur les fichiers locaux</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Désarchiver le projet</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Ouvrir dans…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>Accès à la musique refusé</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>Bibliothèque musicale</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>Ouverture de la musique…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>Ouverture…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>Aucune vidéo</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>Accès aux médias refusé</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Impossible d’ouvrir la photo (code=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Impossible d’ouvrir la musique (code=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Impossible d’ouvrir la vidéo (code=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>Afficher uniquement les images</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>Afficher uniquement les vidéos</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>Afficher uniquement la musique</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>Afficher les médias des bibliothèques Photos et Musique du système</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>Afficher les médias de la bibliothèque intégrée</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>Afficher les médias du dossier « Fichiers locaux »</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>Faites glisser cette poignée vers le bas pour afficher l’explorateur de médias, et vers le haut pour le masquer.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>Vous pouvez faire glisser un plan depuis l’explorateur de médias et le déposer directement à l’endroit voulu sur une piste.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Impossible d’ouvrir la photo (code=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>Aucune vidéo</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Impossible d’ouvrir la vidéo (code=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>Musique locale</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Impossible d’ouvrir la musique (code=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>Cette page ne peut pas être affichée ici.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>Le dessin n’a pas pu être enregistré : le disque est peut-être plein ou le dossier du projet non accessible en écriture. Le dessin précédent est conservé ; libérez de l’espace et appuyez de nouveau sur Terminé, ou annulez le dessin.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>Échec de l’enregistrement du dessin</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Saisissez le texte ici</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Fichiers image (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Dégradé linéaire</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Dégradé radial</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circulaire</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>Type d’accélération</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>Appliquer à toutes les transitions</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Aucun périphérique d’entrée</translation>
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
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>Exportation interrompue</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>Exportation du film…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Veuillez ne pas fermer %1 ni verrouiller votre appareil.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>Temps restant estimé : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>Aucun lecteur vidéo n’a pu ouvrir le film</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>Transitions</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>Échelle de l’aperçu</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Remplir l’écran</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Modifier le dessin</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copier vers %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Déplacer vers %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Format d’image</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>Image de couverture fixe</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>Afficher une image de couverture fixe dans la page Films</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>Un nom ne peut pas commencer par un point</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>Un nom ne peut pas contenir « / » ni « \\ »</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>Un nom ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Le nom est trop long</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>Veuillez attendre la fin de l’opération en cours</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>Échec de la suppression des éléments</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>Un élément nommé « %1 » existe déjà</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 copie</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 copie %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>Nouveau film</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>Nouveau film %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>Échec de la duplication du film</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>Un film portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>Duplication du film…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>Impossible de créer le nouveau dossier</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>Impossible de créer le fichier du film</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>Échec du déplacement du film</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>Aucun dossier « %1 »</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>Copie des éléments…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>Déplacement des éléments…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>%n élément copié</numerusform>
            <numerusform>%n éléments copiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>%n élément déplacé</numerusform>
            <numerusform>%n éléments déplacés</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>Impossible d’ouvrir le fichier du projet</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(%n élément)</numerusform>
            <numerusform>(%n éléments)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(1 élément)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Vide)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>« %1 » est ouvert dans un éditeur Klipzar. Quittez-le d’abord là-bas.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Saisissez le nom du projet</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Échec de la création du projet</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Saisissez le nom du dossier</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>Échec de la création du dossier</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renommer l’élément</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>Saisissez le nom de l’élément</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>Dupliquer le film</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>Saisissez le nom du film</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>Échec de la duplication</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>Supprimer les éléments</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n élément ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %n éléments ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l’élément « %1 » ?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>Archiver le projet</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>Voulez-vous archiver le projet « %1 » et l’envoyer dans la bibliothèque Archives ?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>Archivage du projet…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>L’espace de stockage est insuffisant pour archiver ce projet. Il manque environ %1.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>Erreur lors de l’archivage du projet (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>Échec de l’archivage du projet</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>Archivage du projet terminé</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>Importation de l’archive…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>L’espace de stockage est insuffisant pour importer cette archive. Il manque environ %1.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>Erreur lors de l’importation de l’archive (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l’importation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Classique</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>Travaille sur un film</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>Importation du fichier…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>Envoi du fichier…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>Archives de projets</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>Films, images, sons, polices et archives de projets</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>Commentaires sur %1</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>Que pensez-vous de Klipzar ? Quelles fonctionnalités aimeriez-vous voir dans la prochaine version de Klipzar ? Ou souhaitez-vous signaler un bogue ? Dites-nous tout sur Klipzar.



&lt;Depuis %1 v%2 sur %3 avec Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>L’espace de stockage est insuffisant pour enregistrer la vidéo. Il manque environ %1. 

Vous pouvez libérer de l’espace en supprimant des éléments sur %2.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>le disque de cet ordinateur</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>Espace de stockage insuffisant.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - Archives</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - Fichiers locaux</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;Glissez-déposez des fichiers sur cette fenêtre ou utilisez le bouton « Envoyer des fichiers&amp;hellip; » pour envoyer de nouveaux fichiers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>Envoyer des fichiers&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Envoi de %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 envoyé</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>Échec de l’envoi de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>« %1 » ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>Seules les archives de projet (fichiers .%1) peuvent être envoyées ici.</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 dépasse %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>Un envoi doit indiquer sa taille.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>Aucun fichier n’a été envoyé.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>L’espace de stockage est insuffisant pour cet envoi.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>Lecture depuis la bibliothèque…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Filmer une vidéo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>L’espace de stockage est insuffisant pour exporter le film. Il manque environ %1. 

Vous pouvez libérer de l’espace en supprimant des éléments sur %2.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>La photo n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>L’enregistrement n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>Aucun projet « %1 »</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Échec de l’ouverture du fichier</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>Échec de la lecture de la vidéo depuis la bibliothèque (code=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>Les archives ne sont désarchivées que dans les projets</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>Aucun micro</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>Le micro « %1 » ne fournit pas de son 16 bits.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>Impossible d’ouvrir le micro « %1 ».</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>Le micro « %1 » n’est plus connecté.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>L’enregistrement ne peut pas être écrit dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>Le micro s’est arrêté. L’enregistrement est conservé jusqu’à %1 s.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>Le disque est plein. L’enregistrement est conservé jusqu’à %1 s.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>L’enregistrement ne peut plus être écrit (%1). Il est conservé jusqu’à %2 s.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>Réglages de couleur appliqués à tous les segments vidéo</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>Propriétés appliquées à %n segment vidéo</numerusform>
            <numerusform>Propriétés appliquées à %n segments vidéo</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>Réglages de couleur appliqués à tous les segments image</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>Propriétés appliquées à %n segment image</numerusform>
            <numerusform>Propriétés appliquées à %n segments image</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>Réglages de couleur appliqués à tous les segments dessin</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>Propriétés appliquées à %n segment dessin</numerusform>
            <numerusform>Propriétés appliquées à %n segments dessin</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>Réglages de couleur appliqués à tous les segments texte</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>Propriétés appliquées à %n segment texte</numerusform>
            <numerusform>Propriétés appliquées à %n segments texte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>Propriétés appliquées à %n segment musique</numerusform>
            <numerusform>Propriétés appliquées à %n segments musique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>Propriétés appliquées à %n segment voix</numerusform>
            <numerusform>Propriétés appliquées à %n segments voix</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>Réglages de couleur appliqués à tous les segments %1</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar n’enregistre que l’emplacement de la vidéo choisie : si elle est supprimée plus tard, le projet risque de ne plus se charger.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>À noter</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>Rien à exporter</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>L’aperçu est occupé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>Le dossier du projet est trop profond pour une exportation. Veuillez déplacer ou renommer le projet.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>Une erreur s’est produite lors de l’exportation du film. (code d’erreur = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Veuillez ne pas fermer %1 ni verrouiller votre appareil.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>Échec de l’enregistrement dans Photos. Enregistré dans Fichiers locaux à la place.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>Placez la timeline à l’endroit de l’image à capturer</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>Image enregistrée dans Photos</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Échec de l’ouverture du fichier</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>Échec du téléchargement du fichier depuis le cloud (code=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>Téléchargement depuis le cloud…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>Échec du déplacement du fichier</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>Échec de la copie du fichier</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>Impossible de déplacer le fichier son enregistré</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>Échec de la conversion du projet</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Échec de l’ouverture du projet</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>Ce projet de film est endommagé.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>Projet d’une version plus récente</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar ne peut pas ouvrir un projet de film d’une version plus récente. Veuillez mettre Klipzar à jour.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>Erreur lors de l’ouverture des propriétés (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>L’aperçu ne peut pas s’afficher sur cet écran (OpenGL ES 3.0 est nécessaire).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Ouverture…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>Erreur lors de l’ouverture du projet (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>Impossible d’enregistrer l’opération</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Échec de l’enregistrement du film</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>Aucun son</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;Musique&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;Aucun texte&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>Aucune opération à annuler</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>Aucune opération à rétablir</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Projet déjà ouvert</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>Le projet « %1 » est ouvert dans un autre éditeur Klipzar. Quittez-le là-bas, puis ouvrez-le ici.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>Trop de clips sont lus en même temps : « %1 » est ignoré. Superposez moins de clips.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Type d’accélération : %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>Type d’accélération : %1 entrée</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>Type d’accélération : %1 sortie</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 sortie</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>Type d’accélération : %1 entrée-sortie</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 entrée-sortie</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circulaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebond</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>Ouverture de la musique…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>Amour</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>Espiègle</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Joyeux</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>Poupée</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>Stade</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>Bord du lac</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mécanique</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>Hésitant</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Voyage</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantôme</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horreur</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>Fantôme qui rit</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>Cloche d’école</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>Cloche d’église</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>Bureau animé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>Gros impact</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>Coup de poing</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Acclamations</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>Cri</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>Euh</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>Cris de panique</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>Foule qui rit</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>Hum</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi ?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>Claquement de doigts</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>Gifle</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflet</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>Apparition</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Surprise</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>Tic-tac d’horloge</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>Tic-tac de minuteur</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>Coup de feu</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>Sonnette d’accueil</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>Frappe au clavier</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>Obturateur 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>Toc-toc</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>Smartphone qui vibre</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>Demande d’ami</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>Frappe sur téléphone</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musical</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>Rythme monophonique</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Tambour</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>Carillon éolien</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>Harpe 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>Harpe 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>Interrupteur à glissière</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>Agrafeuse</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>Couteau de lancer</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>Whoosh</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>Flash info</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>Passage rapide</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>Cloche de train</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>Police 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>Police 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>Crissement de pneus</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>Survol d’un avion à réaction</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>Moteur au ralenti</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>Atterrissage d’un avion à réaction</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>Grive</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>Aboiement</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Singe</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Mouton</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>Chant du coq</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Poule</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>Corbeau</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>Mouches</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>Émoticônes</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Fête</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amour</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>Onomatopées de BD</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>Coins arrondis</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>%1/%n segment sélectionné</numerusform>
            <numerusform>%1/%n segments sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>Touchez deux fois un segment pour le modifier, et touchez-le de nouveau deux fois pour quitter la modification.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>Maintenez un segment enfoncé jusqu’à l’apparition du cadre jaune, puis faites-le glisser à l’endroit voulu.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>Insérer un blanc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>Voulez-vous vraiment réinitialiser les propriétés de segment enregistrées ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>Propriétés de segment réinitialisées</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>Disposition de l’éditeur vidéo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>Durée par défaut des photos</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>Durée par défaut des textes</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>Durée par défaut des dessins</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>Enregistrer/appliquer les propriétés de segment</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>Enregistrer les propriétés de segment et les appliquer aux nouveaux segments</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>Réinitialiser les propriétés enregistrées</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>Alignement auto lors du déplacement</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>Afficher des repères lors du déplacement d’un objet vers le centre ou les bords, avec retour haptique lors du magnétisme.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Accélération matérielle</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>Activée : hautes performances, compatibilité réduite</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>Désactivée : meilleure compatibilité, performances réduites</translation>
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
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Taille et couleur de bordure</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>Arrière-plan du texte</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Coins arrondis</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Taille et couleur de bordure</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>Taille et couleur du texte</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>Image personnalisée…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Fichiers image (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>Maintenez un bouton d’outil enfoncé pour afficher son conseil.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>Transitions</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>Appuyez sur ⊕ pour ajouter une transition</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Ajouter une transition</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>Type d’accélération</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Transfert USB</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>Centre d’aide</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>« %1 » est trop grand pour être ouvert : %2 × %3 pixels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>« %1 » n’est pas une image lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>Toutes les vidéos</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Impossible d’ouvrir la vidéo (code=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>Outils vidéo</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Capturer une image de la vidéo</translation>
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
        <translation>l’enregistrement a atteint la taille maximale d’un fichier WAV</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>Cette page nécessite une connexion réseau</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>Vérifiez que cet ordinateur est connecté à Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>Échec du démarrage du serveur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Transfert Wi-Fi</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>Assurez-vous que cet ordinateur et l’autre sont sur le même réseau. Ne quittez pas cette page et ne laissez pas cet ordinateur se mettre en veille pendant le transfert.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>Ouvrez l’adresse suivante dans le navigateur de l’autre ordinateur.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>Que voulez-vous faire de ce fichier de projet ?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Désarchiver</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>Ce film est endommagé, impossible de l’ouvrir.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>Échec de l’ouverture du film</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>Le dossier « %1 » n’est pas un projet du dossier des projets.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Quittez d’abord le projet « %1 », puis ouvrez « %2 ».</translation>
    </message>
</context>
</TS>
