#pragma once

#include "shell/OnboardStepView.h"

// The view of the second tutorial page.
class OnboardView1 : public OnboardStepView {};
