/*
 * Builds store rows from a bundle of store, parent and distance, and checks what they show, when
 * they take taps and how they treat bad input. The fixture creates the controller and collects its
 * clicked links, while the helpers read the view back as the first child of the container. A view
 * takes taps only after the loop has run a frame, so a test that wants a tap to count runs one
 * first.
 */
#include "stores/LocationController.h"

#include "tests/stores/RowTestBed.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace StoresTests {
namespace {

using MVC::App::Navigation::Bundle;

std::shared_ptr<const Location> EatonCentre() {
    auto store = std::make_shared<Location>();
    store->Name = "Maple Audio Video";
    store->SpecificName = "Eaton Centre";
    store->Address = "220 Yonge St";
    store->Latitude = 43.6544f;
    store->Longitude = -79.3807f;
    store->MapHost = MapServiceHost("maps.example.com");
    return store;
}

class LocationControllerTest : public RowTestBed {
protected:
    // Hides the base class's Row, which takes an index; the helpers below therefore write
    // RowTestBed::Row to reach the view. The listener captures the fixture, so a row must not
    // outlive it.
    std::unique_ptr<LocationController> Row(std::int32_t distance) {
        Bundle args;
        args.Add(LocationController::DataKey, EatonCentre());
        args.Add(LocationController::ParentKey, &container);
        args.Add(LocationController::DistanceKey, distance);
        auto row = std::make_unique<LocationController>(args);
        row->OnClick.Add([this](const std::string& link) { links.push_back(link); });
        return row;
    }

    std::string TextOf(const char* name) const {
        return RowTestBed::Row(0)
            .Find("LocationButton/" + std::string(name))
            ->GetComponent<Engine::UI::Text>()
            ->GetText();
    }
    Engine::UI::Button& ButtonOf() const { return *RowTestBed::Row(0).GetComponentInChildren<Engine::UI::Button>(); }
    Engine::UI::CanvasGroup& GroupOf() const { return *RowTestBed::Row(0).GetComponent<Engine::UI::CanvasGroup>(); }

    std::vector<std::string> links;
};

TEST_F(LocationControllerTest, TheRowShowsTheStoresNameAddressAndWholeKilometres) {
    auto row = Row(22);
    EXPECT_EQ(TextOf("StorenameText"), "Maple Audio Video");
    EXPECT_EQ(TextOf("AddressText"), "220 Yonge St");
    EXPECT_EQ(TextOf("DistanceText"), "22 km");
}

TEST_F(LocationControllerTest, TheRowShowsAndTakesTouchesFromTheEndOfTheFrameItWasMadeIn) {
    auto row = Row(0);
    EXPECT_EQ(TextOf("DistanceText"), "0 km");
    EXPECT_EQ(GroupOf().Alpha(), 0);  // as authored
    // A tap before the end of the frame is dropped, not queued: after the second tap links holds
    // exactly one entry.
    ButtonOf().Tap();
    EXPECT_TRUE(links.empty());
    loop->RunFrame();
    EXPECT_EQ(GroupOf().Alpha(), 1);
    EXPECT_TRUE(GroupOf().Interactable());
    EXPECT_TRUE(GroupOf().BlocksRaycasts());
    ButtonOf().Tap();
    EXPECT_EQ(links,
              (std::vector<std::string>{"https://maps.example.com/maps/dir//43.6544,-79.3807/@43.6544,-79.3807/"}));
}

// The two mistakes fail with different errors: an absent key is an ArgumentError, a value of the
// wrong type under a present key an InvalidCastError. Text is not converted, so "22" does not pass
// for 22.
TEST_F(LocationControllerTest, InputsOfTheWrongKindOrMissingAreTheCallersError) {
    Bundle noDistance;
    noDistance.Add(LocationController::DataKey, EatonCentre());
    noDistance.Add(LocationController::ParentKey, &container);
    EXPECT_THROW(LocationController{noDistance}, Engine::ArgumentError);
    Bundle textDistance;
    textDistance.Add(LocationController::DataKey, EatonCentre());
    textDistance.Add(LocationController::ParentKey, &container);
    textDistance.Add(LocationController::DistanceKey, "22");
    EXPECT_THROW(LocationController{textDistance}, Engine::InvalidCastError);
}

TEST_F(LocationControllerTest, AParentOfAnotherKindPutsTheRowAtTheTopOfTheScene) {
    Bundle args;
    args.Add(LocationController::DataKey, EatonCentre());
    // A number is no container. Unlike a distance of the wrong type, this is tolerated: the row is
    // still built, but as a root of the scene.
    args.Add(LocationController::ParentKey, 7);
    args.Add(LocationController::DistanceKey, 2);
    LocationController row(args);
    ASSERT_EQ(RootsNamed("Location").size(), 1u);
    EXPECT_EQ(RootsNamed("Location")
                  .front()
                  ->Find("LocationButton/DistanceText")
                  ->GetComponent<Engine::UI::Text>()
                  ->GetText(),
              "2 km");
    EXPECT_TRUE(container.GetGameObject().Children().empty());
}

TEST_F(LocationControllerTest, ARowGoneBeforeItsViewHearsNoMoreTaps) {
    auto row = Row(3);
    // The frame makes the button live first. Without it the tap would be ignored anyway, and the
    // test would not show that the listener is gone.
    loop->RunFrame();
    // Destroys only the controller; its view stays in the container, so ButtonOf still finds a
    // button to tap.
    row.reset();
    ButtonOf().Tap();
    EXPECT_TRUE(links.empty());
}

}  // namespace
}  // namespace StoresTests
