<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>アーカイブを検索</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>アーカイブはありません</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>ムービープロジェクトを書き出し・読み込みするには？</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>アーカイブを追加</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>アーカイブを開く</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>プロジェクトを展開</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>ほかのアプリで開く…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>コピーを保存…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>クロマキー</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>オン/オフ</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>キーカラー</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>トランジションを追加/編集</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>速度を変更</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>スロー/早送り</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>写真を差し替え</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>描画を編集</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>クロップとぼかし</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>クロマキー</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>テキストのサイズ/色を変更</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>テキストのフォントを選択</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>テキストの背景を変更</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>テキストの配置: 左揃え</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>反時計回りに回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>ビデオから静止画を取得</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>遠近（4点で配置）</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>すべてのセグメントに適用</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>バック</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>トランジションを追加</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>テキストの配置: 中央揃え</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>テキストの配置: 右揃え</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>最近使用した色</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>その他の色…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[なし]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[モノクロ]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[寒色]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[暖色]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[イエロー]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>カラースキームを保存しました</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>カラースキームを保存できません</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>スキームを削除</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>このスキームを削除してもよろしいですか:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>スキームを削除できませんでした</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>スキーム</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>スキームとして保存…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>すべてのセグメントに適用</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>バック</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>スキームとして保存</translation>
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
        <translation>ぼかし </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>動画エディター</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>クリップ、写真、タイトル、音楽からマルチトラックのタイムラインでムービーを作成</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Klipzar プロジェクトアーカイブ</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>クロップ中…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>編集中…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>描画中…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>開いています…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>編集中のセグメントはありません</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>フリーペンシル</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>スプレー</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>描画を消去</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>四角形（枠線）</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>四角形（塗りつぶし）</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>角丸四角形（枠線）</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>角丸四角形（塗りつぶし）</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>円（枠線）</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>円（塗りつぶし）</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>楕円（枠線）</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>楕円（塗りつぶし）</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>三角形（枠線）</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>三角形（塗りつぶし）</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>ひし形（枠線）</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>ひし形（塗りつぶし）</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>星形（枠線）</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>星形（塗りつぶし）</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>五角形（枠線）</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>五角形（塗りつぶし）</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>ハート（枠線）</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>ハート（塗りつぶし）</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>アルバムに保存</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>テキストを挿入</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>ブラシの硬さ</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>線形グラデーション</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>放射グラデーション</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>ペンと消しゴムを切り替え</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>テキストサイズ</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>テキストの配置</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>画像を挿入</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>手描き</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>ナレーション</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>%1 のオーディオ</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>メディアの種類を選択</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>分割する位置までタイムラインを移動してください</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>トランジションを複製して短くする</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>トランジションを短くしない</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>上書きモード オン</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>挿入モード オン</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>挿入/上書きモードの切り替え
