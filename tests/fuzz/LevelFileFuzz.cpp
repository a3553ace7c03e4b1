// Fuzz target: the missions' and lessons' content, read and checked against the catalogues. The reader
// may refuse the text only with its own error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/store/Store.h"
#include "session/LevelFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setQuiet(true);
    Store::openMemory();  // the catalogues read the player's progress
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelContent c = LevelFile::parse(text, "fuzz.toml");
        for (const LevelLayout& l : c.missions) (void)l.neighboursOf(l.starter);
    } catch (const LevelDataError&) {
    }
    return 0;
}
