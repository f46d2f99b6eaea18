#pragma once

#include "engine/render/gles/GlesError.h"
#include "engine/render/gles/HeadlessContext.h"

#include <gtest/gtest.h>

#include <optional>

namespace Engine::Gles::Testing {

// A headless GLES 3 context for each test; the test is skipped, saying why, where none opens.
class GlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            context_.emplace();
        } catch (const GlesUnavailable& error) {
            GTEST_SKIP() << error.what();
        }
    }

    HeadlessContext& Context() { return *context_; }

private:
    std::optional<HeadlessContext> context_;
};

}  // namespace Engine::Gles::Testing
