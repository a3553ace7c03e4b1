/*
 * Holds the version text that the --version option prints.
 */
#pragma once
inline constexpr const char* kAerolarkVersion = "0.1.0";
