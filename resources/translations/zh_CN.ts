<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <translation>归档</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>搜索归档</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>没有归档</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>如何导出和导入影片项目？</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>添加归档</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>打开归档</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>解档项目</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>在其他应用中打开…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>保存副本…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>色度抠像</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>开/关</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>抠像颜色</translation>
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
        <translation>复制</translation>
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
        <translation>添加/编辑转场</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音调</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>变速</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>慢动作/快动作</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>更换照片</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>编辑绘图</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文字</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>裁剪与羽化</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>色度抠像</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>更改文字大小/颜色</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>选择文字字体</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>更改文字背景</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>文字对齐：左对齐</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>从视频截取图像</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>透视（四点定位）</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>应用到所有片段</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回弹</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>添加转场</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>文字对齐：居中</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>文字对齐：右对齐</translation>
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
        <translation>更多颜色…</translation>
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
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[无]</translation>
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
        <translation>[黄色]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>配色方案已保存</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>无法保存配色方案</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>移除方案</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>确定要移除方案吗：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>移除方案失败</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>另存为方案…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>应用到所有片段</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回弹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>另存为方案</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>视频编辑器</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>在多轨时间线上用片段、照片、标题和音乐制作影片</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Klipzar 项目归档</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>正在裁剪…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>正在编辑…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>正在绘制…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>正在打开…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>没有正在编辑的片段</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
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
        <translation>自由画笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>喷枪</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>清除绘图</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>矩形（描边）</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>矩形（填充）</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>圆角矩形（描边）</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>圆角矩形（填充）</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>圆形（描边）</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>圆形（填充）</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>椭圆（描边）</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>椭圆（填充）</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>三角形（描边）</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>三角形（填充）</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>菱形（描边）</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>菱形（填充）</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>五角星（描边）</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>五角星（填充）</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>五边形（描边）</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>五边形（填充）</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>心形（描边）</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>心形（填充）</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>保存到相册</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>插入文字</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>笔触硬度</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>线性渐变</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>径向渐变</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>在画笔和橡皮擦之间切换</translation>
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
        <translation>图片大小</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文字</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>文字对齐</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>插入图片</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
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
        <translation>手绘</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>配音</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>来自 %1 的音频</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>选择媒体类型</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>请将时间线移到要分割的位置</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>复制并缩短转场</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>不缩短转场</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>覆盖模式已开启</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>插入模式已开启</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>切换插入/覆盖模式
