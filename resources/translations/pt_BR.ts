<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppNaviBar</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ArchivesPopup</name>
    <message>
        <source>Archives</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Search archives</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>No archives</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>How to export and import movie projects?</source>
        <translation>Como exportar e importar projetos de filme?</translation>
    </message>
    <message>
        <source>Add Archives</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Open Archive</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Desarquivar projeto</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Abrir em…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Salvar uma cópia…</translation>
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
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Key Color</source>
        <translation>Cor-chave</translation>
    </message>
</context>
<context>
    <name>ClassicSegmentToolBars</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Adicionar/editar transição</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Alterar velocidade</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Slow/Fast Motion</source>
        <translation>Câmera lenta/rápida</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Trocar foto</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Editar desenho</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Corte e esmaecimento</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>Change Text Size/Color</source>
        <translation>Alterar tamanho/cor do texto</translation>
    </message>
    <message>
        <source>Select Font for Text</source>
        <translation>Selecionar fonte do texto</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Cantos arredondados</translation>
    </message>
    <message>
        <source>Change Text Background</source>
        <translation>Alterar fundo do texto</translation>
    </message>
    <message>
        <source>Text Alignment: Left</source>
        <translation>Alinhamento do texto: esquerda</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Capturar imagem do vídeo</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspectiva (posicionamento em quatro pontos)</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Restaurar o padrão</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Aplicar a todos os segmentos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Adicionar transição</translation>
    </message>
    <message>
        <source>Text Alignment: Center</source>
        <translation>Alinhamento do texto: centro</translation>
    </message>
    <message>
        <source>Text Alignment: Right</source>
        <translation>Alinhamento do texto: direita</translation>
    </message>
</context>
<context>
    <name>ColorMatrixView</name>
    <message>
        <source>Recently Used</source>
        <translation>Usadas recentemente</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Mais cores…</translation>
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
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>ColorsView</name>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>[Nenhum]</translation>
    </message>
    <message>
        <source>[Mono]</source>
        <translation>[Mono]</translation>
    </message>
    <message>
        <source>[Cold]</source>
        <translation>[Frio]</translation>
    </message>
    <message>
        <source>[Warm]</source>
        <translation>[Quente]</translation>
    </message>
    <message>
        <source>[Yellow]</source>
        <translation>[Amarelo]</translation>
    </message>
    <message>
        <source>Color scheme saved</source>
        <translation>Esquema de cores salvo</translation>
    </message>
    <message>
        <source>Cannot save the color scheme</source>
        <translation>Não é possível salvar o esquema de cores</translation>
    </message>
    <message>
        <source>Remove Scheme</source>
        <translation>Remover esquema</translation>
    </message>
    <message>
        <source>Do you really want to remove scheme</source>
        <translation>Deseja realmente remover o esquema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove scheme failed</source>
        <translation>Falha ao remover o esquema</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Esquemas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Save as Scheme...</source>
        <translation>Salvar como esquema…</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Aplicar a todos os segmentos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save as Scheme</source>
        <translation>Salvar como esquema</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Feathering </source>
        <extracomment>Followed by a percentage on the crop frame (&quot;Feathering 20%&quot;): keep the space at the end.</extracomment>
        <translation>Esmaecimento </translation>
    </message>
</context>
<context>
    <name>DeleteRowButton</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Crie filmes com clipes, fotos, títulos e música em uma linha do tempo de várias faixas</translation>
    </message>
    <message>
        <source>Klipzar project archive</source>
        <translation>Arquivo de projeto do Klipzar</translation>
    </message>
</context>
<context>
    <name>DesktopInspectorSeam</name>
    <message>
        <source>Cropping...</source>
        <translation>Cortando…</translation>
    </message>
    <message>
        <source>Editing...</source>
        <translation>Editando…</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Desenhando…</translation>
    </message>
</context>
<context>
    <name>DesktopMainView</name>
    <message>
        <source>Opening...</source>
        <translation>Abrindo…</translation>
    </message>
    <message>
        <source>No editing segment</source>
        <translation>Nenhum segmento em edição</translation>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>DrawingCommonToolsView</name>
    <message>
        <source>Free Pencil</source>
        <translation>Lápis livre</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Clear Painting</source>
        <translation>Limpar desenho</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Linha reta</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Arrow Line</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Retângulo (contorno)</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Retângulo (preenchido)</translation>
    </message>
    <message>
        <source>Round Rectangle Outline</source>
        <translation>Retângulo arredondado (contorno)</translation>
    </message>
    <message>
        <source>Filled Round Rectangle</source>
        <translation>Retângulo arredondado (preenchido)</translation>
    </message>
    <message>
        <source>Circle Outline</source>
        <translation>Círculo (contorno)</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Círculo (preenchido)</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Elipse (contorno)</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Elipse (preenchida)</translation>
    </message>
    <message>
        <source>Triangle Outline</source>
        <translation>Triângulo (contorno)</translation>
    </message>
    <message>
        <source>Filled Triangle</source>
        <translation>Triângulo (preenchido)</translation>
    </message>
    <message>
        <source>Rhombus Outline</source>
        <translation>Losango (contorno)</translation>
    </message>
    <message>
        <source>Filled Rhombus</source>
        <translation>Losango (preenchido)</translation>
    </message>
    <message>
        <source>Pentagram Outline</source>
        <translation>Pentagrama (contorno)</translation>
    </message>
    <message>
        <source>Filled Pentagram</source>
        <translation>Pentagrama (preenchido)</translation>
    </message>
    <message>
        <source>Pentagon Outline</source>
        <translation>Pentágono (contorno)</translation>
    </message>
    <message>
        <source>Filled Pentagon</source>
        <translation>Pentágono (preenchido)</translation>
    </message>
    <message>
        <source>Heart Outline</source>
        <translation>Coração (contorno)</translation>
    </message>
    <message>
        <source>Filled Heart</source>
        <translation>Coração (preenchido)</translation>
    </message>
    <message>
        <source>Save to Album</source>
        <translation>Salvar no álbum</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Inserir texto</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Stroke Hardness</source>
        <translation>Dureza do traço</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Gradiente linear</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Gradiente radial</translation>
    </message>
    <message>
        <source>Switch between pencil and eraser</source>
        <translation>Alternar entre lápis e borracha</translation>
    </message>
</context>
<context>
    <name>DrawingTuningView</name>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Alinhamento do texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Inserir uma imagem</translation>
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
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>A kind of segment: a voice-over recorded with the microphone.</extracomment>
        <translation>Narração</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Áudio de %1</translation>
    </message>
    <message>
        <source>Select Media Type</source>
        <translation>Selecionar tipo de mídia</translation>
    </message>
</context>
<context>
    <name>EditAreaView</name>
    <message>
        <source>Move timeline to the position to split</source>
        <translation>Mova a linha do tempo até o ponto de divisão</translation>
    </message>
    <message>
        <source>Duplicate and shorten the transition(s)</source>
        <translation>Duplicar e encurtar as transições</translation>
    </message>
    <message>
        <source>Don&apos;t shorten the transition(s)</source>
        <translation>Não encurtar as transições</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Overwrite Mode On</source>
        <translation>Modo de substituição ativado</translation>
    </message>
    <message>
        <source>Insert Mode On</source>
        <translation>Modo de inserção ativado</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Overwrite mode</source>
        <translation>Alternar modo inserir/substituir
