/*
 * Checks how a picture's URL becomes calls on the phone's native bridge, both through the
 * PhotoShare component and through the plugin's static functions. A share or save strips the file
 * scheme, constructs a helper and calls one method on it, so each leaves two entries in the
 * recorded calls, and the tests index that list by this pattern. The later tests make the copy or
 * the call fail, talk to the bridge directly, and read the same calls back from the JSON trace.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/PhotoShare.h"
#include "capture/WrenSharePlugin.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "sim/SimNativeBridge.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

namespace CaptureTests {
namespace {

using Sim::NativeCall;
using Sim::TraceParams;

// Starts each test with a small text file in place of the screenshot and a scene holding one
// PhotoShare. The word in that file lets a test tell by reading a copy which version of the
// picture it came from.
class WrenSharePluginTest : public CaptureFixture {
protected:
    void SetUp() override {
        // The temporary stream is destroyed at the end of the statement, so the file is written
        // and closed before the scene starts.
        std::ofstream(ScreenshotPath()) << "picture";
        Start([this](Engine::Scene& scene) { share_ = &scene.CreateObject("Share").AddComponent<PhotoShare>(); });
    }

    const std::vector<NativeCall>& Calls() const { return phone_.Native().Calls(); }
    // With an error code given, the iterator for a missing folder equals the end iterator instead
    // of throwing, so the result is an empty list. Directory order is unspecified; the callers
    // expect one name at most.
    static std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        std::error_code error;  // a folder never made holds nothing
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // The argument list expected for a helper's constructor: the current activity, recorded under
    // its type name with the number 1.
    static TraceParams WithActivity() { return {{"android.app.Activity", std::int64_t{1}}}; }

    PhotoShare* share_ = nullptr;
};

TEST_F(WrenSharePluginTest, ShareHandsThePathWithoutTextToAFreshHelper) {
    share_->Share(ScreenshotURL());
    share_->Share(ScreenshotURL());

    const std::string path = ScreenshotPath().string();
    const NativeCall construct{"com.tesselbrook.androidnative.Share", "<init>", WithActivity()};
    // The second argument is the slot for the text, null here because Share is given none;
    // ShareWithTextPassesTheText finds its "Look" in the same place. The third is the path without
    // its scheme.
    const NativeCall call{
        "com.tesselbrook.androidnative.Share",
        "share",
        {{"String", ""}, {"null", nullptr}, {"String", path}, {"String", ""}, {"int", std::int64_t{1}}}};
    ASSERT_EQ(Calls().size(), 4u);
    // Constructors sit at 0 and 2 with their share calls at 1 and 3; one helper used twice would
    // leave three entries instead of four.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(Calls()[i].method, construct.method);
        EXPECT_EQ(Calls()[i].args, construct.args);
        EXPECT_EQ(Calls()[i + 1].className, call.className);
        EXPECT_EQ(Calls()[i + 1].method, call.method);
        EXPECT_EQ(Calls()[i + 1].args, call.args);
    }
    std::ifstream copy(out_.Path() / "shared" / "VantoraTV.png");
    std::string kept;
    copy >> kept;
    EXPECT_EQ(kept, "picture");
}

// The caption goes nowhere: the gallery call has the path as its single argument. A save also
// leaves the share sheet's folder unmade.
TEST_F(WrenSharePluginTest, SaveHandsThePathAloneToTheGallery) {
    WrenSharePlugin::_Save("a caption", ScreenshotURL());

    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].method, "addToPublicMediaAndView");
    EXPECT_EQ(Calls()[1].args, (TraceParams{{"String", ScreenshotPath().string()}}));
    EXPECT_TRUE(std::filesystem::is_regular_file(out_.Path() / "gallery" / "VantoraTV.png"));
    EXPECT_FALSE(std::filesystem::exists(out_.Path() / "shared"));
}

TEST_F(WrenSharePluginTest, ShareWithTextPassesTheText) {
    WrenSharePlugin::_shareURLWithText("Look", ScreenshotURL());
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].args[1], (std::pair<std::string, Sim::TraceValue>{"String", "Look"}));
}

TEST(WrenSharePluginPath, RemovesTheLeadingFileSchemeAlone) {
    const struct {
        std::string url;
        std::string path;
    } cases[] = {
        {"file:///data/VantoraTV.png", "/data/VantoraTV.png"},
        {"/data/VantoraTV.png", "/data/VantoraTV.png"},
        {"file:///data/file://shots/VantoraTV.png", "/data/file://shots/VantoraTV.png"},
        {"/data/file://shots/x.png", "/data/file://shots/x.png"},
        {"file://file:///x", "file:///x"},
        {"FILE:///x", "FILE:///x"},
        {"file://", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WrenSharePlugin::FilePath(c.url), c.path) << c.url;
}

// A data folder may hold the scheme's text in its path; the file is still found there.
TEST_F(WrenSharePluginTest, AFolderNamedLikeTheSchemeIsPartOfThePath) {
    // On disk the double slash counts as one, so this makes a folder "file:" with "shots" inside
    // it. The path object keeps the text as written, so the scheme's characters do appear in the
    // path under test.
    const std::filesystem::path folder = data_.Path().string() + "/file://shots";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "VantoraTV.png") << "elsewhere";
    const std::string path = (folder / "VantoraTV.png").string();

    // This URL holds the scheme twice; removing both would give a path that does not exist.
    share_->Share("file://" + path);
    WrenSharePlugin::_Save("", "file://" + path);

    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[1].args[2], (std::pair<std::string, Sim::TraceValue>{"String", path}));
    EXPECT_EQ(Calls()[3].args, (TraceParams{{"String", path}}));
    for (const char* kept : {"shared", "gallery"}) {
        std::ifstream copy(out_.Path() / kept / "VantoraTV.png");
        std::string text;
        copy >> text;
        EXPECT_EQ(text, "elsewhere") << kept;
    }
}

// On a full disk the share sheet and the gallery keep the copies they had, and the error says why
// the new one is not there.
TEST_F(WrenSharePluginTest, ACopyThatDoesNotFitLeavesTheEarlierOneAndSaysWhy) {
    share_->Share(ScreenshotURL());
    // Rewritten while there is still room, so the source now differs from the shared copy and a
    // replaced copy would show.
    std::ofstream(ScreenshotPath()) << "a later picture";
    const struct {
        std::function<void()> call;
        const char* folder;
    } cases[] = {
        {[this] { share_->Share(ScreenshotURL()); }, "shared"},
        {[this] { WrenSharePlugin::_Save("", ScreenshotURL()); }, "gallery"},
    };
    for (const auto& c : cases) {
        const Engine::Testing::FullDisk disk(4);
        try {
            c.call();
            ADD_FAILURE() << c.folder << ": kept";
        } catch (const Engine::NativeError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr((out_.Path() / c.folder / "VantoraTV.png").string() +
                                                         ": write failed: No space left on device"));
        }
    }
    // One entry means that the failed write left no partial or temporary file beside the earlier
    // copy.
    EXPECT_EQ(FolderEntries(out_.Path() / "shared"), std::vector<std::string>{"VantoraTV.png"});
    std::ifstream copy(out_.Path() / "shared" / "VantoraTV.png");
    // Reads the whole file, where the >> operator would stop at the first space.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "picture");
    EXPECT_EQ(FolderEntries(out_.Path() / "gallery"), std::vector<std::string>{}) << "no copy cut short";
}

// The missing picture makes the native call throw after it has been recorded, and before a folder
// for shared copies is made.
TEST_F(WrenSharePluginTest, ErrorsOfTheNativeSideReachTheCaller) {
    EXPECT_THROW(share_->Share("file:///nowhere/VantoraTV.png"), Engine::NativeError);
    ASSERT_EQ(Calls().size(), 2u) << "the failed call is recorded";
    EXPECT_FALSE(std::filesystem::exists(out_.Path() / "shared"));
}

TEST_F(WrenSharePluginTest, AnUnknownClassFailsAsThePlatformsBridgeDoes) {
    Sim::SimNativeBridge& bridge = phone_.Native();
    try {
        bridge.Construct("com.example.Missing", {bridge.CurrentActivity()});
        FAIL() << "constructed";
    } catch (const Engine::NativeError& error) {
        EXPECT_STREQ(error.what(), "java.lang.ClassNotFoundException: com.example.Missing");
    }
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].className, "com.example.Missing");
}

TEST_F(WrenSharePluginTest, CallsThatFitNoMethodAreErrors) {
    Sim::SimNativeBridge& bridge = phone_.Native();
    const std::string path = ScreenshotPath().string();
    EXPECT_THROW(bridge.Construct(std::string(Sim::SimNativeBridge::ShareClass), {}), Engine::NativeError);
    const Engine::NativeObject helper =
        bridge.Construct(std::string(Sim::SimNativeBridge::ShareClass), {bridge.CurrentActivity()});
    // Each case breaks one thing the bridge matches on: too few arguments, a string where the int
    // belongs, a null path, an int for the gallery's path, and a method name the helper does not
    // have.
    const struct {
        std::string method;
        std::vector<Engine::NativeArg> args;
    } cases[] = {
        {"share", {path}},
        {"share", {std::string(), nullptr, path, std::string(), std::string("1")}},
        {"share", {std::string(), nullptr, nullptr, std::string(), 1}},
        {"addToPublicMediaAndView", {1}},
        {"open", {path}},
    };
    for (const auto& c : cases) EXPECT_THROW(bridge.Call(helper, c.method, c.args), Engine::NativeError) << c.method;
    EXPECT_THROW(bridge.Call(Engine::NativeObject{999}, "share", {}), Engine::NativeError);
}

TEST_F(WrenSharePluginTest, TheTraceRecordsEachArgumentWithItsType) {
    share_->Share(ScreenshotURL());
    std::istringstream lines(traceText_.str());
    std::vector<nlohmann::json> native;
    for (std::string line; std::getline(lines, line);) {
        auto record = nlohmann::json::parse(line);
        // Other kinds of record share the trace, one JSON object to a line. Indexing a non-const
        // object that lacks the key gives null, so such a line is skipped without an error.
        if (record["kind"] == "native") native.push_back(record);
    }
    ASSERT_EQ(native.size(), 2u);
    EXPECT_EQ(native[0]["method"], "<init>");
    EXPECT_EQ(native[0]["args"], nlohmann::json::parse(R"([{"type": "android.app.Activity", "value": 1}])"));
    EXPECT_EQ(native[1]["args"][1], nlohmann::json::parse(R"({"type": "null", "value": null})"));
    EXPECT_EQ(native[1]["args"][4], nlohmann::json::parse(R"({"type": "int", "value": 1})"));
}

}  // namespace
}  // namespace CaptureTests