当前：覆盖模式</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>切换插入/覆盖模式
当前：插入模式</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>如何处理现有的转场？</translation>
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
        <translation>手绘</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文字</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>编辑绘图</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>更换照片</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无颜色</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>保存影片失败</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>本次编辑的更改无法写入磁盘。请释放一些空间后再次退出以保存更改，或不保存直接退出。</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>留在编辑器中</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>不保存并退出</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB 传输</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 传输</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>导入文件…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>已添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <translation>%1 无法作为字体读取，未添加。</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>导入字体</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>已添加 %n 个字体</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>我的字体</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>重新加载我的字体</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>没有字体</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>如何安装字体？</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>请输入数字</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>解锁宽高比</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>裁剪与羽化</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>透视（四点定位）</translation>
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
        <translation>没有图片</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>GIF 服务将请求转到了不安全的地址</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>GIF 服务的响应过大</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>GIF 服务无响应</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>网络失败（状态码=%1）</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>数据解析错误（代码=%1）</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>网络错误（代码=%1 %2）</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>网络错误（代码=%1）</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>下载错误：地址不安全</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>正在下载文件…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>下载错误：文件大于 %1 MB</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>下载错误：服务器已停止响应</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>下载错误（代码=%1）</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>下载失败（状态码=%1）</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>下载错误：文件不是 GIF 或图片</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>下载错误：无法存储文件</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>下载错误：服务器太慢</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>下载错误：图片太大（%1 × %2 像素）</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>搜索 GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>GIF 搜索尚未设置：请将服务密钥填入设置项“GiphyApiKey”或环境变量 KLIPZAR_GIPHY_API_KEY。</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>贴纸</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>无法打开照片（代码=%1）</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>新条目</translation>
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
        <translation>复制</translation>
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
        <translation>添加/编辑转场</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>应用到所有片段</translation>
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
        <translation>没有足够的空间再添加转场</translation>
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
        <translation>左侧进入和右侧退出</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>右侧进入和左侧退出</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>左侧进入</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>左侧退出</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>右侧进入</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>右侧退出</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>上方进入和下方退出</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>下方进入和上方退出</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>上方进入</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>上方退出</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>下方进入</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>下方退出</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>缩小进入和缩小退出</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>放大进入和放大退出</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>缩小进入</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>缩小退出</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>放大进入</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>放大退出</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>展开进入和收合退出</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>展开进入</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>收合退出</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>擦除进入和擦除退出</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>擦除进入</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>擦除退出</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>自定义转场</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>缓动类型已应用到所有转场</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIPHY 动图</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>GIPHY 贴纸</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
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
        <translation>本地文件</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>从其他应用或电脑导入的所有媒体文件都显示在这里。</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>了解本地文件</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>解档项目</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>在其他应用中打开…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>保存副本…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>没有文件</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>音乐访问被拒绝</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>音乐库</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>正在打开音乐…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>没有音乐</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>正在打开…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>没有视频</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>没有图片</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>媒体访问被拒绝</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>无法打开照片（代码=%1）</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>无法打开音乐（代码=%1）</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>无法打开视频（代码=%1）</translation>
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
        <translation>仅显示图片</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>仅显示视频</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>仅显示音乐</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>显示系统照片和音乐库中的媒体</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>显示内置素材库中的媒体</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>显示“本地文件”文件夹中的媒体</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>向下拖动此手柄可显示媒体浏览器，向上拖动可隐藏媒体浏览器。</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>您可以从媒体浏览器中拖动素材，直接放到轨道上所需的位置。</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>没有图片</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>无法打开照片（代码=%1）</translation>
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
        <translation>没有视频</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>无法打开视频（代码=%1）</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>没有音乐</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>本地音乐</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>无法打开音乐（代码=%1）</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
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
        <translation>此页面无法在这里显示。</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>音调</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>无法保存绘图：磁盘可能已满，或项目文件夹不可写入。之前的绘图已保留；请释放一些空间后再次点击“完成”，或取消绘图。</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>保存绘图失败</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文字</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>在此输入文字</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>图片文件 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>线性渐变</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>径向渐变</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>回弹</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>弹性</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>弹跳</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>缓动类型</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>应用到所有转场</translation>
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
        <translation>没有输入设备</translation>
    </message>
</context>
<context>
    <name>PopupMovieExportingViewBox</name>
    <message>
        <source>SD - 360P</source>
        <translation>标清 - 360P</translation>
    </message>
    <message>
        <source>SD - 540P</source>
        <translation>标清 - 540P</translation>
    </message>
    <message>
        <source>HD - 720P</source>
        <translation>高清 - 720P</translation>
    </message>
    <message>
        <source>Full HD - 1080P</source>
        <translation>全高清 - 1080P</translation>
    </message>
    <message>
        <source>Quad HD - 2K</source>
        <translation>2K 超清 - 2K</translation>
    </message>
    <message>
        <source>Ultra HD - 4K</source>
        <translation>超高清 - 4K</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>导出已中断</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>正在导出影片…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>请不要关闭 %1 或锁定设备。</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>预计剩余时间 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>每秒帧数</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>没有视频播放器能打开这部影片</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>转场</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>预览缩放</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>填满屏幕</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文字</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>编辑绘图</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>复制到 %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>移动到 %1</translation>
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
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>项目设置</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横屏</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>每秒帧数</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>封面</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>固定封面图片</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>在影片页面显示固定封面图片</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>名称不能以点开头</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>名称不能包含“/”或“\\”</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>名称不能包含控制字符</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>请等待当前操作结束</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>移除条目失败</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>名为“%1”的条目已存在</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 副本 %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>新影片</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>新影片 %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>复制影片失败</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>同名影片已存在</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>正在复制影片…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>新建文件夹时出错</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>创建影片文件失败</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>移动影片失败</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>没有文件夹“%1”</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>正在复制条目…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>正在移动条目…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>已复制 %n 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>已移动 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>打开项目文件失败</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>（%n 项）</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>（1 项）</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>“%1”已在 Klipzar 编辑器中打开。请先在那里退出。</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>输入项目名称</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>新建项目失败</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>输入文件夹名称</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>新建文件夹失败</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>重命名条目</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>输入条目名称</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>复制影片</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>输入影片名称</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>移除条目</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>确定要移除 %n 项吗？</numerusform>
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
        <translation>移除条目</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>确定要移除“%1”吗？</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>复制条目失败</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>移动条目失败</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>归档项目</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>要归档项目“%1”并将其送到归档库吗？</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>正在归档项目…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>存储空间不足，无法归档此项目。还需要约 %1 的空间。</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>归档项目时出错（%1）</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>归档项目失败</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>项目归档完成</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>正在导入归档…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>存储空间不足，无法导入此归档。还需要约 %1 的空间。</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>导入归档时出错（%1）</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>经典</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>正在制作影片</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>正在导入文件…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>正在发送文件…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>项目归档</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>影片、图片、声音、字体和项目归档</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>%1 反馈</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>您觉得 Klipzar 怎么样？您希望 Klipzar 的下个版本有哪些功能？还是要报告错误？关于 Klipzar 的一切，请告诉我们。