Atual: substituir</translation>
    </message>
    <message>
        <source>Toggle Insert/Overwrite Mode
Current: Insert mode</source>
        <translation>Alternar modo inserir/substituir
Atual: inserir</translation>
    </message>
    <message>
        <source>How to deal with the existing transition(s)?</source>
        <translation>O que fazer com as transições existentes?</translation>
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
        <translation>Desenho</translation>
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
        <translation>Editar desenho</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Trocar foto</translation>
    </message>
</context>
<context>
    <name>EditableGradientView</name>
    <message>
        <source>Choose Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>Saving...</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Falha ao salvar o filme</translation>
    </message>
    <message>
        <source>The changes of this session could not be written to the disk. Free some space and leave again to save them, or leave without saving them.</source>
        <translation>Não foi possível gravar no disco as alterações desta sessão. Libere espaço e saia novamente para salvá-las, ou saia sem salvá-las.</translation>
    </message>
    <message>
        <source>Stay in the Editor</source>
        <translation>Permanecer no editor</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Sair sem salvar</translation>
    </message>
</context>
<context>
    <name>FileListPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Transferência por USB</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Transferência por Wi-Fi</translation>
    </message>
    <message>
        <source>Import Files...</source>
        <translation>Importar arquivos…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) added</source>
        <translation>
            <numerusform>%n arquivo adicionado</numerusform>
            <numerusform>%n arquivos adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>%1 não pode ser lido como fonte e não foi adicionado.</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importar fontes</translation>
    </message>
    <message numerus="yes">
        <source>%n font(s) added</source>
        <translation>
            <numerusform>%n fonte adicionada</numerusform>
            <numerusform>%n fontes adicionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>My Fonts</source>
        <translation>Minhas fontes</translation>
    </message>
    <message>
        <source>Reload My Fonts</source>
        <translation>Recarregar minhas fontes</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>Nenhuma fonte</translation>
    </message>
    <message>
        <source>How to install fonts?</source>
        <translation>Como instalar fontes?</translation>
    </message>
</context>
<context>
    <name>GeometryField</name>
    <message>
        <source>Please enter a number</source>
        <translation>Digite um número</translation>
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
        <translation>Desbloquear proporção</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>Crop &amp; Feathering</source>
        <translation>Corte e esmaecimento</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Restaurar o padrão</translation>
    </message>
    <message>
        <source>Perspective (Four-point positioning)</source>
        <translation>Perspectiva (posicionamento em quatro pontos)</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Canto superior direito</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
</context>
<context>
    <name>GifImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Nenhuma imagem</translation>
    </message>
