#pragma once
// Small scene helpers shared by several components.
class GameObject;

class UtilFunctions {
  public:
    // Puts `obj` and, depth first in child order, every descendant on `newLayer`; nothing for none.
    static void setLayerRecursively(GameObject* obj, int newLayer);
};