現在: 上書きモード</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>挿入/上書きモードの切り替え
現在: 挿入モード</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>既存のトランジションをどうしますか？</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>手描き</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>描画を編集</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>写真を差し替え</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>色なし</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>ムービーを保存できませんでした</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>このセッションの変更をディスクに書き込めませんでした。空き容量を増やしてからもう一度終了すると保存されます。保存せずに終了することもできます。</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>エディタに留まる</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>保存せずに終了</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB 転送</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 転送</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>ファイルを読み込む…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>%n 個のファイルを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1 はフォントとして読み込めないため、追加されませんでした。</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>フォントを読み込む</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>%n 個のフォントを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>マイフォント</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>マイフォントを再読み込み</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>フォントはありません</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>フォントをインストールするには？</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>数値を入力してください</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>縦横比のロックを解除</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>縦横比をロック</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>反時計回りに回転</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>クロップとぼかし</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>遠近（4点で配置）</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>左上の角</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>右上の角</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>右下の角</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>左下の角</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>画像はありません</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>GIF サービスがリクエストを安全でないアドレスに転送しました</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>GIF サービスの応答が大きすぎます</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>GIF サービスが応答しません</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>ネットワークエラー（ステータスコード=%1）</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>データ解析エラー（コード=%1）</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>ネットワークエラー（コード=%1 %2）</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>ネットワークエラー（コード=%1）</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>ダウンロードエラー: アドレスが安全ではありません</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>ファイルをダウンロード中…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>ダウンロードエラー: ファイルが %1 MB を超えています</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>ダウンロードエラー: サーバーが応答しなくなりました</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>ダウンロードエラー（コード=%1）</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>ダウンロードに失敗しました（ステータスコード=%1）</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>ダウンロードエラー: ファイルが GIF でも画像でもありません</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>ダウンロードエラー: ファイルを保存できません</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>ダウンロードエラー: サーバーの応答が遅すぎます</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>ダウンロードエラー: 画像が大きすぎます (%1 × %2 ピクセル)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>GIPHY を検索</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>GIF 検索が設定されていません: サービスキーを設定「GiphyApiKey」または環境変数 KLIPZAR_GIPHY_API_KEY に指定してください。</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>ステッカー</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>写真を開けません（コード=%1）</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>新しい項目</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>トランジションを追加/編集</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>すべてのセグメントに適用</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>これ以上トランジションを追加する余地がありません</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>フェードイン＆フェードアウト</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>左からイン＆右へアウト</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>右からイン＆左へアウト</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>左からイン</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>左へアウト</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>右からイン</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>右へアウト</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>上からイン＆下へアウト</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>下からイン＆上へアウト</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>上からイン</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>上へアウト</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>下からイン</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>下へアウト</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>縮小イン＆縮小アウト</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>拡大イン＆拡大アウト</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>縮小イン</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>縮小アウト</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>拡大イン</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>拡大アウト</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>オープンイン＆クローズアウト</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>オープンイン</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>クローズアウト</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>ワイプイン＆ワイプアウト</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>ワイプイン</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>ワイプアウト</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>カスタムトランジション</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>イージングの種類をすべてのトランジションに適用しました</translation>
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
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIPHY の GIF</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>GIPHY のステッカー</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>効果音</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>ファイルはありません</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>ほかのアプリやコンピュータから読み込んだメディアファイルがすべてここに表示されます。</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>ローカルファイルについて詳しく</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>プロジェクトを展開</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>ほかのアプリで開く…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>コピーを保存…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>ファイルはありません</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>ミュージックへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>ミュージックライブラリ</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>ミュージックを開いています…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>ミュージックはありません</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>開いています…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>ビデオはありません</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>画像はありません</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>メディアへのアクセスが拒否されました</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>写真を開けません（コード=%1）</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>ミュージックを開けません（コード=%1）</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>ビデオを開けません（コード=%1）</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>画像のみ表示</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>ビデオのみ表示</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>ミュージックのみ表示</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>システムの写真・ミュージックライブラリのメディアを表示</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>アプリ内ライブラリのメディアを表示</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>「ローカルファイル」フォルダのメディアを表示</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>このハンドルを下にドラッグするとメディアエクスプローラが表示され、上にドラッグすると隠れます。</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>メディアエクスプローラから素材をドラッグして、トラックの目的の位置に直接ドロップできます。</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>利用できません</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>画像はありません</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>写真を開けません（コード=%1）</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>ビデオはありません</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>ビデオを開けません（コード=%1）</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>ミュージックはありません</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>ローカルミュージック</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>ミュージックを開けません（コード=%1）</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>このページはここでは表示できません。</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>描画を保存できませんでした: ディスクがいっぱいか、プロジェクトのフォルダに書き込めない可能性があります。以前の描画は残っています。空き容量を増やしてもう一度「完了」を押すか、描画をキャンセルしてください。</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>描画を保存できませんでした</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>ここにテキストを入力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>画像ファイル (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>線形グラデーション</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>放射グラデーション</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>スムーズ</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>サーキュラー</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>バック</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>エラスティック</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>バウンス</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>イージングの種類</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>すべてのトランジションに適用</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>入力デバイスがありません</translation>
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
        <translation>フル HD - 1080p</translation>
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
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>書き出しが中断されました</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>ムービーを書き出し中…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>%1 を閉じたり、デバイスをロックしたりしないでください。</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>残り時間の目安 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>書き出しが完了しました</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>フレーム/秒</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>ムービーを開けるビデオプレーヤーがありません</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>トランジション</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>プレビューの倍率</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>画面いっぱいに表示</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>描画を編集</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>ムービー</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>%1 にコピー</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>%1 に移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>フレーム/秒</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>表紙</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>固定表紙画像</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>ムービーページに固定の表紙画像を表示</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>名前の先頭にドットは使えません</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>名前に「/」や「\\」は使えません</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>名前に制御文字は使えません</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>実行中の操作が終わるまでお待ちください</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>項目を削除できませんでした</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>「%1」という名前の項目はすでに存在します</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 のコピー %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>新規ムービー</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>新規ムービー %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>ムービーを複製できませんでした</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>同じ名前のムービーがすでに存在します</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>ムービーを複製中…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>新規フォルダを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>ムービーファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>ムービーを移動できませんでした</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>フォルダ「%1」はありません</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>項目をコピー中…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>項目を移動中…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>%n 個の項目をコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>%n 個の項目を移動しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>プロジェクトファイルを開けませんでした</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>（%n 項目）</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>（1 項目）</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>「%1」は Klipzar エディターで開かれています。先にそちらで閉じてください。</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>ムービー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>プロジェクト名を入力</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>プロジェクトを作成できませんでした</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>フォルダ名を入力</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>フォルダを作成できませんでした</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>項目の名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>項目名を入力</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>ムービーを複製</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>ムービー名を入力</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>複製できませんでした</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>項目を削除</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>%n 個の項目を削除してもよろしいですか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>項目「%1」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>エラーが発生しました</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>項目をコピーできませんでした</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>項目を移動できませんでした</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>プロジェクトをアーカイブ</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>プロジェクト「%1」をアーカイブして、アーカイブライブラリに送りますか？</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>プロジェクトをアーカイブ中…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>空き容量不足</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>このプロジェクトをアーカイブするための空き容量が足りません。あと約 %1 必要です。</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>プロジェクトのアーカイブ中にエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>プロジェクトをアーカイブできませんでした</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>プロジェクトのアーカイブが完了しました</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>アーカイブを読み込み中…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>このアーカイブを読み込むための空き容量が足りません。あと約 %1 必要です。</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>読み込みが完了しました</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>アーカイブの読み込み中にエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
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
        <translation>クラシック</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>ムービーを編集中</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>ファイルを読み込み中…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>ファイルを送信中…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>プロジェクトアーカイブ</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>ムービー、画像、サウンド、フォント、プロジェクトアーカイブ</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>コピーを保存</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>%1 へのフィードバック</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>Klipzar はいかがですか？ 次のバージョンの Klipzar にほしい機能はありますか？ それともバグを報告しますか？ Klipzar について何でもお聞かせください。



&lt;%1 v%2、%3、Linux %4 から送信&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダ %1 を作成できません</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>書き出したビデオを保存するための空き容量が足りません。あと約 %1 必要です。 

%2 の項目を削除すると空き容量を増やせます。</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>このコンピュータのディスク</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>空き容量が足りません。</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - アーカイブ</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - ローカルファイル</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;ファイルをこのウインドウにドラッグ＆ドロップするか、「ファイルをアップロード&amp;hellip;」ボタンで新しいファイルをアップロードしてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>ファイルをアップロード&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>%1 をアップロード中…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 をアップロードしました</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>%1 をアップロードできませんでした</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>「%1」はファイル名として使えません。</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>ここにアップロードできるのはプロジェクトアーカイブ（.%1 ファイル）だけです。</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 は %2 を超えています。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>アップロードにはサイズの指定が必要です。</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>ファイルはアップロードされませんでした。</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>このアップロードに必要な空き容量が足りません。</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>ライブラリから読み込み中…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>写真を撮る</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>ビデオを録画</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>ムービーを書き出すための空き容量が足りません。あと約 %1 必要です。 

%2 の項目を削除すると空き容量を増やせます。</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>写真を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>録画を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>プロジェクト「%1」はありません</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>ライブラリからビデオを読み込めませんでした（コード=%1）</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>アーカイブはプロジェクトにのみ展開されます</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>マイクがありません</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>マイク「%1」は 16 ビットの音声を出力しません。</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>マイク「%1」を開けません。</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>マイク「%1」は接続されていません。</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>録音を「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>マイクが停止しました。録音は %1 秒まで保存されています。</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>ディスクがいっぱいです。録音は %1 秒まで保存されています。</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>録音をこれ以上書き込めません（%1）。%2 秒まで保存されています。</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>何も録音されませんでした。</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>カラー設定をすべてのビデオセグメントに適用しました</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>編集プロパティを %n 個のビデオセグメントに適用しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>カラー設定をすべての画像セグメントに適用しました</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>編集プロパティを %n 個の画像セグメントに適用しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>カラー設定をすべての手描きセグメントに適用しました</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>編集プロパティを %n 個の手描きセグメントに適用しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>カラー設定をすべてのテキストセグメントに適用しました</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>編集プロパティを %n 個のテキストセグメントに適用しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>編集プロパティを %n 個のミュージックセグメントに適用しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>編集プロパティを %n 個のナレーションセグメントに適用しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>カラー設定をすべての%1セグメントに適用しました</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar は選択したビデオの場所だけを保存します。今後ビデオを削除すると、プロジェクトを読み込めなくなる可能性があります。</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>ご注意</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>しばらくお待ちください</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>書き出す内容がありません</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>プレビューが処理中です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>プロジェクトのフォルダの階層が深すぎて書き出せません。プロジェクトを移動するか名前を変更してください。</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>ムービーの書き出し中にエラーが発生しました。（エラーコード = %1）</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>書き出しをキャンセルしました</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>%1 を閉じたり、デバイスをロックしたりしないでください。</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>写真ライブラリに保存できませんでした。代わりにローカルファイルに保存しました。</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>静止画を取得する位置までタイムラインを移動してください</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>画像を写真ライブラリに保存しました</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>クラウドからファイルをダウンロードできませんでした（コード=%1）</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>クラウドからダウンロード中…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>ファイルを移動できませんでした</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>ファイルをコピーできませんでした</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>エラーが発生しました</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>録音したサウンドファイルを移動できません</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>プロジェクトを変換できませんでした</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>プロジェクトを開けませんでした</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>このムービープロジェクトは破損しています。</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>新しいバージョンのプロジェクト</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar は新しいバージョンのムービープロジェクトを開けません。Klipzar を最新バージョンにアップデートしてください。</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>プロパティを開く際にエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>このディスプレイではプレビューを描画できません（OpenGL ES 3.0 が必要です）。</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>開いています…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>プロジェクトを開く際にエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>操作を記録できませんでした</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>ムービーを保存できませんでした</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>オーディオが含まれていません</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;ミュージック&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;テキストなし&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>取り消す操作はありません</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>やり直す操作はありません</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>プロジェクトは既に開かれています</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>プロジェクト「%1」は別の Klipzar エディターで開かれています。そちらで閉じてから、ここで開いてください。</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>同時に再生されるクリップが多すぎます：「%1」は省略されます。重ねるクリップを減らしてください。</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>イージングの種類: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>イージングの種類: %1 イン</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 イン</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>スムーズ</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>イージングの種類: %1 アウト</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 アウト</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>イージングの種類: %1 インアウト</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 インアウト</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>サーキュラー</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>バック</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>エラスティック</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>バウンス</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>ミュージックを開いています…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>画像はありません</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>ラブ</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>テクノロジー</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>いたずら</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>フライト</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>陽気</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>山</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>人形</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>スタジアム</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>湖畔</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>メカニカル</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>ためらい</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>旅</translation>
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
        <translation>ディスコ</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>おばけ</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>危険</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>ホラー</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>笑うおばけ</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>ビープ音</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>学校のチャイム</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>教会の鐘</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>忙しいオフィス</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>大きな衝撃音</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>拍手</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>歓声</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>悲鳴</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>えー</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>パニックの悲鳴</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>群衆の笑い声</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>うーん</translation>
    </message>
    <message>
        <source>What</source>
        <translation>何？</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>指パッチン</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>ビンタ</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口笛</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>登場</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>サプライズ</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>カメラのシャッター</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>時計のチクタク</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>タイマーのカチカチ</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>銃声</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>弾む音</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>受付ベル</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>キーボードのタイピング</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>カメラのシャッター 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>ノック</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>スマートフォンの振動</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>友達リクエスト</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>スマホのタイピング</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>電話の着信音</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>ドアベル</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>モノフォニックビート</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>ドラム</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>アコーディオン</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>ウィンドチャイム</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>ビブラフォン</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>ハープ 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>ハープ 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>スライドスイッチ</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>ホッチキス</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>投げナイフ</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>シュッ</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>ニュース速報</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>高速通過</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>乗り物</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>電車のベル</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>パトカー 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>パトカー 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>タイヤのきしみ</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>ジェット機の通過</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>アイドリング</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>ジェット機の着陸</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>救急車</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>ツグミ</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>犬の鳴き声</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>サル</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>ネズミ</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>ヒツジ</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>ニワトリの鳴き声</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>めんどり</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>カラス</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>ハエ</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>顔文字</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>パーティー</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>ラブ</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>マンガの擬音</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>角丸</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>%1/%n 個のセグメントを選択</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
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
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>セグメントをダブルタップすると編集状態になり、もう一度ダブルタップすると編集状態が終わります。</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>黄色い枠が表示されるまでセグメントを長押しすると、好きな位置にドラッグできます。</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>空白を挿入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>保存したセグメントのプロパティをリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>セグメントのプロパティをリセットしました</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>ビデオエディタのレイアウト</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>写真のデフォルトの長さ</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>テキストのデフォルトの長さ</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>手描きのデフォルトの長さ</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>セグメントのプロパティを自動保存/適用</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>セグメントのプロパティを保存し、新しく追加したセグメントに適用します</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>保存したセグメントのプロパティをリセット</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>オブジェクト移動時に自動で揃える</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>オブジェクトを中央や端に移動するとガイドを表示し、ガイドに吸着すると触覚フィードバックを返します。</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>ハードウェアアクセラレーション</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>有効: 高性能、互換性は低下</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>無効: 互換性が向上、性能は低下</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A default duration in seconds, such as &quot;2.0s&quot;.</extracomment>
        <translation>%1秒</translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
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
        <translation>数値を入力してください</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>デフォルト値に戻す</translation>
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
        <translation>枠線のサイズと色</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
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
        <translation>テキストの背景</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>角丸</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>枠線のサイズと色</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>テキストのサイズと色</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>カスタム画像…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>画像ファイル (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>ツールボタンを長押しすると、そのヒントが表示されます。</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>トランジション</translation>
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
        <translation>長さ</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>⊕ を押してトランジションを追加</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>トランジションを追加</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>イージングの種類</translation>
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
        <translation>USB 転送</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>「%1」は大きすぎるため開けません: %2 × %3 ピクセル</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>「%1」は読み込める画像ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>「%1」を再生できません</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>すべてのビデオ</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>ビデオを開けません（コード=%1）</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>ビデオユーティリティ</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>ビデオから静止画を取得</translation>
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
        <translation>録音が WAV ファイルに収まる最大サイズに達しました</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>このページにはネットワーク接続が必要です</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>このコンピュータがインターネットに接続されているか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>サーバーを起動できませんでした</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 転送</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>このコンピュータと相手のコンピュータが同じネットワークにあることを確認してください。転送中はこのページを離れたり、このコンピュータをスリープさせたりしないでください。</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>相手のコンピュータのブラウザで次のアドレスにアクセスしてください。</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>ムービー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>このプロジェクトファイルをどうしますか？</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>このムービーは破損しているため開けません。</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>ムービーを開けませんでした</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>フォルダー「%1」はプロジェクトフォルダー内のプロジェクトではありません。</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>先にプロジェクト「%1」を終了してから、「%2」を開いてください。</translation>
    </message>
</context>
</TS>