</context>
<context>
    <name>GiphyGifsListModel</name>
    <message>
        <source>The GIF service sent the request on to an address that is not secure</source>
        <translation>O serviço de GIF redirecionou a solicitação para um endereço não seguro</translation>
    </message>
    <message>
        <source>The GIF service&apos;s answer is too large</source>
        <translation>A resposta do serviço de GIF é grande demais</translation>
    </message>
    <message>
        <source>The GIF service does not answer</source>
        <translation>O serviço de GIF não responde</translation>
    </message>
    <message>
        <source>Network failed (Status code=%1)</source>
        <translation>Falha de rede (código de status=%1)</translation>
    </message>
    <message>
        <source>Parse data error (code=%1)</source>
        <translation>Erro ao analisar dados (código=%1)</translation>
    </message>
    <message>
        <source>Network error (code=%1 %2)</source>
        <translation>Erro de rede (código=%1 %2)</translation>
    </message>
    <message>
        <source>Network error (code=%1)</source>
        <translation>Erro de rede (código=%1)</translation>
    </message>
    <message>
        <source>Download error: the address is not secure</source>
        <translation>Erro de download: o endereço não é seguro</translation>
    </message>
    <message>
        <source>Downloading file...</source>
        <translation>Baixando arquivo…</translation>
    </message>
    <message>
        <source>Download error: the file is larger than %1 MB</source>
        <translation>Erro de download: o arquivo é maior que %1 MB</translation>
    </message>
    <message>
        <source>Download error: the server stopped answering</source>
        <translation>Erro de download: o servidor parou de responder</translation>
    </message>
    <message>
        <source>Download error (code=%1)</source>
        <translation>Erro de download (código=%1)</translation>
    </message>
    <message>
        <source>Download failed (Status code=%1)</source>
        <translation>Falha no download (código de status=%1)</translation>
    </message>
    <message>
        <source>Download error: the file is not a GIF or a picture</source>
        <translation>Erro de download: o arquivo não é um GIF nem uma imagem</translation>
    </message>
    <message>
        <source>Download error: the file cannot be stored</source>
        <translation>Erro de download: não é possível armazenar o arquivo</translation>
    </message>
    <message>
        <source>Download error: the server is too slow</source>
        <translation>Erro de download: o servidor está lento demais</translation>
    </message>
    <message>
        <source>Download error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Erro de download: a imagem é grande demais (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>GiphyGifsView</name>
    <message>
        <source>Search GIPHY</source>
        <translation>Pesquisar no GIPHY</translation>
    </message>
    <message>
        <source>GIF search is not set up: its service key goes into the setting &quot;GiphyApiKey&quot; or the environment variable KLIPZAR_GIPHY_API_KEY.</source>
        <translation>A pesquisa de GIF não está configurada: a chave do serviço vai na configuração &quot;GiphyApiKey&quot; ou na variável de ambiente KLIPZAR_GIPHY_API_KEY.</translation>
    </message>
    <message>
        <source>GIFs</source>
        <translation>GIFs</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Figurinhas</translation>
    </message>
</context>
<context>
    <name>ImagePickerPopup</name>
    <message>
        <source>All Pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Figurinhas</translation>
    </message>
    <message>
        <source>GIPHY</source>
        <translation>GIPHY</translation>
    </message>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Não é possível abrir a foto (código=%1)</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>New item</source>
        <translation>Novo item</translation>
    </message>
</context>
<context>
    <name>InspectorToolBar</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add/Edit Transition</source>
        <translation>Adicionar/editar transição</translation>
    </message>
    <message>
        <source>Apply to all segments</source>
        <translation>Aplicar a todos os segmentos</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Leaves the keyframe mode, back to the segment&apos;s rows.</extracomment>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>KeyframeSpanEditing</name>
    <message>
        <source>No enough space for another transition</source>
        <translation>Não há espaço para outra transição</translation>
    </message>
    <message>
        <source>Fade In &amp; Fade Out</source>
        <translation>Aparecer e desaparecer</translation>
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
        <translation>Entrar pela esquerda e sair pela direita</translation>
    </message>
    <message>
        <source>Right In &amp; Left Out</source>
        <translation>Entrar pela direita e sair pela esquerda</translation>
    </message>
    <message>
        <source>Left In</source>
        <translation>Entrar pela esquerda</translation>
    </message>
    <message>
        <source>Left Out</source>
        <translation>Sair pela esquerda</translation>
    </message>
    <message>
        <source>Right In</source>
        <translation>Entrar pela direita</translation>
    </message>
    <message>
        <source>Right Out</source>
        <translation>Sair pela direita</translation>
    </message>
    <message>
        <source>Up In &amp; Down Out</source>
        <translation>Entrar por cima e sair por baixo</translation>
    </message>
    <message>
        <source>Down In &amp; Up Out</source>
        <translation>Entrar por baixo e sair por cima</translation>
    </message>
    <message>
        <source>Up In</source>
        <translation>Entrar por cima</translation>
    </message>
    <message>
        <source>Up Out</source>
        <translation>Sair por cima</translation>
    </message>
    <message>
        <source>Down In</source>
        <translation>Entrar por baixo</translation>
    </message>
    <message>
        <source>Down Out</source>
        <translation>Sair por baixo</translation>
    </message>
    <message>
        <source>Shrink In &amp; Shrink Out</source>
        <translation>Encolher na entrada e na saída</translation>
    </message>
    <message>
        <source>Grow In &amp; Grow Out</source>
        <translation>Crescer na entrada e na saída</translation>
    </message>
    <message>
        <source>Shrink In</source>
        <translation>Entrar encolhendo</translation>
    </message>
    <message>
        <source>Shrink Out</source>
        <translation>Sair encolhendo</translation>
    </message>
    <message>
        <source>Grow In</source>
        <translation>Entrar crescendo</translation>
    </message>
    <message>
        <source>Grow Out</source>
        <translation>Sair crescendo</translation>
    </message>
    <message>
        <source>Open In &amp; Close Out</source>
        <translation>Abrir e fechar</translation>
    </message>
    <message>
        <source>Open In</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close Out</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Wipe In &amp; Wipe Out</source>
        <translation>Cortina na entrada e na saída</translation>
    </message>
    <message>
        <source>Wipe In</source>
        <translation>Cortina na entrada</translation>
    </message>
    <message>
        <source>Wipe Out</source>
        <translation>Cortina na saída</translation>
    </message>
    <message>
        <source>Custom Transition</source>
        <translation>Transição personalizada</translation>
    </message>
    <message>
        <source>Easing type applied to all transitions</source>
        <translation>Tipo de suavização aplicado a todas as transições</translation>
    </message>
</context>
<context>
    <name>LeftSideView</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Arquivos locais</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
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
        <translation>Figurinhas</translation>
    </message>
    <message>
        <source>GIPHY GIFs</source>
        <translation>GIFs do GIPHY</translation>
    </message>
    <message>
        <source>GIPHY Stickers</source>
        <translation>Figurinhas do GIPHY</translation>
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
        <translation>Efeitos sonoros</translation>
    </message>
</context>
<context>
    <name>LocalFilesPopup</name>
    <message>
        <source>Local Files</source>
        <translation>Arquivos locais</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>All media files imported from other apps or computer are displayed here.</source>
        <translation>Todos os arquivos de mídia importados de outros apps ou do computador aparecem aqui.</translation>
    </message>
    <message>
        <source>Read more about local files</source>
        <translation>Saiba mais sobre arquivos locais</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Unarchive Project</source>
        <translation>Desarquivar projeto</translation>
    </message>
    <message>
        <source>Open in...</source>
        <translation>Abrir em…</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Salvar uma cópia…</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>LocalFilesView</name>
    <message>
        <source>Search files</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nenhum arquivo</translation>
    </message>
</context>
<context>
    <name>LocalMusicModel</name>
    <message>
        <source>Music access denied</source>
        <translation>Acesso à música negado</translation>
    </message>
    <message>
        <source>iTunes Music</source>
        <translation>Biblioteca de músicas</translation>
    </message>
    <message>
        <source>Opening music...</source>
        <translation>Abrindo música…</translation>
    </message>
</context>
<context>
    <name>LocalMusicPicker</name>
    <message>
        <source>No music</source>
        <translation>Nenhuma música</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Opening...</source>
        <translation>Abrindo…</translation>
    </message>
</context>
<context>
    <name>MediaAlbumListView</name>
    <message>
        <source>No videos</source>
        <translation>Nenhum vídeo</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>Nenhuma imagem</translation>
    </message>
</context>
<context>
    <name>MediaAlbumsModel</name>
    <message>
        <source>Media access denied</source>
        <translation>Acesso à mídia negado</translation>
    </message>
</context>
<context>
    <name>MediaDropArea</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Não é possível abrir a foto (código=%1)</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Não é possível abrir a música (código=%1)</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Não é possível abrir o vídeo (código=%1)</translation>
    </message>
</context>
<context>
    <name>MediaExplorer</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Show pictures only</source>
        <translation>Mostrar só imagens</translation>
    </message>
    <message>
        <source>Show videos only</source>
        <translation>Mostrar só vídeos</translation>
    </message>
    <message>
        <source>Show music only</source>
        <translation>Mostrar só músicas</translation>
    </message>
    <message>
        <source>Show media from the system Photos and Music app</source>
        <translation>Mostrar mídia das bibliotecas de fotos e músicas do sistema</translation>
    </message>
    <message>
        <source>Show media from the In-App Library</source>
        <translation>Mostrar mídia da biblioteca integrada</translation>
    </message>
    <message>
        <source>Show media from the Local Files (iTunes File Sharing) folder</source>
        <translation>Mostrar mídia da pasta &quot;Arquivos locais&quot;</translation>
    </message>
</context>
<context>
    <name>MediaExplorerActivationTipView</name>
    <message>
        <source>Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.</source>
        <translation>Arraste esta alça para baixo para mostrar o explorador de mídia e para cima para ocultá-lo.</translation>
    </message>
</context>
<context>
    <name>MediaExplorerHelpTipView</name>
    <message>
        <source>You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.</source>
        <translation>Você pode arrastar um clipe do explorador de mídia e soltá-lo direto no ponto desejado de uma trilha.</translation>
    </message>
</context>
<context>
    <name>MediaGridCell</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>MediaImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Nenhuma imagem</translation>
    </message>
</context>
<context>
    <name>MediaImagesPicker</name>
    <message>
        <source>Cannot open photo (code=%1)</source>
        <translation>Não é possível abrir a foto (código=%1)</translation>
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
        <translation>Nenhum vídeo</translation>
    </message>
</context>
<context>
    <name>MediaVideosPicker</name>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Não é possível abrir o vídeo (código=%1)</translation>
    </message>
</context>
<context>
    <name>MusicListView</name>
    <message>
        <source>No music</source>
        <translation>Nenhuma música</translation>
    </message>
</context>
<context>
    <name>MusicPickerPopup</name>
    <message>
        <source>Local Music</source>
        <translation>Músicas locais</translation>
    </message>
    <message>
        <source>Cannot open music (code=%1)</source>
        <translation>Não é possível abrir a música (código=%1)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Efeitos sonoros</translation>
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
        <translation>Esta página não pode ser exibida aqui.</translation>
    </message>
</context>
<context>
    <name>PitchEditingView</name>
    <message>
        <source>Pitch</source>
        <translation>Tom</translation>
    </message>
</context>
<context>
    <name>PlaybackDrawingMode</name>
    <message>
        <source>The drawing could not be saved: the disk may be full or the project&apos;s folder not writable. The previous drawing is kept; free some space and press Done again, or cancel the drawing.</source>
        <translation>Não foi possível salvar o desenho: o disco pode estar cheio ou a pasta do projeto sem permissão de gravação. O desenho anterior foi mantido; libere espaço e toque em Concluído novamente, ou cancele o desenho.</translation>
    </message>
    <message>
        <source>Failed to Save Drawing</source>
        <translation>Falha ao salvar o desenho</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Digite o texto aqui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Inserir uma imagem</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Arquivos de imagem (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PopupDrawingModeViewBox</name>
    <message>
        <source>Solid color</source>
        <translation>Cor sólida</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Gradiente linear</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Gradiente radial</translation>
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
        <translation>Suave</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The easing curve that overshoots and comes back (as in &quot;ease in back&quot;), not the navigation button.</extracomment>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Quique</translation>
    </message>
    <message>
        <source>Easing Type</source>
        <translation>Tipo de suavização</translation>
    </message>
    <message>
        <source>Apply to all transitions</source>
        <translation>Aplicar a todas as transições</translation>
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
        <translation>Nenhum dispositivo de entrada</translation>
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
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Export Interrupted</source>
        <translation>Exportação interrompida</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Exporting Movie...</source>
        <translation>Exportando filme…</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Não feche o %1 nem bloqueie o dispositivo.</translation>
    </message>
    <message>
        <source>Estimated time remaining - %1</source>
        <translation>Tempo restante estimado: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Quadros por segundo</translation>
    </message>
    <message>
        <source>No video player could open the movie</source>
        <translation>Nenhum reprodutor de vídeo conseguiu abrir o filme</translation>
    </message>
</context>
<context>
    <name>PopupTransitionsViewBox</name>
    <message>
        <source>Transitions</source>
        <translation>Transições</translation>
    </message>
</context>
<context>
    <name>PreviewControlBar</name>
    <message>
        <source>Preview Scale</source>
        <translation>Escala da prévia</translation>
    </message>
</context>
<context>
    <name>PreviewTransformFrame</name>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Restore the default</source>
        <translation>Restaurar o padrão</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Preencher a tela</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Edit Drawing</source>
        <translation>Editar desenho</translation>
    </message>
</context>
<context>
    <name>ProjectFoldersPopup</name>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copiar para %1</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Mover para %1</translation>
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
        <translation>Nova pasta</translation>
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
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Frames Per Second</source>
        <translation>Quadros por segundo</translation>
    </message>
    <message>
        <source>Showcase</source>
        <extracomment>The project settings&apos; section about the cover picture the projects grid shows for this movie.</extracomment>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Fixed Cover Image</source>
        <translation>Imagem de capa fixa</translation>
    </message>
    <message>
        <source>Display fixed cover image in Movies page</source>
        <translation>Exibir imagem de capa fixa na página Filmes</translation>
    </message>
</context>
<context>
    <name>ProjectsListModel</name>
    <message>
        <source>Please enter a name</source>
        <translation>Digite um nome</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot</source>
        <translation>Um nome não pode começar com ponto</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or &quot;\&quot;</source>
        <translation>Um nome não pode conter &quot;/&quot; ou &quot;\\&quot;</translation>
    </message>
    <message>
        <source>A name cannot contain control characters</source>
        <translation>Um nome não pode conter caracteres de controle</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>O nome é longo demais</translation>
    </message>
    <message>
        <source>Please wait until the running operation has ended</source>
        <translation>Aguarde o término da operação em andamento</translation>
    </message>
    <message>
        <source>Failed to remove the item(s)</source>
        <translation>Falha ao remover os itens</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <source>An item with the name &quot;%1&quot; already exists</source>
        <translation>Já existe um item com o nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 cópia</translation>
    </message>
    <message>
        <source>%1 Copy %2</source>
        <translation>%1 cópia %2</translation>
    </message>
    <message>
        <source>New Movie</source>
        <translation>Novo filme</translation>
    </message>
    <message>
        <source>New Movie %1</source>
        <translation>Novo filme %1</translation>
    </message>
    <message>
        <source>Failed to duplicate movie</source>
        <translation>Falha ao duplicar o filme</translation>
    </message>
    <message>
        <source>The named movie already exists</source>
        <translation>Já existe um filme com esse nome</translation>
    </message>
    <message>
        <source>Duplicating movie...</source>
        <translation>Duplicando filme…</translation>
    </message>
    <message>
        <source>Create new folder exception occurs</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>Failed to create movie file</source>
        <translation>Falha ao criar o arquivo do filme</translation>
    </message>
    <message>
        <source>Failed to move movie</source>
        <translation>Falha ao mover o filme</translation>
    </message>
    <message>
        <source>No folder &quot;%1&quot;</source>
        <translation>Não existe a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Copying items...</source>
        <translation>Copiando itens…</translation>
    </message>
    <message>
        <source>Moving items...</source>
        <translation>Movendo itens…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) copied</source>
        <translation>
            <numerusform>%n item copiado</numerusform>
            <numerusform>%n itens copiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved</source>
        <translation>
            <numerusform>%n item movido</numerusform>
            <numerusform>%n itens movidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open project file</source>
        <translation>Falha ao abrir o arquivo do projeto</translation>
    </message>
    <message numerus="yes">
        <source>(%n Items)</source>
        <extracomment>A folder&apos;s subtitle in the projects grid; a folder of one item says &quot;(1 Item)&quot;.</extracomment>
        <translation>
            <numerusform>(%n item)</numerusform>
            <numerusform>(%n itens)</numerusform>
        </translation>
    </message>
    <message>
        <source>(1 Item)</source>
        <translation>(1 item)</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Vazia)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a Klipzar editor. Leave it there first.</source>
        <translation>&quot;%1&quot; está aberto em um editor do Klipzar. Saia dele lá primeiro.</translation>
    </message>
