<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">موافق</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
</context>
<context>
    <name>PopupMovieExportingViewBox</name>
    <message>
        <source>SD - 360P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD - 540P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD - 720P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full HD - 1080P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad HD - 2K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra HD - 4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation type="unfinished">الأفلام</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation type="unfinished">الأفلام</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">موافق</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">موافق</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files larger than %1 cannot be uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Love</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished">كلاسيك</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">إلغاء</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">موافق</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
