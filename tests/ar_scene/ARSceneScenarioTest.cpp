/*
 * Runs every .scn file of the scenarios folder as a test of its own against the AR rig. The
 * fixture registers a scene named "ar", whose builder adds the rig, finds the placement, holder
 * and swap components, and lays out buttons that call them. Each test reads its script as text and
 * plays it in strict mode with that scene as the default, expecting the run to pass.
 */
#include "tests/sim/SimFixture.h"

#include "ar/ARPlacement.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"

#include "engine/content/Resources.h"
#include "engine/core/FindFirstActive.h"
#include "tests/support/ARRig.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Sim::Testing {
namespace {

namespace fs = std::filesystem;

// The scenarios beside this file, played on the app's AR rig in the virtual room. A row of buttons
// at the bottom of the screen stands in for the AR page: the commands it gives the placement
// switch, the holder and the size swap, by the names its controls would have.
class ARSceneScenarioTest : public SimFixture, public testing::WithParamInterface<std::string> {
protected:
    ARSceneScenarioTest() {
        ARTest::RegisterARRigTypes();
        AddScene("ar", [](Engine::Scene& scene) { Build(scene); });
    }
    // This body runs before the base fixture is destroyed, so resources are unloaded while the
    // base's members still exist.
    ~ARSceneScenarioTest() override { Engine::Resources::UnloadAll(); }

    struct Line {
        std::string name;
        int largest;
    };

    static void Build(Engine::Scene& scene) {
        Engine::GameObject& ar = ARTest::AddARRig({"Nova", "Cinema"});
        // The picture capture follows the application's orientation service, which this rig has not.
        ar.Find("Capture")->SetActive(false);
        auto* placement = Engine::FindFirstActive<ARPlacement>();
        auto* holder = Engine::FindFirstActive<TVHolderController>();
        auto* swap = Engine::FindFirstActive<SwapController>();
        // The button callbacks outlive this function, so the flag is shared rather than local:
        // Plane and Manual write it, and Wall and Stand read the same value when clicked.
        auto manual = std::make_shared<bool>(false);

        Engine::GameObject& canvas = MakeCanvas(scene);
        int column = 0, row = 0;
        auto add = [&](const std::string& label, std::function<void()> onClick) {
            // Six buttons fill a row, and the steps of 178 and 130 leave gaps of 8 and 10 around
            // the 170 x 120 buttons. C98, the tenth, lands in column 3 of row 1, at x = 10 + 534 =
            // 544 and y = 150.
            MakeButton(canvas, label + "Button", {10.0f + 178.0f * column, 20.0f + 130.0f * row, 170, 120}, label,
                       onClick)
                .GetComponent<Engine::UI::Image>()
                ->SetColor({0.1f, 0.16f, 0.25f, 0.6f});
            if (++column == 6) column = 0, ++row;
        };
        // Returns a callback holding its own copies of the line, size and largest size, so it can
        // serve a button or be called at once, as below.
        const auto select = [swap](std::string line, int size, int largest) {
            return [=] { swap->SetupWith(line, size, largest, AnchorDirection::Vertical); };
        };
        add("Plane", [=] { *manual = false, placement->SetupForPlanePlacement(); });
        add("Manual", [=] { *manual = true, placement->SetupForManualPlacement(); });
        add("Reset", [=] { placement->Reset(); });
        add("Place", [=] { placement->PlaceTV(); });
        add("Wall", [=] { holder->TogglePlacement(true, *manual); });
        add("Stand", [=] { holder->TogglePlacement(false, *manual); });
        for (int size : {43, 65, 75}) add(std::to_string(size), select("Vantora Nova", size, 75));
        for (int size : {98, 115}) add("C" + std::to_string(size), select("Vantora Cinema", size, 115));

        // What the page does when its first view comes up.
        select("Vantora Nova", 65, 75)();
        placement->Reset();
        // The shared flag starts false, which matches this opening plane mode, so Wall and Stand
        // pass the right value before any mode button is clicked.
        placement->SetupForPlanePlacement();
    }

    // A file that cannot be opened yields an empty string rather than an error here.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(ARSceneScenarioTest, Plays) {
    RunnerOptions options;
    options.defaultScene = "ar";
    options.strict = true;
    // Each scenario writes to a folder named after its file, so one run does not overwrite
    // another's output.
    options.outDir = fs::current_path() / "ar_scene-out" / fs::path(GetParam()).stem();
    const fs::path script = fs::path(VANTORA_SOURCE_DIR) / "tests" / "ar_scene" / "scenarios" / GetParam();
    EXPECT_EQ(Play(Read(script), options), RunStatus::Passed) << report_.str() << traceText_.str();
}

std::vector<std::string> Scenarios() {
    std::vector<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(fs::path(VANTORA_SOURCE_DIR) / "tests" / "ar_scene" / "scenarios")) {
        if (entry.path().extension() == ".scn") names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order, so sorting keeps the order of the tests stable.
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(ARScene, ARSceneScenarioTest, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = fs::path(info.param).stem().string();
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a file called a-b.scn would run as a_b.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace Sim::Testing
