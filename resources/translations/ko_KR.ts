<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>보관함 검색</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>보관된 항목 없음</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>동영상 프로젝트를 내보내고 가져오는 방법은?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>보관 파일 추가</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>보관 파일 열기</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>프로젝트 보관 해제</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>다른 앱에서 열기…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>사본 저장…</translation>
    </message>
</context>
<context>
    <name>ChromaKeyEditingView</name>
    <message>
        <source>Chroma Key</source>
        <translation>크로마 키</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>키 색상</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>전환 효과 추가/편집</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>피치</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>속도 변경</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>슬로/패스트 모션</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>사진 바꾸기</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>그림 편집</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>자르기 및 페더</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>크로마 키</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>텍스트 크기/색상 변경</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>텍스트 글꼴 선택</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>텍스트 배경 변경</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>텍스트 정렬: 왼쪽</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>시계 반대 방향으로 회전</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>동영상에서 이미지 캡처</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>원근(4점 배치)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>모든 세그먼트에 적용</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>전환 효과 추가</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>텍스트 정렬: 가운데</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>텍스트 정렬: 오른쪽</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>다른 색상…</translation>
    </message>
</context>
<context>
    <name>ColorPickerView</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[없음]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[흑백]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[차갑게]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[따뜻하게]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[노랑]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>색상 구성표를 저장했습니다</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>색상 구성표를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>구성표 제거</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>이 구성표를 제거하시겠습니까:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>구성표를 제거하지 못했습니다</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>구성표</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>구성표로 저장…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>모든 세그먼트에 적용</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>구성표로 저장</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>페더 </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Editor</source>
        <translation>동영상 편집기</translation>
    </message>
    <message>
        <source>Make movies of clips, photos, titles and music on a multi-track timeline</source>
        <translation>멀티 트랙 타임라인에서 클립, 사진, 제목, 음악으로 동영상 만들기</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Klipzar 프로젝트 아카이브</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>자르는 중…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>편집 중…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>그리는 중…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>여는 중…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>편집 중인 세그먼트 없음</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>DoneButtonEditingView</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>자유 연필</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>스프레이</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>그림 지우기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>사각형(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>사각형(채우기)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>둥근 사각형(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>둥근 사각형(채우기)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>원(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>원(채우기)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>타원(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>타원(채우기)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>삼각형(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>삼각형(채우기)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>마름모(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>마름모(채우기)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>별(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>별(채우기)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>오각형(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>오각형(채우기)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>하트(윤곽선)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>하트(채우기)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>앨범에 저장</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>텍스트 삽입</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>그림 삽입</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>브러시 경도</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>선형 그라디언트</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>방사형 그라디언트</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>연필과 지우개 전환</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>텍스트 크기</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>그림 크기</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>텍스트 정렬</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>그림 삽입</translation>
    </message>
</context>
<context>
    <name>EditAreaPopups</name>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <extracomment>A kind of segment: a picture the user draws on the preview.</extracomment>
        <translation>직접 그리기</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>음성</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>%1의 오디오</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>미디어 유형 선택</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>분할할 위치로 타임라인을 이동하세요</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>전환 효과 복제 및 줄이기</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>전환 효과 줄이지 않기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>덮어쓰기 모드 켜짐</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>삽입 모드 켜짐</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>삽입/덮어쓰기 모드 전환
현재: 덮어쓰기 모드</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>삽입/덮어쓰기 모드 전환
현재: 삽입 모드</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>기존 전환 효과를 어떻게 처리할까요?</translation>
    </message>
</context>
<context>
    <name>EditButtonEditingView</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Self-Draw</source>
        <translation>직접 그리기</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>그림 편집</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>사진 바꾸기</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>색상 없음</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>동영상을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>이번 세션의 변경 사항을 디스크에 기록하지 못했습니다. 공간을 확보한 뒤 다시 나가면 저장되며, 저장하지 않고 나갈 수도 있습니다.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>편집기에 머무르기</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>저장하지 않고 나가기</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB 전송</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 전송</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>파일 가져오기…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>파일 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FontsView</name>
    <message>
        <source>%1 cannot be read as a font and was not added.</source>
        <translation>%1은(는) 글꼴로 읽을 수 없어 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>글꼴 가져오기</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>글꼴 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>내 글꼴</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>내 글꼴 다시 불러오기</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>글꼴 없음</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>글꼴을 설치하는 방법은?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>숫자를 입력하세요</translation>
    </message>
</context>
<context>
    <name>GeometryView</name>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>가로세로 비율 잠금 해제</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 잠금</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>시계 반대 방향으로 회전</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>자르기 및 페더</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>원근(4점 배치)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>왼쪽 위 모서리</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>오른쪽 위 모서리</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>오른쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>왼쪽 아래 모서리</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>GIF 서비스가 요청을 안전하지 않은 주소로 넘겼습니다</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>GIF 서비스의 응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>GIF 서비스가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>네트워크 실패(상태 코드=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>데이터 분석 오류(코드=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>네트워크 오류(코드=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>네트워크 오류(코드=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>다운로드 오류: 주소가 안전하지 않습니다</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>파일 다운로드 중…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>다운로드 오류: 파일이 %1MB보다 큽니다</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>다운로드 오류: 서버가 응답을 멈췄습니다</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>다운로드 오류(코드=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>다운로드 실패(상태 코드=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>다운로드 오류: 파일이 GIF나 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>다운로드 오류: 파일을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>다운로드 오류: 서버가 너무 느립니다</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>다운로드 오류: 사진이 너무 큽니다(%1 × %2 픽셀)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>GIPHY 검색</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>GIF 검색이 설정되지 않았습니다. 서비스 키를 설정 &quot;GiphyApiKey&quot; 또는 환경 변수 KLIPZAR_GIPHY_API_KEY에 넣으세요.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>스티커</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>모든 그림</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>스티커</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>사진을 열 수 없습니다(코드=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>새 항목</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>전환 효과 추가/편집</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>모든 세그먼트에 적용</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>돌아가기</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>전환 효과를 더 추가할 공간이 없습니다</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>페이드 인 및 페이드 아웃</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Left In &amp; Right Out</source>
        <translation>왼쪽에서 들어오고 오른쪽으로 나가기</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>오른쪽에서 들어오고 왼쪽으로 나가기</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>왼쪽에서 들어오기</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>왼쪽으로 나가기</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>오른쪽에서 들어오기</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>오른쪽으로 나가기</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>위에서 들어오고 아래로 나가기</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>아래에서 들어오고 위로 나가기</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>위에서 들어오기</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>위로 나가기</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>아래에서 들어오기</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>아래로 나가기</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>축소하며 들어오고 나가기</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>확대하며 들어오고 나가기</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>축소하며 들어오기</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>축소하며 나가기</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>확대하며 들어오기</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>확대하며 나가기</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>열며 들어오고 닫으며 나가기</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>열며 들어오기</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>닫으며 나가기</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>와이프 인 및 와이프 아웃</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>와이프 인</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>와이프 아웃</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>사용자 지정 전환 효과</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>가속 유형을 모든 전환 효과에 적용했습니다</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
</context>
<context>
    <name>LibraryImagesPicker</name>
    <message>
        <source>Stickers</source>
        <translation>스티커</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIPHY GIF</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>GIPHY 스티커</translation>
    </message>
</context>
<context>
    <name>LibraryMusicPicker</name>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>효과음</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>다른 앱이나 컴퓨터에서 가져온 모든 미디어 파일이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>로컬 파일에 대해 자세히 알아보기</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>프로젝트 보관 해제</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>다른 앱에서 열기…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>사본 저장…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>파일 없음</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>음악 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>음악 보관함</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>음악 여는 중…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>음악 없음</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>여는 중…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>동영상 없음</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>미디어 접근이 거부되었습니다</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>사진을 열 수 없습니다(코드=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>음악을 열 수 없습니다(코드=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>동영상을 열 수 없습니다(코드=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>그림만 보기</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>동영상만 보기</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>음악만 보기</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>시스템 사진 및 음악 보관함의 미디어 보기</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>앱 내장 라이브러리의 미디어 보기</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>로컬 파일 폴더의 미디어 보기</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>이 핸들을 아래로 끌면 미디어 탐색기가 나타나고, 위로 끌면 숨겨집니다.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>미디어 탐색기에서 소스를 끌어 트랙의 원하는 위치에 바로 놓을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>사진을 열 수 없습니다(코드=%1)</translation>
    </message>
</context>
<context>
    <name>MediaPickerPopup</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MediaVideosGridView</name>
    <message>
        <source>No videos</source>
        <translation>동영상 없음</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>동영상을 열 수 없습니다(코드=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>음악 없음</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>로컬 음악</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>음악을 열 수 없습니다(코드=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NativeWebView</name>
    <message>
        <source>This page cannot be shown here.</source>
        <translation>이 페이지는 여기에 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>피치</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>그림을 저장하지 못했습니다. 디스크가 가득 찼거나 프로젝트 폴더에 쓸 수 없는 것 같습니다. 이전 그림은 유지됩니다. 공간을 확보한 뒤 완료를 다시 누르거나 그림을 취소하세요.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>그림을 저장하지 못함</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>여기에 텍스트 입력</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>그림 삽입</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>이미지 파일 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>선형 그라디언트</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>방사형 그라디언트</translation>
    </message>
</context>
<context>
    <name>PopupEasingFunctionsViewBox</name>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>백</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>탄성</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>바운스</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>가속 유형</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>모든 전환 효과에 적용</translation>
    </message>
</context>
<context>
    <name>PopupMicrophoneViewBox</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>입력 장치 없음</translation>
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
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>내보내기 중단됨</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 레이트</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>동영상 내보내는 중…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>%1을(를) 닫거나 기기를 잠그지 마세요.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>남은 예상 시간 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>초당 프레임 수</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>동영상을 열 수 있는 비디오 플레이어가 없습니다</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>전환 효과</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>미리 보기 배율</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>화면 채우기</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>원본 크기</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>그림 편집</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>%1(으)로 복사</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>%1(으)로 이동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersView</name>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPopup</name>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>색상 없음</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 레이트</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>초당 프레임 수</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>대표 이미지</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>고정 표지 이미지</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>동영상 페이지에 고정 표지 이미지 표시</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>이름은 점으로 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>이름에 &quot;/&quot; 또는 &quot;\\&quot;를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>이름에 제어 문자를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>진행 중인 작업이 끝날 때까지 기다려 주세요</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>항목을 제거하지 못했습니다</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>&quot;%1&quot; 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 사본</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 사본 %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>새 동영상</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>새 동영상 %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>동영상을 복제하지 못했습니다</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>같은 이름의 동영상이 이미 있습니다</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>동영상 복제 중…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>새 폴더를 만드는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>동영상 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>동영상을 이동하지 못했습니다</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>항목 복사 중…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>항목 이동 중…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>항목 %n개 복사됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>항목 %n개 이동됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>프로젝트 파일을 열지 못했습니다</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(항목 %n개)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(항목 1개)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>&quot;%1&quot;이(가) Klipzar 편집기에서 열려 있습니다. 먼저 그곳에서 닫으세요.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>프로젝트 이름 입력</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>새 프로젝트 만들기 실패</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>폴더 이름 입력</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>새 폴더 만들기 실패</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>항목 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>항목 이름 입력</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>동영상 복제</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>동영상 이름 입력</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>복제 실패</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>항목 제거</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>항목 %n개를 제거하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>항목 제거</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 항목을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>오류 발생</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>항목 복사 실패</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>항목 이동 실패</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>프로젝트 보관</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>&quot;%1&quot; 프로젝트를 보관하여 보관함으로 보내시겠습니까?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>프로젝트 보관 중…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>공간 부족</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>이 프로젝트를 보관할 저장 공간이 부족합니다. 약 %1의 공간이 더 필요합니다.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>프로젝트 보관 중 오류 발생(%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>프로젝트 보관 실패</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>프로젝트 보관 완료</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>보관 파일 가져오는 중…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>이 보관 파일을 가져올 저장 공간이 부족합니다. 약 %1의 공간이 더 필요합니다.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>가져오기 완료</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>보관 파일 가져오기 중 오류 발생(%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>권위 있는</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>동영상 작업 중</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>파일 가져오는 중…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>파일 보내는 중…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>프로젝트 보관 파일</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>동영상, 그림, 사운드, 글꼴 및 프로젝트 보관 파일</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>사본 저장</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>%1 피드백</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>Klipzar는 어떠세요? 다음 버전의 Klipzar에 어떤 기능이 있으면 좋을까요? 아니면 버그를 신고하시겠어요? Klipzar에 관한 모든 것을 알려 주세요.



&lt;%1 v%2, %3, Linux %4에서 보냄&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1은(는) 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>출력 동영상을 저장할 저장 공간이 부족합니다. 약 %1의 공간이 더 필요합니다. 

%2에서 항목을 삭제하면 공간을 확보할 수 있습니다.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>이 컴퓨터의 디스크</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>저장 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - 보관함</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - 로컬 파일</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;파일을 이 창으로 끌어다 놓거나 &quot;파일 업로드&amp;hellip;&quot; 버튼으로 새 파일을 업로드하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>파일 업로드&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>%1 업로드 중…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 업로드됨</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>%1 업로드 실패</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>&quot;%1&quot;은(는) 파일 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>여기에는 프로젝트 보관 파일(.%1 파일)만 업로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1이(가) %2보다 큽니다.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1을(를) 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>업로드에는 길이가 지정되어야 합니다.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>업로드된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>이 업로드를 위한 저장 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>보관함에서 읽는 중…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>사진 찍기</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>영상을 내보낼 저장 공간이 부족합니다. 약 %1의 공간이 더 필요합니다. 

%2에서 항목을 삭제하면 공간을 확보할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>사진을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>녹화를 기록할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 프로젝트가 없습니다</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>파일 열기 실패</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>보관함에서 동영상을 읽지 못했습니다(코드=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>보관 파일은 프로젝트에만 풀 수 있습니다</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>마이크 없음</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>&quot;%1&quot; 마이크가 16비트 사운드를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>&quot;%1&quot; 마이크를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>&quot;%1&quot; 마이크가 더 이상 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 녹음을 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>마이크가 멈췄습니다. 녹음은 %1초까지 보존되었습니다.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>디스크가 가득 찼습니다. 녹음은 %1초까지 보존되었습니다.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>녹음을 더 기록할 수 없습니다(%1). %2초까지 보존되었습니다.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>녹음된 내용이 없습니다.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>색상 설정을 모든 동영상 세그먼트에 적용했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>편집 속성을 동영상 세그먼트 %n개에 적용했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>색상 설정을 모든 이미지 세그먼트에 적용했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>편집 속성을 이미지 세그먼트 %n개에 적용했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>색상 설정을 모든 그리기 세그먼트에 적용했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>편집 속성을 그리기 세그먼트 %n개에 적용했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>색상 설정을 모든 텍스트 세그먼트에 적용했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>편집 속성을 텍스트 세그먼트 %n개에 적용했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>편집 속성을 음악 세그먼트 %n개에 적용했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>편집 속성을 음성 세그먼트 %n개에 적용했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>색상 설정을 모든 %1 세그먼트에 적용했습니다</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>Klipzar는 선택한 동영상의 위치만 저장하므로, 나중에 동영상을 제거하면 프로젝트를 불러오지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>내보낼 내용이 없습니다</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>미리 보기가 사용 중입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>프로젝트 폴더가 너무 깊은 곳에 있어 내보낼 수 없습니다. 프로젝트를 이동하거나 이름을 바꾸세요.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>동영상을 내보내는 중 오류가 발생했습니다. (오류 코드 = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>내보내기 취소됨</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>%1을(를) 닫거나 기기를 잠그지 마세요.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>사진에 저장하지 못해 대신 로컬 파일에 저장했습니다.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>이미지를 캡처할 위치로 타임라인을 이동하세요</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>이미지를 사진에 저장했습니다</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>파일 열기 실패</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>클라우드에서 파일을 다운로드하지 못했습니다(코드=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>클라우드에서 다운로드 중…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>파일 이동 실패</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>파일 복사 실패</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>오류 발생</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>녹음한 사운드 파일을 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>프로젝트 변환 실패</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>프로젝트 열기 실패</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>현재 동영상 프로젝트가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>상위 버전 프로젝트</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>Klipzar는 상위 버전의 동영상 프로젝트를 열 수 없습니다. Klipzar를 최신 버전으로 업데이트하세요.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>속성을 여는 중 오류 발생(%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>이 디스플레이에서는 미리 보기를 그릴 수 없습니다(OpenGL ES 3.0 필요).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>여는 중…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>프로젝트를 여는 중 오류 발생(%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>작업을 기록하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>동영상을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>오디오 없음</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>불러오기 오류</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;음악&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;텍스트 없음&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>실행 취소할 작업이 없습니다</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>다시 실행할 작업이 없습니다</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>프로젝트가 이미 열려 있음</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>프로젝트 &quot;%1&quot;이(가) 다른 Klipzar 편집기에서 열려 있습니다. 그곳에서 닫은 다음 여기에서 여세요.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>동시에 재생되는 클립이 너무 많습니다: &quot;%1&quot;은(는) 제외됩니다. 겹치는 클립 수를 줄이세요.</translation>
    </message>
</context>
<context>
    <name>QuickNativeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QuickNativeMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>가속 유형: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Easing type: %1 In</source>
        <translation>가속 유형: %1 인</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 인</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>가속 유형: %1 아웃</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 아웃</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>가속 유형: %1 인아웃</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 인아웃</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>탄성</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>바운스</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>음악 여는 중…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>ResourceMusicListModel</name>
    <message>
        <source>Love</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>기술</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>장난</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>비행</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>명랑</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>액션</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>산</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>인형</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>경기장</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>호숫가</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>기계</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>머뭇거림</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>여행</translation>
    </message>
</context>
<context>
    <name>ResourceSoundFxListModel</name>
    <message>
        <source>Ambience</source>
        <translation>분위기</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>디스코</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>유령</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>공포</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>웃는 유령</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>삐 소리</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>학교 종</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>교회 종</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>바쁜 사무실</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>큰 충격</translation>
    </message>
    <message>
        <source>People</source>
        <translation>사람</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>박수</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>주먹질</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>환호</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>비명</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>에에</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>공포의 비명</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>웃는 군중</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>흠</translation>
    </message>
    <message>
        <source>What</source>
        <translation>뭐?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>손가락 튕기기</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>뺨 때리기</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>휘파람</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>등장</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>놀람</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>카메라 셔터</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>시계 똑딱 소리</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>팝업</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>타이머 똑딱 소리</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>총소리</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>탄성</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>안내 데스크 벨</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>키보드 타이핑</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>카메라 셔터 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>노크</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>스마트폰 진동</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>레이저</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>친구 요청</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>휴대폰 타이핑</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>전화벨</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>초인종</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>악기</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>단음 비트</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>드럼</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>아코디언</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>풍경</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>비브라폰</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>하프 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>하프 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>슬라이드 스위치</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>스테이플러</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>던지는 칼</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>휙</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>속보</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>빠르게 지나가기</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>탈것</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>기차 벨</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>경찰 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>경찰 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>타이어 끼익 소리</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>제트기 통과</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>엔진 공회전</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>제트기 착륙</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>헬리콥터</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>구급차</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>동물</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>개똥지빠귀</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>개 짖는 소리</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>원숭이</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>쥐</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>수탉 울음소리</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>암탉</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>까마귀</translation>
    </message>
    <message>
        <source>Flys</source>
        <extracomment>A built-in sound effect: buzzing flies.</extracomment>
        <translation>파리</translation>
    </message>
</context>
<context>
    <name>ResourceStickerListModel</name>
    <message>
        <source>Emoticons</source>
        <translation>이모티콘</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>파티</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>만화 효과음 글자</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>둥근 모서리</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>세그먼트 %1/%n개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>SegmentDraggingOperationView</name>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>세그먼트를 두 번 탭하면 편집 상태가 되고, 다시 두 번 탭하면 편집 상태가 끝납니다.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>노란 테두리가 나타날 때까지 세그먼트를 길게 누른 다음 원하는 위치로 끌어 놓으세요.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>선택 취소</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>빈 공간 삽입</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>저장된 세그먼트 속성을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>세그먼트 속성을 재설정했습니다</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>동영상 편집기 UI 레이아웃</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>권위 있는</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>기본 사진 길이</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>기본 텍스트 길이</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>기본 그리기 길이</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>세그먼트 속성 자동 저장/적용</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>세그먼트 속성을 저장하고 새로 추가한 세그먼트에 적용</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>저장된 세그먼트 속성 재설정</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>개체 이동 시 자동 정렬</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>개체를 가운데나 가장자리로 옮길 때 안내선을 보여 주고, 안내선에 맞춰질 때 햅틱 피드백을 줍니다.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>하드웨어 가속</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>사용: 높은 성능, 낮은 호환성</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>사용 안 함: 더 나은 호환성, 낮은 성능</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A default duration in seconds, such as &quot;2.0s&quot;.</extracomment>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>ShadowEditingView</name>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>숫자를 입력하세요</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>테두리 크기 및 색상</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>텍스트 배경</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>둥근 모서리</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>테두리 크기 및 색상</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>텍스트 크기 및 색상</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>사용자 지정 그림…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>그림 삽입</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>이미지 파일 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>도구 버튼을 길게 누르면 도움말이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>전환 효과</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>⊕를 눌러 전환 효과 추가</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>전환 효과 추가</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>가속 유형</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>USB 전송</translation>
    </message>
</context>
<context>
    <name>UserFeedbackPopup</name>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
</context>
<context>
    <name>UserHelpPopup</name>
    <message>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>&quot;%1&quot;은(는) 너무 커서 열 수 없습니다: %2 × %3 픽셀</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>&quot;%1&quot;은(는) 읽을 수 있는 사진이 아닙니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>&quot;%1&quot;을(를) 재생할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>모든 동영상</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>동영상을 열 수 없습니다(코드=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>동영상 도구</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>동영상에서 이미지 캡처</translation>
    </message>
</context>
<context>
    <name>VolumeEditingView</name>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>WavFileWriter</name>
    <message>
        <source>the recording has reached the largest size a WAV file holds</source>
        <extracomment>Stands in &quot;The recording cannot be written any further (%1)&quot;.</extracomment>
        <translation>녹음이 WAV 파일이 담을 수 있는 최대 크기에 도달했습니다</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>이 페이지를 보려면 네트워크 연결이 필요합니다</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>이 컴퓨터가 인터넷에 연결되어 있는지 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>서버를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Wi-Fi 전송</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>이 컴퓨터와 다른 컴퓨터가 같은 네트워크에 있는지 확인하세요. 전송 중에는 이 페이지를 떠나거나 컴퓨터를 절전 모드로 두지 마세요.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>다른 컴퓨터의 브라우저에서 다음 주소에 접속하세요.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>준비 중…</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Movies</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>이 프로젝트 파일로 무엇을 하시겠습니까?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>보관 해제</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>이 동영상은 손상되어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>동영상 열기 실패</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>폴더 &quot;%1&quot;은(는) 프로젝트 폴더에 있는 프로젝트가 아닙니다.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>먼저 프로젝트 &quot;%1&quot;을(를) 닫은 다음 &quot;%2&quot;을(를) 여세요.</translation>
    </message>
</context>
</TS>
