#pragma once
// Marks the content object of one mission (its start marker, checkpoints and finish zones) under the
// level loader. No fields.
#include "platform/Component.h"

class LevelScript : public Component {};
