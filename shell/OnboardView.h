#pragma once

#include "shell/OnboardStepView.h"

// The view of the first tutorial page.
class OnboardView : public OnboardStepView {};
