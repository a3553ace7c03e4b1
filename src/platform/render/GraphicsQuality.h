#pragma once
// The engine's graphics quality settings: multisample anti-aliasing, the sun's shadows and anisotropic
// texture filtering. The game's quality manager picks a level; the renderer reads these every frame, so
// a change shows on the next frame.
enum class QualityLevel { NONE = 0, LOW = 1, NORMAL = 2, HIGH = 3, BEST = 4 };
enum class ShadowQuality { Disable, HardOnly, All };               // All adds soft (filtered) shadows
enum class ShadowResolution { Low, Medium, High, VeryHigh };       // 512, 1024, 2048, 4096 texels
enum class AnisotropicFiltering { Disable, Enable, ForceEnable };  // Enable: where Image::anisoLevel > 1

class GraphicsQuality {
  public:
    // Samples per pixel for cameras that allow MSAA: 0 (off), 2, 4 or 8.
    static int antiAliasing;
    static ShadowQuality shadows;
    static ShadowResolution shadowResolution;
    // Metres from the camera within which the sun casts shadows.
    static float shadowDistance;
    static AnisotropicFiltering anisotropicFiltering;
    // The level forced on every mipmapped texture under ForceEnable (a texture asking for more keeps
    // its own, up to 16). 4x takes most of the blur off ground seen at a low angle; on a GPU it costs
    // little. A software rasteriser forces none (GpuCache: it costs more than the rest of the frame).
    static int forcedAnisotropy;

    // The settings of a level: LOW to BEST set every field (LOW, NORMAL, HIGH without shadows, BEST with
    // hard shadows at medium resolution; all without anti-aliasing; anisotropic filtering where
    // textures ask for it at LOW, forced on above). NONE changes nothing.
    static void apply(QualityLevel level);
    static const char* name(QualityLevel level);
    // The start-up settings; for tests.
    static void reset();

    static int shadowMapSize();
};
