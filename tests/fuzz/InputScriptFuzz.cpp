// Fuzz target: an input script, read and then played for two seconds into a real input system. A bad
// script must be refused with a message, a good one must play without a crash or a stall.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/InputSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = InputScript::parse(text, "fuzz.json", error);
    if (!script) return 0;
    World world;
    InputSystem::Options o;
    o.useSdl = false;
    InputSystem* input = world.addSystem(std::make_unique<InputSystem>(o));
    input->setObjectLocator([](const std::string& name) -> std::optional<glm::vec2> {
        if (name == "Play") return glm::vec2(640, 360);
        return std::nullopt;
    });
    input->setScript(std::move(*script));
    for (int frame = 0; frame < 90; ++frame) world.frame(1.0f / 45.0f);
    return 0;
}
