// All lighting is done here, for each vertex: without a graphics card every operation on a pixel
// counts. The light is even, so that no face is dark; the vertex colours hold the occlusion.

VARYING vec4 shade;
VARYING vec2 texel;

const vec3 kGround = vec3(0.50, 0.49, 0.47);
const vec3 kSky = vec3(0.62, 0.63, 0.65);
const vec3 kKeyColor = vec3(0.31, 0.30, 0.27);
const vec3 kKeyDirection = vec3(0.42, 0.74, 0.53);
const float kHeadlight = 0.36;
// How far a shell is drawn in front of its place, in metres, so that it never sinks into its part.
const float kShellLift = 0.012;
// The opacity of a shell's faces that look straight at the eye, at the pulse's height.
const float kShellFace = 0.28;

void MAIN()
{
    vec3 place = (world * vec4(VERTEX, 1.0)).xyz;
    vec3 normal = normalize(mat3(normalToWorld) * NORMAL);
    vec3 toEye = normalize(CAMERA_POSITION - place);
    if (twoFaced > 0.0 && dot(normal, toEye) < 0.0)
        normal = -normal;
    float facing = max(dot(normal, toEye), 0.0);

    vec3 light = mix(kGround, kSky, 0.5 + 0.5 * normal.y);
    light += kKeyColor * max(dot(normal, kKeyDirection), 0.0) + kHeadlight * facing;
    vec3 toLamp = lampPosition.xyz - place;
    float nearness = max(1.0 - dot(toLamp, toLamp) / (lampPosition.w * lampPosition.w), 0.0);
    light += lampColor * nearness * nearness;

    float glint = max(dot(reflect(-toEye, normal), kKeyDirection), 0.0);
    glint *= glint;
    glint *= glint;
    vec3 color = (baseColor.rgb * light + gloss * glint * glint) * COLOR.rgb + emissive;
    float alpha = baseColor.a * COLOR.a;

    // A shell glows at its rim and only tints the faces that look at the eye, so that the labels,
    // symbols and positions of the part that it marks stay legible while it pulses.
    if (shell > 0.0) {
        float rim = 1.0 - facing * facing;
        color = baseColor.rgb * (0.75 + 0.25 * facing);
        alpha = baseColor.a * mix(kShellFace, 1.0, rim * rim);
        place += toEye * kShellLift;
    }

    // To sRGB by two square roots, which is within 1% and far cheaper than a power.
    vec3 root = sqrt(clamp(color, 0.0, 1.0));
    vec3 srgb = max(0.671 * root + 0.438 * sqrt(root) - 0.108, 0.0);
    shade = vec4(srgb * alpha, alpha);
    texel = UV0;
    POSITION = VIEWPROJECTION_MATRIX * vec4(place, 1.0);
}
