// The picture of an RGBA layer (formats 0 and 12): premultiplied colour as stored.
uniform sampler2D Sampler;

vec4 klzPicture(vec2 tc)
{
    return texture2D(Sampler, tc);
}
