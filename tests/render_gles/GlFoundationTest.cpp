/*
 * Checks the GLES wrappers against a live headless context: the row order of a target read back,
 * the text of shader and uniform errors, and the release of a texture whose context is gone. Each
 * fixture is an alias of GlesTest, whose SetUp opens a context for every test or skips it, so the
 * tests pass no GL state to each other.
 */
#include "engine/render/gles/GlesError.h"
#include "engine/render/gles/OffscreenTarget.h"
#include "engine/render/gles/ShaderProgram.h"
#include "tests/render_gles/GlesFixture.h"

#include <gmock/gmock.h>

namespace Engine::Gles::Testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr const char* PassThroughVertex = R"(#version 300 es
in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";

using OffscreenTargetTest = GlesTest;

TEST_F(OffscreenTargetTest, ReadsBackInGlsRowOrder) {
    // Three by four rather than square, so that a mix-up of width and height would show.
    OffscreenTarget target(3, 4, false);
    target.Bind();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only GL's row 0 red: it must land in the picture's first row.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 3, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    Picture picture;
    target.ReadInto(picture);
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 4);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(picture.GetPixel(x, 0), (Rgba8{255, 0, 0, 255}));
        // The other three rows keep the blue of the first clear, since the scissor box held the
        // second one to row 0.
        for (int y = 1; y < 4; ++y) EXPECT_EQ(picture.GetPixel(x, y), (Rgba8{0, 0, 255, 255}));
    }
}

TEST_F(OffscreenTargetTest, RefusesAnEmptySize) { EXPECT_THROW(OffscreenTarget(0, 5, true), ArgumentError); }

using ShaderProgramTest = GlesTest;

TEST_F(ShaderProgramTest, NamesTheProgramTheStageAndTheDriversLog) {
    try {
        // The vertex stage is valid, so the failure has to come from the fragment stage.
        ShaderProgram("tinted", PassThroughVertex, "#version 300 es\nvoid main() { undeclared = 1.0; }\n");
        FAIL() << "a fragment shader with an undeclared name compiled";
    } catch (const GlesError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("'tinted'"), HasSubstr("fragment shader"), HasSubstr("undeclared")));
    }
}

TEST_F(ShaderProgramTest, NamesAMissingUniform) {
    const ShaderProgram program("flat", PassThroughVertex,
                                "#version 300 es\nprecision mediump float;\nuniform vec4 color;\nout vec4 "
                                "result;\nvoid main() { result = color; }\n");
    // The shader's output depends on color, so linking keeps it active and its location is not -1.
    EXPECT_GE(program.Uniform("color"), 0);
    try {
        program.Uniform("colour");
        FAIL() << "a uniform the program lacks was found";
    } catch (const GlesError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("'flat'"), HasSubstr("'colour'")));
    }
}

using GlContextTest = GlesTest;

// Names from a lost context mean nothing in the new one: letting go of them must not delete the
// new context's objects that happen to get the same names.
TEST_F(GlContextTest, ObjectsOfALostContextLeaveTheNewOnesAlone) {
    // Held in an optional so that reset() can run the destructor at a chosen moment, once the new
    // texture exists.
    auto old = std::make_optional(GlTexture::Create());
    const GLuint oldName = old->Name();
    Context().Renew();
    const GlTexture fresh = GlTexture::Create();
    ASSERT_EQ(fresh.Name(), oldName) << "the driver gave another name; the test shows nothing";
    // glIsTexture accepts a generated name only after it has been bound once.
    glBindTexture(GL_TEXTURE_2D, fresh.Name());
    old.reset();
    EXPECT_TRUE(glIsTexture(fresh.Name())) << "the lost context's texture deleted the new one";
}

}  // namespace
}  // namespace Engine::Gles::Testing
