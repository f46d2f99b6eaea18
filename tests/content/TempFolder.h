#pragma once

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

// A fresh folder under the test temp dir, removed with everything in it when the test ends.
class TempFolder : public Engine::Testing::ScratchFolder {
public:
    TempFolder() : ScratchFolder(::testing::TempDir(), "vantora-test") {}
};