</context>
<context>
    <name>ProjectsListView</name>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Digite o nome do projeto</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Falha ao criar o projeto</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Digite o nome da pasta</translation>
    </message>
    <message>
        <source>New Folder Failed</source>
        <translation>Falha ao criar a pasta</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renomear item</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Enter item name</source>
        <translation>Digite o nome do item</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <source>Duplicate Movie</source>
        <translation>Duplicar filme</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Enter movie name</source>
        <translation>Digite o nome do filme</translation>
    </message>
    <message>
        <source>Duplicate Failed</source>
        <translation>Falha ao duplicar</translation>
    </message>
    <message>
        <source>Remove Item(s)</source>
        <translation>Remover itens</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n item(s)?</source>
        <translation>
            <numerusform>Deseja realmente remover %n item?</numerusform>
            <numerusform>Deseja realmente remover %n itens?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Remover item</translation>
    </message>
    <message>
        <source>Do you really want to remove item &quot;%1&quot;?</source>
        <translation>Deseja realmente remover o item &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>Copy Items Failed</source>
        <translation>Falha ao copiar os itens</translation>
    </message>
    <message>
        <source>Move Items Failed</source>
        <translation>Falha ao mover os itens</translation>
    </message>
    <message>
        <source>Archive Project</source>
        <translation>Arquivar projeto</translation>
    </message>
    <message>
        <source>Do you want to archive the project &quot;%1&quot; and send it to the Archives library?</source>
        <translation>Deseja arquivar o projeto &quot;%1&quot; e enviá-lo para a biblioteca de arquivos?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Archiving project...</source>
        <translation>Arquivando projeto…</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Espaço insuficiente</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to archive this project. About %1 more space is needed.</source>
        <translation>Não há espaço de armazenamento suficiente para arquivar este projeto. São necessários cerca de %1 a mais.</translation>
    </message>
    <message>
        <source>Archive project error occurs (%1)</source>
        <translation>Erro ao arquivar o projeto (%1)</translation>
    </message>
    <message>
        <source>Archive Project Failed</source>
        <translation>Falha ao arquivar o projeto</translation>
    </message>
    <message>
        <source>Archive Project Completed</source>
        <translation>Projeto arquivado</translation>
    </message>
    <message>
        <source>Importing archive...</source>
        <translation>Importando arquivo…</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to import this archive. About %1 more space is needed.</source>
        <translation>Não há espaço de armazenamento suficiente para importar este arquivo. São necessários cerca de %1 a mais.</translation>
    </message>
    <message>
        <source>Import Completed</source>
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>Import archive error occurs (%1)</source>
        <translation>Erro ao importar o arquivo (%1)</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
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
        <translation>Excluir</translation>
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
        <translation>Clássico</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR in languages read from left to right, RTL in those read from right to left (Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Working on a movie</source>
        <translation>Trabalhando em um filme</translation>
    </message>
    <message>
        <source>Importing file...</source>
        <translation>Importando arquivo…</translation>
    </message>
    <message>
        <source>Sending file...</source>
        <translation>Enviando arquivo…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Project archives</source>
        <translation>Arquivos de projeto</translation>
    </message>
    <message>
        <source>Movies, pictures, sounds, fonts and project archives</source>
        <translation>Filmes, imagens, sons, fontes e arquivos de projeto</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Salvar uma cópia</translation>
    </message>
    <message>
        <source>%1 Feedback</source>
        <extracomment>The subject of the feedback mail; %1 is the application&apos;s name.</extracomment>
        <translation>Feedback do %1</translation>
    </message>
    <message>
        <source>How do you think about Klipzar? What features do you want to see in the next version of Klipzar? Or do you want to report a bug? All about Klipzar, please tell us.



&lt;From %1 v%2 on %3 with Linux %4&gt;</source>
        <extracomment>The feedback mail&apos;s body the user writes into. The last line tells the maker the application&apos;s name (%1), its version (%2), the computer (%3) and the system&apos;s version (%4).</extracomment>
        <translation>O que você acha do Klipzar? Que recursos gostaria de ver na próxima versão do Klipzar? Ou quer relatar um bug? Conte-nos tudo sobre o Klipzar.



&lt;Do %1 v%2 em %3 com Linux %4&gt;</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 não é um arquivo</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to save the output video. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Não há espaço de armazenamento suficiente para salvar o vídeo final. São necessários cerca de %1 a mais. 

Você pode liberar espaço excluindo itens em %2.</translation>
    </message>
    <message>
        <source>this computer&apos;s disk</source>
        <translation>o disco deste computador</translation>
    </message>
    <message>
        <source>No enough storage space.</source>
        <translation>Espaço de armazenamento insuficiente.</translation>
    </message>
    <message>
        <source>%1 - Archives</source>
        <extracomment>The upload page&apos;s title in the browser; %1 is the application&apos;s name.</extracomment>
        <translation>%1 - Arquivos</translation>
    </message>
    <message>
        <source>%1 - Local Files</source>
        <translation>%1 - Arquivos locais</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag &amp;amp; drop files on this window or use the &quot;Upload Files&amp;hellip;&quot; button to upload new files.&lt;/p&gt;</source>
        <extracomment>HTML of the upload page a browser shows: keep the tags and the entities (&amp;amp;, &amp;hellip;).</extracomment>
        <translation>&lt;p&gt;Arraste e solte arquivos nesta janela ou use o botão &quot;Enviar arquivos&amp;hellip;&quot; para enviar novos arquivos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upload Files&amp;hellip;</source>
        <extracomment>HTML: &amp;hellip; is the ellipsis.</extracomment>
        <translation>Enviar arquivos&amp;hellip;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Enviando %1…</translation>
    </message>
    <message>
        <source>Uploaded %1</source>
        <translation>%1 enviado</translation>
    </message>
    <message>
        <source>Uploading %1 failed</source>
        <translation>Falha ao enviar %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>&quot;%1&quot; não pode ser usado como nome de arquivo.</translation>
    </message>
    <message>
        <source>Only project archives (.%1 files) can be uploaded here.</source>
        <translation>Só é possível enviar arquivos de projeto (arquivos .%1) aqui.</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 é maior que %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>An upload must give its length.</source>
        <translation>Um envio precisa informar seu tamanho.</translation>
    </message>
    <message>
        <source>No file was uploaded.</source>
        <translation>Nenhum arquivo foi enviado.</translation>
    </message>
    <message>
        <source>There is not enough storage space for this upload.</source>
        <translation>Não há espaço de armazenamento suficiente para este envio.</translation>
    </message>
    <message>
        <source>Reading from the library...</source>
        <translation>Lendo da biblioteca…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Tirar foto</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>There&apos;s not enough storage space to export the movie. About %1 more space is needed. 

You can make more storage available by deleting items in %2.</source>
        <extracomment>%1 is a size (&quot;1.5 MB&quot;), %2 the place to free it in (&quot;this computer&apos;s disk&quot;).</extracomment>
        <translation>Não há espaço de armazenamento suficiente para exportar o filme. São necessários cerca de %1 a mais. 

Você pode liberar espaço excluindo itens em %2.</translation>
    </message>
</context>
<context>
    <name>QtCameraSource</name>
    <message>
        <source>The photo could not be read.</source>
        <translation>Não foi possível ler a foto.</translation>
    </message>
    <message>
        <source>The recording could not be written.</source>
        <translation>Não foi possível gravar a gravação.</translation>
    </message>
</context>
<context>
    <name>QuickArchiveExporter</name>
    <message>
        <source>No project &quot;%1&quot;</source>
        <translation>Não existe o projeto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Reading the video from the library failed (code=%1)</source>
        <translation>Falha ao ler o vídeo da biblioteca (código=%1)</translation>
    </message>
</context>
<context>
    <name>QuickArchiveImporter</name>
    <message>
        <source>Archives are unpacked into the projects only</source>
        <translation>Os arquivos só são desarquivados nos projetos</translation>
    </message>
</context>
<context>
    <name>QuickAudioRecorder</name>
    <message>
        <source>No microphone</source>
        <translation>Nenhum microfone</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; does not deliver 16-bit sound.</source>
        <translation>O microfone &quot;%1&quot; não fornece som de 16 bits.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be opened.</source>
        <translation>Não é possível abrir o microfone &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; is not connected any more.</source>
        <translation>O microfone &quot;%1&quot; não está mais conectado.</translation>
    </message>
    <message>
        <source>The recording cannot be written to &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar a gravação em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The microphone stopped. The recording was kept up to %1 s.</source>
        <translation>O microfone parou. A gravação foi mantida até %1 s.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was kept up to %1 s.</source>
        <translation>O disco está cheio. A gravação foi mantida até %1 s.</translation>
    </message>
    <message>
        <source>The recording cannot be written any further (%1). It was kept up to %2 s.</source>
        <translation>Não é possível continuar gravando (%1). A gravação foi mantida até %2 s.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>QuickMainController</name>
    <message>
        <source>Color settings applied to all video segments</source>
        <translation>Configurações de cor aplicadas a todos os segmentos de vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n video segments</source>
        <translation>
            <numerusform>Propriedades aplicadas a %n segmento de vídeo</numerusform>
            <numerusform>Propriedades aplicadas a %n segmentos de vídeo</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all image segments</source>
        <translation>Configurações de cor aplicadas a todos os segmentos de imagem</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n image segments</source>
        <translation>
            <numerusform>Propriedades aplicadas a %n segmento de imagem</numerusform>
            <numerusform>Propriedades aplicadas a %n segmentos de imagem</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all self-draw segments</source>
        <translation>Configurações de cor aplicadas a todos os segmentos de desenho</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n self-draw segments</source>
        <translation>
            <numerusform>Propriedades aplicadas a %n segmento de desenho</numerusform>
            <numerusform>Propriedades aplicadas a %n segmentos de desenho</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all text segments</source>
        <translation>Configurações de cor aplicadas a todos os segmentos de texto</translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n text segments</source>
        <translation>
            <numerusform>Propriedades aplicadas a %n segmento de texto</numerusform>
            <numerusform>Propriedades aplicadas a %n segmentos de texto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n music segments</source>
        <translation>
            <numerusform>Propriedades aplicadas a %n segmento de música</numerusform>
            <numerusform>Propriedades aplicadas a %n segmentos de música</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Editing properties applied to %n voice segments</source>
        <translation>
            <numerusform>Propriedades aplicadas a %n segmento de voz</numerusform>
            <numerusform>Propriedades aplicadas a %n segmentos de voz</numerusform>
        </translation>
    </message>
    <message>
        <source>Color settings applied to all %1 segments</source>
        <translation>Configurações de cor aplicadas a todos os segmentos de %1</translation>
    </message>
    <message>
        <source>Klipzar only saves the address of the selected video, so the removal of the video in the future could result in project loading error.</source>
        <translation>O Klipzar salva só o local do vídeo selecionado; se o vídeo for removido no futuro, o projeto poderá não carregar.</translation>
    </message>
    <message>
        <source>For Your Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Aguarde um momento</translation>
    </message>
    <message>
        <source>No content to export</source>
        <translation>Nenhum conteúdo para exportar</translation>
    </message>
    <message>
        <source>The preview is busy. Please try again.</source>
        <translation>A prévia está ocupada. Tente novamente.</translation>
    </message>
    <message>
        <source>The project&apos;s folder lies too deep for an export. Please move or rename the project.</source>
        <translation>A pasta do projeto está em um nível muito profundo para exportar. Mova ou renomeie o projeto.</translation>
    </message>
    <message>
        <source>An error occurs when exporting the movie. (error code = %1)</source>
        <translation>Ocorreu um erro ao exportar o filme. (código de erro = %1)</translation>
    </message>
    <message>
        <source>Export canceled</source>
        <translation>Exportação cancelada</translation>
    </message>
    <message>
        <source>Please do not close %1 or lock your device.</source>
        <translation>Não feche o %1 nem bloqueie o dispositivo.</translation>
    </message>
    <message>
        <source>Save to Photos failed. Saved to File Sharing instead.</source>
        <translation>Falha ao salvar em Fotos. Salvo em Arquivos locais.</translation>
    </message>
    <message>
        <source>Move timeline to the position to grab image</source>
        <translation>Mova a linha do tempo até o ponto da imagem a capturar</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Falha na operação</translation>
    </message>
    <message>
        <source>Image saved to Photos successfully</source>
        <translation>Imagem salva em Fotos</translation>
    </message>
    <message>
        <source>Saved OK</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Open file failed</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Download file from iCloud failed (code=%1)</source>
        <translation>Falha ao baixar o arquivo da nuvem (código=%1)</translation>
    </message>
    <message>
        <source>Downloading from iCloud...</source>
        <translation>Baixando da nuvem…</translation>
    </message>
    <message>
        <source>Move file failed</source>
        <translation>Falha ao mover o arquivo</translation>
    </message>
    <message>
        <source>Copy file failed</source>
        <translation>Falha ao copiar o arquivo</translation>
    </message>
    <message>
        <source>Error Occurs</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>Cannot move the recorded sound file</source>
        <translation>Não é possível mover o arquivo de som gravado</translation>
    </message>
    <message>
        <source>Convert Project Failed</source>
        <translation>Falha ao converter o projeto</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Falha ao abrir o projeto</translation>
    </message>
    <message>
        <source>Current movie project is damaged.</source>
        <translation>O projeto de filme atual está danificado.</translation>
    </message>
    <message>
        <source>Higher Version Project</source>
        <translation>Projeto de versão mais recente</translation>
    </message>
    <message>
        <source>Klipzar can not open the higher version movie project. Please update Klipzar to the latest version.</source>
        <translation>O Klipzar não pode abrir um projeto de filme de uma versão mais recente. Atualize o Klipzar para a versão mais recente.</translation>
    </message>
    <message>
        <source>Open properties error occurs (%1)</source>
        <translation>Erro ao abrir as propriedades (%1)</translation>
    </message>
    <message>
        <source>The preview cannot draw on this display (OpenGL ES 3.0 is needed).</source>
        <translation>A prévia não consegue desenhar nesta tela (é necessário OpenGL ES 3.0).</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Abrindo…</translation>
    </message>
    <message>
        <source>Open project error occurs (%1)</source>
        <translation>Erro ao abrir o projeto (%1)</translation>
    </message>
    <message>
        <source>Failed to record operation</source>
        <translation>Falha ao registrar a operação</translation>
    </message>
    <message>
        <source>Failed to save movie</source>
        <translation>Falha ao salvar o filme</translation>
    </message>
    <message>
        <source>No audio contained</source>
        <translation>Não contém áudio</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Erro de carregamento</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>&lt;Music&gt;</source>
        <extracomment>The label on the timeline of a music segment without title and artist.</extracomment>
        <translation>&lt;Música&gt;</translation>
    </message>
    <message>
        <source>&lt;No text&gt;</source>
        <extracomment>The label on the timeline of a text segment whose text is empty.</extracomment>
        <translation>&lt;Sem texto&gt;</translation>
    </message>
    <message>
        <source>No operation to undo</source>
        <translation>Nenhuma operação para desfazer</translation>
    </message>
    <message>
        <source>No operation to redo</source>
        <translation>Nenhuma operação para refazer</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Projeto já aberto</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is open in another Klipzar editor. Leave it there, then open it here.</source>
        <translation>O projeto &quot;%1&quot; está aberto em outro editor do Klipzar. Saia dele lá e depois abra-o aqui.</translation>
    </message>
    <message>
        <source>Too many clips play at the same time: &quot;%1&quot; is left out. Put fewer clips on top of each other.</source>
        <translation>Muitos clipes tocando ao mesmo tempo: &quot;%1&quot; foi deixado de fora. Coloque menos clipes uns sobre os outros.</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QuickSegment</name>
    <message>
        <source>Easing type: %1</source>
        <translation>Tipo de suavização: %1</translation>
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
        <translation>Tipo de suavização: %1 na entrada</translation>
    </message>
    <message>
        <source>%1 In</source>
        <translation>%1 na entrada</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Easing type: %1 Out</source>
        <translation>Tipo de suavização: %1 na saída</translation>
    </message>
    <message>
        <source>%1 Out</source>
        <translation>%1 na saída</translation>
    </message>
    <message>
        <source>Easing type: %1 InOut</source>
        <translation>Tipo de suavização: %1 na entrada e saída</translation>
    </message>
    <message>
        <source>%1 InOut</source>
        <translation>%1 na entrada e saída</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Quique</translation>
    </message>
</context>
<context>
    <name>QuickUtil</name>
    <message>
        <source>Opening music...</source>
        <translation>Abrindo música…</translation>
    </message>
</context>
<context>
    <name>ResourceImagesGridView</name>
    <message>
        <source>No images</source>
        <translation>Nenhuma imagem</translation>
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
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>Naughty</source>
        <translation>Travesso</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Voo</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Alegre</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Moutain</source>
        <extracomment>Title of a built-in music track: Mountain.</extracomment>
        <translation>Montanha</translation>
    </message>
    <message>
        <source>Doll</source>
        <translation>Boneca</translation>
    </message>
    <message>
        <source>Stadium</source>
        <translation>Estádio</translation>
    </message>
    <message>
        <source>Lakeside</source>
        <translation>Beira do lago</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mecânico</translation>
    </message>
    <message>
        <source>Faltering</source>
        <translation>Hesitante</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viagem</translation>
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
        <translation>Discoteca</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Perigo</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Launghing Ghost</source>
        <extracomment>A built-in sound effect: a laughing ghost.</extracomment>
        <translation>Fantasma rindo</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bipe</translation>
    </message>
    <message>
        <source>School Bell</source>
        <translation>Sinal da escola</translation>
    </message>
    <message>
        <source>Church Bell</source>
        <translation>Sino de igreja</translation>
    </message>
    <message>
        <source>Busy Office</source>
        <translation>Escritório movimentado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Big Impact</source>
        <translation>Grande impacto</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Punching</source>
        <translation>Soco</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Torcida</translation>
    </message>
    <message>
        <source>Scream</source>
        <translation>Grito</translation>
    </message>
    <message>
        <source>Ehhh</source>
        <translation>Éééé</translation>
    </message>
    <message>
        <source>Panic Screaming</source>
        <translation>Gritos de pânico</translation>
    </message>
    <message>
        <source>Laughing Crowd</source>
        <translation>Multidão rindo</translation>
    </message>
    <message>
        <source>Hmm</source>
        <translation>Hum</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê?</translation>
    </message>
    <message>
        <source>Finger Snap</source>
        <translation>Estalar de dedos</translation>
    </message>
    <message>
        <source>Slap Face</source>
        <translation>Tapa na cara</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Assobio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Appears</source>
        <translation>Aparição</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Surpresa</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Obturador da câmera</translation>
    </message>
    <message>
        <source>Clock Ticking</source>
        <translation>Tique-taque do relógio</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Timer Tick</source>
        <translation>Tique-taque do timer</translation>
    </message>
    <message>
        <source>Gun Shot</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Reception Bell</source>
        <translation>Sineta de recepção</translation>
    </message>
    <message>
        <source>Keyboard Typing</source>
        <translation>Digitação no teclado</translation>
    </message>
    <message>
        <source>Camera Shutter 2</source>
        <translation>Obturador da câmera 2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Knock</source>
        <translation>Batida na porta</translation>
    </message>
    <message>
        <source>Smartphone Vibrating</source>
        <translation>Celular vibrando</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Friend Request</source>
        <translation>Pedido de amizade</translation>
    </message>
    <message>
        <source>iPhone Typing</source>
        <translation>Digitação no celular</translation>
    </message>
    <message>
        <source>Phone Ringing</source>
        <translation>Telefone tocando</translation>
    </message>
    <message>
        <source>Door Bell</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musicais</translation>
    </message>
    <message>
        <source>Monophonic Beat</source>
        <translation>Batida monofônica</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Tambor</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeão</translation>
    </message>
    <message>
        <source>Wind Chimes</source>
        <translation>Sinos de vento</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafone</translation>
    </message>
    <message>
        <source>Harp 2</source>
        <translation>Harpa 2</translation>
    </message>
    <message>
        <source>Harp 1</source>
        <translation>Harpa 1</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transições</translation>
    </message>
    <message>
        <source>Slide Switch</source>
        <translation>Chave deslizante</translation>
    </message>
    <message>
        <source>Stapler Staple</source>
        <translation>Grampeador</translation>
    </message>
    <message>
        <source>Throwing Knife</source>
        <translation>Faca de arremesso</translation>
    </message>
    <message>
        <source>Swoosh</source>
        <translation>Zum</translation>
    </message>
    <message>
        <source>Breaking News</source>
        <translation>Plantão de notícias</translation>
    </message>
    <message>
        <source>Fast Pass</source>
        <translation>Passagem rápida</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veículos</translation>
    </message>
    <message>
        <source>Train Bell</source>
        <translation>Sino de trem</translation>
    </message>
    <message>
        <source>Police 1</source>
        <translation>Polícia 1</translation>
    </message>
    <message>
        <source>Police 2</source>
        <translation>Polícia 2</translation>
    </message>
    <message>
        <source>Car Screeching</source>
        <translation>Pneus cantando</translation>
    </message>
    <message>
        <source>Jet Fly Over</source>
        <translation>Jato passando</translation>
    </message>
    <message>
        <source>Vehicle Idle</source>
        <translation>Motor em marcha lenta</translation>
    </message>
    <message>
        <source>Jet Landing</source>
        <translation>Pouso de jato</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulância</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Thrush</source>
        <translation>Sabiá</translation>
    </message>
    <message>
        <source>Dog Bark</source>
        <translation>Latido</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Macaco</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Ovelha</translation>
    </message>
    <message>
        <source>Rooster Crowing</source>
        <translation>Canto do galo</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Galinha</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>Corvo</translation>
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
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Festa</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Comic Words</source>
        <translation>Onomatopeias de quadrinhos</translation>
    </message>
</context>
<context>
    <name>RoundCornerEditingView</name>
    <message>
        <source>Round Corner</source>
        <translation>Cantos arredondados</translation>
    </message>
</context>
<context>
    <name>SegmentBatchSelectionView</name>
    <message numerus="yes">
        <source>Selected %1/%n segments</source>
        <extracomment>%1 of the %n segments of the edited kind are chosen.</extracomment>
        <translation>
            <numerusform>%1/%n segmento selecionado</numerusform>
            <numerusform>%1/%n segmentos selecionados</numerusform>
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
        <translation>Nenhum</translation>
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
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>SegmentOperationDoubleTapTipView</name>
    <message>
        <source>Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.</source>
        <translation>Toque duas vezes em um segmento para editá-lo e toque duas vezes de novo para sair da edição.</translation>
    </message>
</context>
<context>
    <name>SegmentOperationPressAndDragTipView</name>
    <message>
        <source>Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.</source>
        <translation>Mantenha um segmento pressionado até aparecer a moldura amarela e arraste-o para onde quiser.</translation>
    </message>
</context>
<context>
    <name>SelectionOperationView</name>
    <message>
        <source>Cancel selection</source>
        <translation>Cancelar seleção</translation>
    </message>
    <message>
        <source>Insert blank</source>
        <translation>Inserir espaço vazio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Do you really want to reset the saved segment properties?</source>
        <translation>Deseja realmente redefinir as propriedades de segmento salvas?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Segment properties reset successfully</source>
        <translation>Propriedades de segmento redefinidas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Video Editor UI Layout</source>
        <translation>Layout do editor de vídeo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The editor&apos;s two layouts: Desktop (preview, media and inspector side by side) and Classic (the tools in the navigation bar).</extracomment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Default Photo Duration</source>
        <translation>Duração padrão de fotos</translation>
    </message>
    <message>
        <source>Default Text Duration</source>
        <translation>Duração padrão de textos</translation>
    </message>
    <message>
        <source>Default Self-Drawing Duration</source>
        <translation>Duração padrão de desenhos</translation>
    </message>
    <message>
        <source>Auto Save/Apply Segment Properties</source>
        <translation>Salvar/aplicar propriedades de segmento</translation>
    </message>
    <message>
        <source>Save segment properties and apply to the newly added segments</source>
        <translation>Salvar as propriedades de segmento e aplicá-las aos novos segmentos</translation>
    </message>
    <message>
        <source>Reset Saved Segment Properties</source>
        <translation>Redefinir propriedades salvas</translation>
    </message>
    <message>
        <source>Auto Align When Moving Objects</source>
        <translation>Alinhar ao mover objetos</translation>
    </message>
    <message>
        <source>Show guides when moving object to center/edges and use haptic feedback when snapping to guides.</source>
        <translation>Mostrar guias ao mover um objeto para o centro ou as bordas e usar retorno tátil ao encaixar nas guias.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Aceleração por hardware</translation>
    </message>
    <message>
        <source>Enabled: high performance, loss compatibility</source>
        <translation>Ativada: alto desempenho, menor compatibilidade</translation>
    </message>
    <message>
        <source>Disabled: better compatibility, loss performance</source>
        <translation>Desativada: melhor compatibilidade, menor desempenho</translation>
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
        <translation>Raio</translation>
    </message>
</context>
<context>
    <name>SliderRow</name>
    <message>
        <source>Please enter a number</source>
        <translation>Digite um número</translation>
    </message>
</context>
<context>
    <name>SliderView</name>
    <message>
        <source>Restore default values</source>
        <translation>Restaurar valores padrão</translation>
    </message>
</context>
<context>
    <name>SpeedEditingView</name>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
</context>
<context>
    <name>StrokeBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Tamanho e cor da borda</translation>
    </message>
    <message>
        <source>Stroke</source>
        <extracomment>The border row&apos;s switch: the border follows the outline of the picture&apos;s visible content.</extracomment>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
</context>
<context>
    <name>TextAlignmentEditingView</name>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>TextBackEditingView</name>
    <message>
        <source>Text Background</source>
        <translation>Fundo do texto</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Round Corner</source>
        <translation>Cantos arredondados</translation>
    </message>
</context>
<context>
    <name>TextBorderEditingView</name>
    <message>
        <source>Border Size &amp; Color</source>
        <translation>Tamanho e cor da borda</translation>
    </message>
</context>
<context>
    <name>TextFontEditingView</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
</context>
<context>
    <name>TextSizeEditingView</name>
    <message>
        <source>Text Size &amp; Color</source>
        <translation>Tamanho e cor do texto</translation>
    </message>
</context>
<context>
    <name>TextureGridView</name>
    <message>
        <source>Custom Picture...</source>
        <translation>Imagem personalizada…</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Inserir uma imagem</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <translation>Arquivos de imagem (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>TipView</name>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>ToolButtonHelpTipView</name>
    <message>
        <source>Press and hold on a tool button to show the help tip for it.</source>
        <translation>Mantenha pressionado um botão de ferramenta para ver a dica dele.</translation>
    </message>
</context>
<context>
    <name>TransitionsEditingView</name>
    <message>
        <source>Transitions</source>
        <translation>Transições</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Press ⊕ to add a transition</source>
        <translation>Toque em ⊕ para adicionar uma transição</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Adicionar transição</translation>
    </message>
    <message>
        <source>Easing type</source>
        <translation>Tipo de suavização</translation>
    </message>
</context>
<context>
    <name>TransparencyEditingView</name>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
</context>
<context>
    <name>USBTransferPopup</name>
    <message>
        <source>USB Transfer</source>
        <translation>Transferência por USB</translation>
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
        <translation>Central de ajuda</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to open: %2 x %3 pixels</source>
        <translation>&quot;%1&quot; é grande demais para ser aberto: %2 × %3 pixels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read</source>
        <translation>&quot;%1&quot; não é uma imagem que possa ser lida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played</source>
        <translation>Não é possível reproduzir &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>VideoPickerPlayerView</name>
    <message>
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>VideoPickerPopup</name>
    <message>
        <source>All Videos</source>
        <translation>Todos os vídeos</translation>
    </message>
    <message>
        <source>Cannot open video (code=%1)</source>
        <translation>Não é possível abrir o vídeo (código=%1)</translation>
    </message>
</context>
<context>
    <name>VideoUtilitiesEditingView</name>
    <message>
        <source>Video Utilities</source>
        <translation>Utilitários de vídeo</translation>
    </message>
    <message>
        <source>Grab image from video</source>
        <translation>Capturar imagem do vídeo</translation>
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
        <translation>a gravação atingiu o tamanho máximo que um arquivo WAV comporta</translation>
    </message>
</context>
<context>
    <name>WebBrowserPopup</name>
    <message>
        <source>This page needs a network connection</source>
        <translation>Esta página precisa de conexão de rede</translation>
    </message>
    <message>
        <source>Check that this computer is connected to the Internet, then try again.</source>
        <translation>Verifique se este computador está conectado à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>WifiTransferPopup</name>
    <message>
        <source>Start server failed</source>
        <translation>Falha ao iniciar o servidor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Wi-Fi Transfer</source>
        <translation>Transferência por Wi-Fi</translation>
    </message>
    <message>
        <source>Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.</source>
        <translation>Verifique se este computador e o outro estão na mesma rede. Não saia desta página nem deixe este computador entrar em suspensão durante a transferência.</translation>
    </message>
    <message>
        <source>Access the following address in your computer browser.</source>
        <translation>Acesse o endereço a seguir no navegador do outro computador.</translation>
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
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>What do you want to do with this project file?</source>
        <translation>O que deseja fazer com este arquivo de projeto?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarquivar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This movie is damaged, you cannot open it.</source>
        <translation>Este filme está danificado e não pode ser aberto.</translation>
    </message>
    <message>
        <source>Open Movie Failed</source>
        <translation>Falha ao abrir o filme</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a project in the projects folder.</source>
        <translation>A pasta &quot;%1&quot; não é um projeto da pasta de projetos.</translation>
    </message>
    <message>
        <source>Leave the project &quot;%1&quot; first, then open &quot;%2&quot;.</source>
        <translation>Saia primeiro do projeto &quot;%1&quot; e depois abra &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
