#pragma once
// Plugs the game session into a run: the session's part of "Scenes/world" (loaders, timer, and every
// mission's and lesson's content from assets/world/levels.toml), built after the world's own objects;
// the starter of --mission, --lesson, --free and --try; the end of a headless run at the play's win or
// death (a windowed run goes on to the pages); and the session's fields of the run report. Called by
// Content::registerAll after the scenes are defined.
class SessionHooks {
  public:
    static void registerAll();
};
