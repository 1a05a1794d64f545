#pragma once
#include "platform/ui/Widgets.h"

// Empties a list container before it is refilled.
struct TransformExtention
{
    static void RemoveChildTransforms(ui::ItemList *transform)
    {
        if (transform)
            transform->clear();
    }
    static void DestoryAllChildImmediate(ui::ItemList *transform) { RemoveChildTransforms(transform); }
};
