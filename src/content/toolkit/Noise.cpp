#include "content/toolkit/Noise.h"

#include <algorithm>
#include <cmath>

// The implementation is compiled here under names of our own, so another part of the program that
// also carries stb_perlin cannot clash with it at link time.
#define stb_perlin_noise3 al_stb_perlin_noise3
#define stb_perlin_noise3_seed al_stb_perlin_noise3_seed
#define stb_perlin_ridge_noise3 al_stb_perlin_ridge_noise3
#define stb_perlin_fbm_noise3 al_stb_perlin_fbm_noise3
#define stb_perlin_turbulence_noise3 al_stb_perlin_turbulence_noise3
#define stb_perlin_noise3_wrap_nonpow2 al_stb_perlin_noise3_wrap_nonpow2
#define stb_perlin_noise3_internal al_stb_perlin_noise3_internal
#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

float Noise::perlin(float x, float y, float z, int seed) {
    return stb_perlin_noise3_seed(x, y, z, 0, 0, 0, seed & 255);
}

float Noise::perlinTiled(float x, float y, int period, int seed) {
    period = period < 1 ? 1 : period;
    return stb_perlin_noise3_wrap_nonpow2(x, y, 0.5f, period, period, 0, (unsigned char)(seed & 255));
}

float Noise::fbm(float x, float y, float z, int octaves, float lacunarity, float gain, int seed) {
    float sum = 0.0f, amplitude = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < std::max(octaves, 1); ++i) {
        // Each octave draws on its own permutation so layers do not line up.
        sum += amplitude * perlin(x * f, y * f, z * f, seed + i * 17);
        norm += amplitude;
        amplitude *= gain;
        f *= lacunarity;
    }
    return sum / norm;
}

float Noise::ridge(float x, float y, float z, int octaves, float lacunarity, float gain, int seed) {
    float sum = 0.0f, amplitude = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < std::max(octaves, 1); ++i) {
        const float r = 1.0f - std::abs(perlin(x * f, y * f, z * f, seed + i * 17));
        sum += amplitude * r * r;
        norm += amplitude;
        amplitude *= gain;
        f *= lacunarity;
    }
    return std::clamp(sum / norm, 0.0f, 1.0f);
}
