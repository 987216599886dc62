#version 100
// A colour-effect source that holds every marker but does not compile: it stands in for the RGB effect source while
// a test wants the build to fail.
#define SATURATION_COLOR 0
#define BRIGHTNESS_COLOR 0
#define CONTRAST_COLOR 0
#define WHITEBALANCE_COLOR 0
#define EXPOSURE_COLOR 0
#define HUE_COLOR 0
#define RGB_COLOR 0
#define GREEN_SCREEN_EFFECT 0
void main()
{
    gl_FragColor = this is not a colour;
}
