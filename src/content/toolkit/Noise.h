#pragma once
// Deterministic gradient noise (stb_perlin) for terrain and textures drawn in code. The same inputs
// always give the same values on every machine.
class Noise {
  public:
    // Perlin noise in about [-1, 1]; `seed` picks one of 256 permutations.
    static float perlin(float x, float y, float z, int seed = 0);
    // 2D noise that repeats every `period` units in x and y (period >= 1), for tiling textures.
    static float perlinTiled(float x, float y, int period, int seed = 0);
    // Fractal sum of `octaves` layers, each `lacunarity` times finer and `gain` times weaker,
    // normalised to about [-1, 1].
    static float fbm(float x, float y, float z, int octaves = 5, float lacunarity = 2.0f, float gain = 0.5f,
                     int seed = 0);
    // Ridged noise in [0, 1]: sharp crests, for mountain ridges.
    static float ridge(float x, float y, float z, int octaves = 5, float lacunarity = 2.0f, float gain = 0.5f,
                       int seed = 0);
};
