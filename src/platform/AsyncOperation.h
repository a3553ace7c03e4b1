#pragma once
// A load that finishes over a few frames (a scene or a stored template). Poll isDone() or wait for it
// in a routine with WaitUntil.
#include <future>
#include <memory>
#include <string>

class GameObject;
class TemplateAsset;

class AsyncOperation {
  public:
    explicit AsyncOperation(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    // 0 to 1; 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // False when the scene or template does not exist (then isDone() is true at once).
    bool succeeded() const { return succeeded_; }
    // A template's loaded asset once done (none for a scene or a failed load).
    const std::shared_ptr<TemplateAsset>& asset() const { return asset_; }

  private:
    friend class World;
    std::string path_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = true;
    bool isScene_ = false;
    int framesLeft_ = 0;
    std::shared_ptr<TemplateAsset> asset_;
    std::future<std::shared_ptr<const void>> pending_;  // a staged template's parts, on a worker
};
