#pragma once
// The shop's and the level pages' own symbols, drawn in code on a transparent square of `size` pixels:
// a padlock (not yet yours, or locked) and a tick (owned, passed). Each call gives the same bytes.
#include <memory>

#include "platform/render/Image.h"

class ShopIcons {
  public:
    static std::shared_ptr<Image> padlock(int size = 96);
    static std::shared_ptr<Image> tick(int size = 96);
};
