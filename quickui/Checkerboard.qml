import QtQuick 2.15

// A checkerboard of 8-point squares, light grey and white, behind a fully transparent background.
ShaderEffect {
    readonly property real pixelWidth: width
    readonly property real pixelHeight: height

    fragmentShader: "
        varying highp vec2 qt_TexCoord0;
        uniform lowp float qt_Opacity;
        uniform highp float pixelWidth;
        uniform highp float pixelHeight;
        void main() {
            highp float sx = sin(3.14159265 * qt_TexCoord0.x * pixelWidth / 8.0);
            highp float sy = sin(3.14159265 * qt_TexCoord0.y * pixelHeight / 8.0);
            lowp float grey = (sx < 0.0) != (sy < 0.0) ? 0.8 : 1.0;
            gl_FragColor = vec4(grey, grey, grey, 1.0) * qt_Opacity;
        }"
}
