#pragma once
// Registers every stored template and scene the game has. Called once per process, before the first
// scene loads.
class Content {
  public:
    static void registerAll();
};
