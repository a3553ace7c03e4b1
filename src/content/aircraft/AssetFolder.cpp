/*
 * Works out the asset folder anew on each call and joins relative names onto it.
 */
#include "content/aircraft/AssetFolder.h"

#include <cstdlib>

#ifndef AEROLARK_DEFAULT_ASSETS_DIR
#define AEROLARK_DEFAULT_ASSETS_DIR "assets"
#endif

std::string AssetFolder::path() {
    const char* override = std::getenv("AEROLARK_ASSETS_DIR");
    // The loop below trims "data//" to "data" but leaves a lone "/" as it is.
    std::string dir = override && *override ? override : AEROLARK_DEFAULT_ASSETS_DIR;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string AssetFolder::file(const std::string& relative) { return path() + "/" + relative; }
