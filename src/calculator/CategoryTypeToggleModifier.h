#pragma once
// The toggle styling of category choices; behaves exactly as its base.
#include "calculator/BaseToggleModifier.h"

class CategoryTypeToggleModifier : public BaseToggleModifier
{
    Q_OBJECT

public:
    using BaseToggleModifier::BaseToggleModifier;
};