&lt;来自 %1 v%2，%3，Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>存储空间不足，无法保存导出的视频。还需要约 %1 的空间。 

您可以删除%2中的项目来释放空间。</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>本电脑的磁盘</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>存储空间不足。</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - 归档</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - 本地文件</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;将文件拖放到此窗口，或使用“上传文件&amp;hellip;”按钮上传新文件。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>上传文件&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>正在上传 %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>已上传 %1</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>上传 %1 失败</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>“%1”不能用作文件名。</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>这里只能上传项目归档（.%1 文件）。</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 大于 %2。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>上传必须提供其长度。</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>没有上传文件。</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>存储空间不足，无法完成此次上传。</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>正在从资料库读取…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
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
        <translation>存储空间不足，无法导出影片。还需要约 %1 的空间。 

您可以删除%2中的项目来释放空间。</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>无法读取照片。</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>无法写入录制内容。</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>没有项目“%1”</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>从资料库读取视频失败（代码=%1）</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>归档只能解档到项目中</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>没有麦克风</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>麦克风“%1”无法提供 16 位声音。</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开麦克风“%1”。</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>麦克风“%1”已断开连接。</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>无法将录音写入“%1”：%2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>麦克风已停止。录音保留到 %1 秒。</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>磁盘已满。录音保留到 %1 秒。</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>录音无法继续写入（%1）。已保留到 %2 秒。</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>没有录到任何内容。</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>颜色设置已应用到所有视频片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>编辑属性已应用到 %n 个视频片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>颜色设置已应用到所有图片片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>编辑属性已应用到 %n 个图片片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>颜色设置已应用到所有手绘片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>编辑属性已应用到 %n 个手绘片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>颜色设置已应用到所有文字片段</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>编辑属性已应用到 %n 个文字片段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>编辑属性已应用到 %n 个音乐片段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>编辑属性已应用到 %n 个配音片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>颜色设置已应用到所有%1片段</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar 只保存所选视频的位置，因此以后删除该视频可能导致项目无法加载。</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>请注意</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>没有可导出的内容</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>预览正忙，请重试。</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>项目文件夹的层级太深，无法导出。请移动或重命名项目。</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>导出影片时出错。（错误代码 = %1）</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>导出已取消</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>请不要关闭 %1 或锁定设备。</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>保存到照片失败，已改为保存到本地文件。</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>请将时间线移到要截取图像的位置</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>图片已成功保存到照片</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>从云端下载文件失败（代码=%1）</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>正在从云端下载…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>移动文件失败</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>复制文件失败</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>无法移动录制的声音文件</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>转换项目失败</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>打开项目失败</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>当前影片项目已损坏。</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>更高版本的项目</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar 无法打开更高版本的影片项目。请将 Klipzar 更新到最新版本。</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>打开属性时出错（%1）</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>预览无法在此显示器上绘制（需要 OpenGL ES 3.0）。</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>正在打开…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>打开项目时出错（%1）</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>记录操作失败</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>保存影片失败</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>不包含音频</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>加载错误</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;音乐&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;无文字&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>项目已打开</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>项目“%1”已在另一个 Klipzar 编辑器中打开。请先在那里退出，再在这里打开。</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>同时播放的片段过多：已略过“%1”。请减少叠放在一起的片段。</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>缓动类型：%1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>缓动类型：%1 缓入</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 缓入</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>缓动类型：%1 缓出</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 缓出</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>缓动类型：%1 缓入缓出</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 缓入缓出</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回弹</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>弹性</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>弹跳</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>正在打开音乐…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>没有图片</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>爱情</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>科技</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>调皮</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>飞行</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>欢快</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动感</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>山峦</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>玩偶</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>体育场</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>湖畔</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>机械</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>踌躇</translation>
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
        <translation>环境音</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>迪斯科</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>幽灵</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>危险</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>大笑的幽灵</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>哔声</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>学校铃声</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>教堂钟声</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>繁忙的办公室</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>巨大撞击</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人声</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>掌声</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>拳击</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>欢呼</translation>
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
        <translation>惊慌尖叫</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>人群大笑</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>嗯</translation>
    </message>
    <message>
        <source>What</source>
        <translation>什么</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>打响指</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>扇耳光</translation>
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
        <translation>出现</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>惊喜</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>相机快门</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>时钟滴答</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>计时器滴答</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>枪声</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>弹性</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>前台铃</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>键盘打字</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>相机快门 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>敲门</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>手机振动</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>好友请求</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>手机打字</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>电话铃声</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>门铃</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>乐器</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>单音节拍</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>鼓</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>手风琴</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>风铃</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>颤音琴</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>竖琴 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>竖琴 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>转场</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>滑动开关</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>订书机</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>飞刀</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>嗖</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>突发新闻</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>快速驶过</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>交通工具</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>火车铃声</translation>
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
        <translation>轮胎尖啸</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>喷气机飞过</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>发动机怠速</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>喷气机降落</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>救护车</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>画眉</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>狗叫</translation>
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
        <translation>绵羊</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>公鸡打鸣</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>母鸡</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>乌鸦</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>苍蝇</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>派对</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>爱情</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>漫画文字</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>圆角</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>已选择 %1/%n 个片段</numerusform>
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
        <translation>无</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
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
        <translation>双击片段进入编辑状态，再次双击退出编辑状态。</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>按住片段直到出现黄色边框，然后即可将其拖到所需位置。</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>插入空白</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>确定要重置已保存的片段属性吗？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>片段属性已重置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>视频编辑器界面布局</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>默认照片时长</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>默认文字时长</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>默认手绘时长</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>自动保存/应用片段属性</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>保存片段属性并应用到新添加的片段</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>重置已保存的片段属性</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>移动对象时自动对齐</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>将对象移向中心或边缘时显示参考线，并在吸附到参考线时提供触感反馈。</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>硬件加速</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>启用：高性能，兼容性降低</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>停用：兼容性更好，性能降低</translation>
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
        <translation>阴影</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>请输入数字</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>恢复默认值</translation>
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
        <translation>边框大小和颜色</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>描边</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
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
        <translation>间距</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>圆角</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>边框大小和颜色</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>文字大小和颜色</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>自定义图片…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>图片文件 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>按住工具按钮可显示其帮助提示。</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>转场</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>按 ⊕ 添加转场</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>添加转场</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>缓动类型</translation>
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
        <translation>USB 传输</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>“%1”太大，无法打开：%2 × %3 像素</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>“%1”不是可读取的图片</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>无法播放“%1”</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>提取音频</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>所有视频</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>无法打开视频（代码=%1）</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>视频工具</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>从视频截取图像</translation>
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
        <translation>录音已达到 WAV 文件所能容纳的最大大小</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>此页面需要网络连接</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>请检查这台电脑是否已连接到互联网，然后重试。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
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
        <translation>启动服务器失败</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 传输</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>请确保这台电脑和另一台电脑在同一网络中。传输过程中请不要离开此页面，也不要让这台电脑进入睡眠。</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>请在另一台电脑的浏览器中访问以下地址。</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>要如何处理这个项目文件？</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>解档</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>此影片已损坏，无法打开。</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>打开影片失败</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>文件夹“%1”不是项目文件夹中的项目。</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>请先退出项目“%1”，再打开“%2”。</translation>
    </message>
</context>
</TS>
