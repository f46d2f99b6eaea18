/*
 * Checks the option a user taps to choose a television size: its label, its place in a toggle
 * group and the changes it reports. The fixture builds an option from a bundle and appends each
 * reported change to heard, so tests can compare the exact order of on and off. Views are found by
 * their position in the container, which also carries the toggle group.
 */
#include "stores/SizeOptionController.h"

#include "tests/stores/RowTestBed.h"

#include "catalogue/Device.h"

#include "engine/core/Errors.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace StoresTests {
namespace {

using MVC::App::Navigation::Bundle;

class SizeOptionControllerTest : public RowTestBed {
protected:
    // The option for `device`; each change it reports is noted as "<size> on" or "<size> off".
    std::unique_ptr<SizeOptionController> Option(const char* device, Engine::UI::ToggleGroup* toggleGroup) {
        Bundle args;
        args.Add(SizeOptionController::GroupKey, toggleGroup);
        args.Add(SizeOptionController::SizeKey, Engine::Resources::Load<Device>(device));
        args.Add(SizeOptionController::ParentKey, &container);
        auto option = std::make_unique<SizeOptionController>(args);
        const std::string name = device;
        // Added once the option is built, so anything reported during construction is not heard.
        // The name is copied into the listener, while the fixture is captured by pointer and must
        // outlive the option.
        option->OnToggleChanged.Add([this, name](bool isOn) { heard.push_back(name + (isOn ? " on" : " off")); });
        return option;
    }

    Engine::UI::Toggle& ToggleOf(std::size_t row) const {
        return *Row(row).GetComponentInChildren<Engine::UI::Toggle>();
    }
    std::string LabelOf(std::size_t row) const {
        return Row(row).GetComponentInChildren<Engine::UI::Text>()->GetText();
    }

    // The group sits on the container itself, which the base class has already created when this
    // initializer runs.
    Engine::UI::ToggleGroup& group = container.GetGameObject().AddComponent<Engine::UI::ToggleGroup>();
    std::vector<std::string> heard;
};

// Resource paths that also serve as the names in heard.
constexpr const char* Lumen75 = "Catalogue/Lumen/Lumen75";
constexpr const char* Lumen85 = "Catalogue/Lumen/Lumen85";

TEST_F(SizeOptionControllerTest, TheOptionIsLabelledWithItsSizeAndTheInchMarkInTheGroupsContainer) {
    auto option = Option(Lumen75, &group);
    EXPECT_EQ(LabelOf(0), "75\"");
    EXPECT_EQ(ToggleOf(0).Group(), &group);
    EXPECT_FALSE(ToggleOf(0).IsOn());
}

TEST_F(SizeOptionControllerTest, ManualSelectReportsOnEvenWhenTheOptionWasOnAlready) {
    auto option = Option(Lumen75, &group);
    option->ManualSelect();
    // The option is already on, and setting it on again would be no change. It therefore goes off
    // and on again, which is why the second call adds two entries.
    option->ManualSelect();
    EXPECT_EQ(heard, (std::vector<std::string>{Lumen75 + std::string(" on"), Lumen75 + std::string(" off"),
                                               Lumen75 + std::string(" on")}));
    EXPECT_TRUE(ToggleOf(0).IsOn());
}

TEST_F(SizeOptionControllerTest, SelectingTheSecondOptionOfAGroupTurnsTheFirstOff) {
    auto first = Option(Lumen75, &group);
    auto second = Option(Lumen85, &group);
    first->ManualSelect();
    // Forgets the report of the first selection, so that only the effects of the second are
    // compared. The old option's off comes before the new one's on.
    heard.clear();
    second->ManualSelect();
    EXPECT_EQ(heard, (std::vector<std::string>{Lumen75 + std::string(" off"), Lumen85 + std::string(" on")}));
    EXPECT_FALSE(ToggleOf(0).IsOn());
    EXPECT_TRUE(ToggleOf(1).IsOn());
}

// A key with a value of the wrong type is tolerated here, whereas a missing key throws. Without a
// device the label is just the inch mark, and without a group the toggle stands alone.
TEST_F(SizeOptionControllerTest, ValuesOfAnotherKindLeaveTheLabelBareAndTheToggleUngrouped) {
    Bundle args;
    args.Add(SizeOptionController::GroupKey, &container);  // not a toggle group
    args.Add(SizeOptionController::SizeKey, "75");         // not a device
    args.Add(SizeOptionController::ParentKey, &container);
    SizeOptionController option(args);
    EXPECT_EQ(LabelOf(0), "\"");
    EXPECT_EQ(ToggleOf(0).Group(), nullptr);

    Bundle noContainer;
    noContainer.Add(SizeOptionController::GroupKey, &group);
    noContainer.Add(SizeOptionController::SizeKey, Engine::Resources::Load<Device>(Lumen85));
    // The name of a container is not a container, so the option becomes a root of the scene.
    noContainer.Add(SizeOptionController::ParentKey, std::string("SizeChooserLayout"));
    SizeOptionController atTheTop(noContainer);
    ASSERT_EQ(RootsNamed("SizeOption").size(), 1u);
    EXPECT_EQ(RootsNamed("SizeOption").front()->GetComponentInChildren<Engine::UI::Text>()->GetText(), "85\"");
    // The one child is the first option; the second did not land here.
    EXPECT_EQ(container.GetGameObject().Children().size(), 1u);
}

TEST_F(SizeOptionControllerTest, AMissingKeyIsTheCallersError) {
    // The group key is left out. A bundle that holds it with a null or unsuitable value is a
    // different case from one that lacks it.
    Bundle args;
    args.Add(SizeOptionController::SizeKey, Engine::Resources::Load<Device>(Lumen75));
    args.Add(SizeOptionController::ParentKey, &container);
    EXPECT_THROW(SizeOptionController{args}, Engine::ArgumentError);
}

TEST_F(SizeOptionControllerTest, AnOptionGoneBeforeItsViewHearsNothingMore) {
    auto option = Option(Lumen75, &group);
    option.reset();
    // The view outlives its controller, so there is still a toggle to switch, but its change no
    // longer reaches the listener.
    ToggleOf(0).SetIsOn(true);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace StoresTests
