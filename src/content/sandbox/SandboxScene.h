#pragma once
// "Scenes/sandbox": the toolkit on show. An aircraft lofted from sections circles low over the sea in
// a banked turn, its control surfaces working and its propeller turning, trails streaming from its
// wing tips, watched by a chase camera; a volcanic island with a signal fire and its smoke, an islet
// and a rock the waves splash on; a sky for any hour with the sun's flare; titles seen by the UI
// camera. See SandboxDirector for the keys.
class SandboxScene {
  public:
    static constexpr const char* kName = "Scenes/sandbox";
    // Registers the scene's builder (once; later calls do nothing).
    static void define();
    // Builds the scene into the current world.
    static void build();
};
