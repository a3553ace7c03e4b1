#include "content/pages/WaypointerView.h"

#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/WaypointerScript.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"

void WaypointerView::build(Transform* gameUI) {
    // The mount tips the arrow's plane back by 60 degrees, so "ahead" (+z) reads as up the screen.
    GameObject* mount = GameObject::create("WaypointerMount", gameUI);
    mount->transform()->setLocalPosition({0.0f, 0.215f, PageKit::kControlZ});
    mount->transform()->setLocalRotation(math::euler(-60.0f, 0.0f, 0.0f));
    GameObject* pointer = GameObject::create("Waypointer", mount->transform());
    GameObject* arrow = GameObject::create("Arrow", pointer->transform());
    // The arrow points along -z: the script turns the direction from the goal to the aircraft onto +z.
    GameObject* card =
        PageKit::sprite("Card", arrow->transform(), {0.0f, 0.0f, 0.0f}, {0.1f, 0.1f},
                        Icons::arrow(Icons::Direction::Up, 64), glm::vec4(1.0f, 0.8f, 0.25f, 1.0f));
    card->transform()->setLocalRotation(math::euler(-90.0f, 0.0f, 0.0f));
    pointer->addComponent<WaypointerScript>();
    // Hidden until a goal shows it (a placed-checkpoint mission keeps it so).
    arrow->setActive(false);
}
