<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>搜尋封存</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>沒有封存</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>如何匯出和匯入電影專案？</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>加入封存</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>開啟封存</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>解除封存專案</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>在其他 App 中開啟…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>儲存拷貝…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>色度去背</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>開/關</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>靈敏度</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>去背顏色</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>加入/編輯轉場</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>變更速度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>慢動作/快動作</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>更換照片</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>編輯繪圖</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>裁切與羽化</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>色度去背</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>變更文字大小/顏色</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>選擇文字字型</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>邊框</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>圓角</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>變更文字背景</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>文字對齊：靠左</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>順時針旋轉</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>逆時針旋轉</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>從影片擷取影像</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>透視（四點定位）</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>套用到所有片段</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回彈</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>加入轉場</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>文字對齊：置中</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>文字對齊：靠右</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>更多顏色…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[無]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[黑白]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[冷色]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[暖色]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[黃色]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>已儲存色彩配置</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>無法儲存色彩配置</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>移除配置</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>確定要移除配置嗎：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>移除配置失敗</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>儲存為配置…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>套用到所有片段</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回彈</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>儲存為配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>羽化 </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>影片編輯器</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>在多軌時間軸上用片段、照片、標題和音樂製作影片</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Klipzar 專案封存檔</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>正在裁切…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>正在編輯…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>正在繪製…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>正在開啟…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>沒有正在編輯的片段</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>自由鉛筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>噴槍</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>清除繪圖</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線條粗細</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>虛線</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>點線</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>矩形（外框）</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>矩形（填滿）</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>圓角矩形（外框）</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>圓角矩形（填滿）</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>圓形（外框）</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>圓形（填滿）</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>橢圓（外框）</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>橢圓（填滿）</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>三角形（外框）</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>三角形（填滿）</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>菱形（外框）</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>菱形（填滿）</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>五角星（外框）</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>五角星（填滿）</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>五邊形（外框）</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>五邊形（填滿）</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>愛心（外框）</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>愛心（填滿）</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>儲存到相簿</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>插入文字</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>筆觸硬度</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>線性漸層</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>放射狀漸層</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>在鉛筆和橡皮擦之間切換</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>圖片大小</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>文字對齊</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>插入圖片</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>旁白</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>來自 %1 的音訊</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>選擇媒體類型</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>請將時間軸移到要分割的位置</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>複製並縮短轉場</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>不縮短轉場</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>覆寫模式已開啟</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>插入模式已開啟</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>切換插入/覆寫模式
目前：覆寫模式</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>切換插入/覆寫模式
目前：插入模式</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>要如何處理現有的轉場？</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>編輯繪圖</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>更換照片</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>無顏色</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>正在儲存…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>儲存電影失敗</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>這次工作階段的變更無法寫入磁碟。請釋放一些空間後再次離開以儲存變更，或不儲存直接離開。</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>留在編輯器中</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>不儲存並離開</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB 傳輸</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 傳輸</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>匯入檔案…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>已加入 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 無法當作字型讀取，未加入。</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>匯入字型</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>已加入 %n 個字型</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>我的字型</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>重新載入我的字型</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>沒有字型</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>如何安裝字型？</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>請輸入數字</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>解除鎖定長寬比</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>鎖定長寬比</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>順時針旋轉</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>逆時針旋轉</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>裁切與羽化</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>透視（四點定位）</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>左下角</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>沒有圖片</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>GIF 服務將要求轉送到不安全的位址</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>GIF 服務的回應過大</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>GIF 服務沒有回應</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>網路失敗（狀態碼=%1）</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>資料解析錯誤（代碼=%1）</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>網路錯誤（代碼=%1 %2）</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>網路錯誤（代碼=%1）</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>下載錯誤：位址不安全</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>正在下載檔案…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>下載錯誤：檔案大於 %1 MB</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>下載錯誤：伺服器已停止回應</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>下載錯誤（代碼=%1）</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>下載失敗（狀態碼=%1）</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>下載錯誤：檔案不是 GIF 或圖片</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>下載錯誤：無法儲存檔案</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>下載錯誤：伺服器太慢</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>下載錯誤：圖片太大（%1 × %2 像素）</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>搜尋 GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>GIF 搜尋尚未設定：請將服務金鑰填入設定「GiphyApiKey」或環境變數 KLIPZAR_GIPHY_API_KEY。</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>貼圖</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>所有圖片</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>無法開啟照片（代碼=%1）</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>新項目</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>加入/編輯轉場</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>套用到所有片段</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>沒有足夠空間再加入轉場</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>淡入和淡出</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>從左進入和向右退出</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>從右進入和向左退出</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>從左進入</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>向左退出</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>從右進入</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>向右退出</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>從上進入和向下退出</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>從下進入和向上退出</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>從上進入</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>向上退出</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>從下進入</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>向下退出</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>縮小進入和縮小退出</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>放大進入和放大退出</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>縮小進入</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>縮小退出</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>放大進入</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>放大退出</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>展開進入和收合退出</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>展開進入</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>收合退出</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>擦去進入和擦去退出</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>擦去進入</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>擦去退出</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>自訂轉場</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>已將加減速類型套用到所有轉場</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIPHY 動圖</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>GIPHY 貼圖</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>音效</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>沒有檔案</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>從其他 App 或電腦匯入的所有媒體檔案都會顯示在這裡。</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>進一步了解本機檔案</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>加入檔案</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>解除封存專案</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>在其他 App 中開啟…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>儲存拷貝…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>沒有檔案</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>音樂存取遭拒</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>音樂資料庫</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>正在開啟音樂…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>沒有音樂</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>正在開啟…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>沒有影片</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>沒有圖片</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>媒體存取遭拒</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>無法開啟照片（代碼=%1）</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>無法開啟音樂（代碼=%1）</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>無法開啟影片（代碼=%1）</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>只顯示圖片</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>只顯示影片</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>只顯示音樂</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>顯示系統照片和音樂資料庫中的媒體</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>顯示內建素材庫中的媒體</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>顯示「本機檔案」資料夾中的媒體</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>將這個控點向下拖移可顯示媒體瀏覽器，向上拖移則可隱藏。</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>您可以從媒體瀏覽器拖移素材，直接放到軌道上想要的位置。</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>沒有圖片</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>無法開啟照片（代碼=%1）</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>沒有影片</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>無法開啟影片（代碼=%1）</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>沒有音樂</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>本機音樂</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>無法開啟音樂（代碼=%1）</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>這個頁面無法在這裡顯示。</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>無法儲存繪圖：磁碟可能已滿，或無法寫入專案資料夾。先前的繪圖已保留；請釋放一些空間後再按一次「完成」，或取消繪圖。</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>儲存繪圖失敗</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>加入文字</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>在這裡輸入文字</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>圖片檔 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>圖樣</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>線性漸層</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>放射狀漸層</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>回彈</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>彈性</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>彈跳</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>加減速類型</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>套用到所有轉場</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>沒有輸入裝置</translation>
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
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>匯出已中斷</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>正在匯出電影…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>請不要關閉 %1 或鎖定裝置。</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>預估剩餘時間 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>每秒影格數</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>沒有影片播放器能開啟這部影片</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>轉場</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>預覽縮放</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>填滿螢幕</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>編輯繪圖</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>電影</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>拷貝到 %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>移到 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>專案設定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>長寬比</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>無顏色</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>每秒影格數</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>封面</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>固定封面圖片</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>在電影頁面顯示固定封面圖片</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>名稱不能以句點開頭</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>名稱不能包含「/」或「\\」</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>名稱不能包含控制字元</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>名稱太長</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>請等候目前的操作結束</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>移除項目失敗</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>名稱為「%1」的項目已存在</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 拷貝</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 拷貝 %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>新電影</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>新電影 %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>複製電影失敗</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>同名的電影已存在</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>正在複製電影…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>建立新資料夾時發生錯誤</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>建立電影檔案失敗</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>移動電影失敗</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>沒有資料夾「%1」</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>正在拷貝項目…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>正在移動項目…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>已拷貝 %n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>已移動 %n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>開啟專案檔案失敗</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>（%n 個項目）</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>（1 個項目）</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>「%1」已在 Klipzar 編輯器中開啟。請先在那裡離開。</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>電影</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>輸入專案名稱</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>新增專案失敗</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>輸入資料夾名稱</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>新增資料夾失敗</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>重新命名項目</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>輸入項目名稱</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>複製電影</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>輸入電影名稱</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>移除項目</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>確定要移除 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>移除項目</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>確定要移除項目「%1」嗎？</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>發生錯誤</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>拷貝項目失敗</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>移動項目失敗</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>封存專案</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>要封存專案「%1」並送到封存資料庫嗎？</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>正在封存專案…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>空間不足</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>儲存空間不足，無法封存這個專案。還需要約 %1 的空間。</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>封存專案時發生錯誤（%1）</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>封存專案失敗</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>專案封存完成</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>正在匯入封存…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>儲存空間不足，無法匯入這個封存。還需要約 %1 的空間。</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>匯入完成</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>匯入封存時發生錯誤（%1）</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>經典</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>正在製作電影</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>正在匯入檔案…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>正在傳送檔案…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>專案封存</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>電影、圖片、聲音、字型和專案封存</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>儲存拷貝</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>%1 意見回饋</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>您覺得 Klipzar 如何？您希望 Klipzar 下一版有哪些功能？還是想回報錯誤？關於 Klipzar 的一切，都歡迎告訴我們。



