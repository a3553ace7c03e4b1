#pragma once
// Registers the menu scene "Scenes/menu" (MenuScene). It is built from the world's islands and the
// aircraft's models, so the world's content and the aircraft templates must be registered first;
// otherwise, and when a catalogue aircraft has no data to build its model from, it throws
// std::runtime_error naming what is missing and defines nothing.
class MenuContent {
  public:
    static void registerAll();
};
