VARYING vec4 shade;
VARYING vec2 texel;

void MAIN()
{
    vec4 sampled = texture(picture, texel);
    if (sampled.a < alphaCutoff)
        discard;
    FRAGCOLOR = shade * sampled / sampled.a;
}
