VARYING vec4 shade;
VARYING vec2 texel;

void MAIN()
{
    FRAGCOLOR = shade;
}