&lt;來自 %1 v%2，%3，Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是檔案</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>儲存空間不足，無法儲存輸出的影片。還需要約 %1 的空間。 

您可以刪除%2中的項目來釋放空間。</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>這台電腦的磁碟</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>儲存空間不足。</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - 封存</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - 本機檔案</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;將檔案拖放到這個視窗，或使用「上傳檔案&amp;hellip;」按鈕上傳新檔案。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>上傳檔案&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>正在上傳 %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>已上傳 %1</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>上傳 %1 失敗</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>「%1」不能用作檔案名稱。</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>這裡只能上傳專案封存（.%1 檔案）。</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 大於 %2。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>無法儲存 %1：%2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>上傳必須提供長度。</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>沒有上傳任何檔案。</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>儲存空間不足，無法進行這次上傳。</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>正在從資料庫讀取…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>錄製影片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>儲存空間不足，無法輸出影片。還需要約 %1 的空間。 

您可以刪除%2中的項目來釋放空間。</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>無法讀取照片。</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>無法寫入錄製內容。</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>沒有專案「%1」</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>開啟檔案失敗</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>從資料庫讀取影片失敗（代碼=%1）</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>封存只會解除封存到專案中</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>沒有麥克風</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>麥克風「%1」無法提供 16 位元聲音。</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>無法開啟麥克風「%1」。</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>麥克風「%1」已中斷連線。</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>無法將錄音寫入「%1」：%2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>麥克風已停止。錄音保留到 %1 秒。</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>磁碟已滿。錄音保留到 %1 秒。</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>錄音無法繼續寫入（%1）。已保留到 %2 秒。</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>沒有錄到任何內容。</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>已將色彩設定套用到所有影片片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>已將編輯屬性套用到 %n 個影片片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>已將色彩設定套用到所有圖片片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>已將編輯屬性套用到 %n 個圖片片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>已將色彩設定套用到所有手繪片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>已將編輯屬性套用到 %n 個手繪片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>已將色彩設定套用到所有文字片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>已將編輯屬性套用到 %n 個文字片段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>已將編輯屬性套用到 %n 個音樂片段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>已將編輯屬性套用到 %n 個旁白片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>已將色彩設定套用到所有%1片段</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar 只會儲存所選影片的位置，因此日後移除該影片可能導致專案無法載入。</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>請注意</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>沒有可匯出的內容</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>預覽忙碌中，請再試一次。</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>專案資料夾的層級太深，無法匯出。請移動專案或重新命名。</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>匯出電影時發生錯誤。（錯誤代碼 = %1）</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>已取消匯出</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>請不要關閉 %1 或鎖定裝置。</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>儲存到照片失敗，已改為儲存到本機檔案。</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>請將時間軸移到要擷取影像的位置</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>已成功將影像儲存到照片</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>開啟檔案失敗</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>從雲端下載檔案失敗（代碼=%1）</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>正在從雲端下載…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>移動檔案失敗</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>拷貝檔案失敗</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>發生錯誤</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>無法移動錄製的聲音檔案</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>轉換專案失敗</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>開啟專案失敗</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>目前的電影專案已損毀。</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>較新版本的專案</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar 無法開啟較新版本的電影專案。請將 Klipzar 更新到最新版本。</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>開啟屬性時發生錯誤（%1）</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>預覽無法在這個顯示器上繪製（需要 OpenGL ES 3.0）。</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>正在開啟…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>開啟專案時發生錯誤（%1）</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>記錄操作失敗</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>儲存電影失敗</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>不含音訊</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>載入錯誤</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;音樂&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;無文字&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>沒有可復原的操作</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>沒有可重做的操作</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>專案已開啟</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>專案「%1」已在另一個 Klipzar 編輯器中開啟。請先在那裡離開，再於此處開啟。</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>同時播放的片段過多：已略過「%1」。請減少疊放在一起的片段。</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>加減速類型：%1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>加減速類型：%1 漸入</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 漸入</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>加減速類型：%1 漸出</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 漸出</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>加減速類型：%1 漸入漸出</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 漸入漸出</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回彈</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>彈性</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>彈跳</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>正在開啟音樂…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>沒有圖片</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>愛情</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>科技</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>頑皮</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>飛行</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>歡樂</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>山巒</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>玩偶</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>體育場</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>湖畔</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>機械</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>躊躇</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>旅行</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>環境音</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>迪斯可</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>鬼魂</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>危險</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>大笑的鬼魂</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>嗶聲</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>學校鐘聲</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>教堂鐘聲</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>忙碌的辦公室</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>強烈撞擊</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人聲</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>掌聲</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>揮拳</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>歡呼</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>尖叫</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>呃</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>驚慌尖叫</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>群眾大笑</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>嗯</translation>
    </message>
    <message>
        <source>What</source>
        <translation>什麼</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>彈指</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>甩耳光</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口哨</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>出現</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>驚喜</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>相機快門</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>時鐘滴答</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>彈出</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>計時器滴答</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>槍聲</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>彈性</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>櫃檯鈴</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>鍵盤打字</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>相機快門 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>敲門</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>手機震動</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>雷射</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>交友邀請</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>手機打字</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>電話鈴聲</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>門鈴</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>樂器</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>單音節拍</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>鼓</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>手風琴</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>風鈴</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>顫音琴</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>豎琴 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>豎琴 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>轉場</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>滑動開關</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>釘書機</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>飛刀</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>咻</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>新聞快報</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>快速駛過</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>交通工具</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>火車鈴聲</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>警笛 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>警笛 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>輪胎尖嘯</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>噴射機飛過</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>引擎怠速</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>噴射機降落</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升機</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>救護車</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>畫眉</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>狗吠</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>猴子</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>老鼠</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>綿羊</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>公雞啼叫</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>母雞</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>烏鴉</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>蒼蠅</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>表情符號</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>派對</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>愛情</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>漫畫文字</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>圓角</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>已選取 %1/%n 個片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>點兩下片段即可進入編輯狀態，再點兩下即可結束編輯。</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>按住片段直到出現黃色外框，即可將它拖移到想要的位置。</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>插入空白</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>確定要重設已儲存的片段屬性嗎？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>已重設片段屬性</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>影片編輯器介面配置</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>照片預設長度</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>文字預設長度</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>手繪預設長度</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>自動儲存/套用片段屬性</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>儲存片段屬性並套用到新加入的片段</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>重設已儲存的片段屬性</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>移動物件時自動對齊</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>將物件移向中央或邊緣時顯示參考線，並在貼齊參考線時提供觸覺回饋。</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>硬體加速</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>啟用：高效能，相容性較低</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>停用：相容性較佳，效能較低</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A default duration in seconds, such as &quot;2.0s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>請輸入數字</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>邊框大小和顏色</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>描邊</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容許度</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>靠右</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>文字背景</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>圓角</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>邊框大小和顏色</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>文字大小和顏色</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>自訂圖片…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>圖片檔 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>按住工具按鈕即可顯示其說明提示。</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>轉場</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>按 ⊕ 加入轉場</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>加入轉場</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>加減速類型</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB 傳輸</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>「%1」太大，無法開啟：%2 × %3 像素</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>「%1」不是可讀取的圖片</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>無法播放「%1」</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>所有影片</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>無法開啟影片（代碼=%1）</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>影片工具</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>從影片擷取影像</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>錄音已達 WAV 檔案可容納的最大大小</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>這個頁面需要網路連線</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>請確認這台電腦已連上網際網路，然後再試一次。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>啟動伺服器失敗</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 傳輸</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>請確定這台電腦和另一台電腦位於同一個網路。傳輸期間請不要離開這個頁面，也不要讓這台電腦進入睡眠。</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>請在另一台電腦的瀏覽器中前往以下位址。</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在準備…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>電影</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>要如何處理這個專案檔案？</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>解除封存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>這部電影已損毀，無法開啟。</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>開啟電影失敗</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>資料夾「%1」不是專案資料夾中的專案。</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>請先離開專案「%1」，再開啟「%2」。</translation>
    </message>
</context>
</TS>
