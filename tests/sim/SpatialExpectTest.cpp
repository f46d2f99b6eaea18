#include "SimFixture.h"

#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

namespace Sim::Testing {
namespace {

// Returns the mesh so that a caller can go on to change it, as the Glass object does with its
// colour.
Engine::MeshRenderer& AddMesh(Engine::GameObject& object, Engine::MeshKind kind, glm::vec3 size) {
    auto& mesh = object.AddComponent<Engine::MeshRenderer>();
    mesh.SetMesh(kind);
    mesh.SetSize(size);
    return mesh;
}

struct SpatialCase {
    std::string line;
    std::string found;  // empty: the expect holds
};

void PrintTo(const SpatialCase& c, std::ostream* out) { *out << c.line; }

// A stand turned to face +x at (1, 0.5, 2): a 0.4 x 1 x 0.2 box with a 1.6 x 0.9 screen 0.8 m
// above its centre and a label above that; an inactive and a see-through mesh beneath it that do
// not count; an unturned crate at the origin; an object with no mesh; a UI box on the screen, its
// corner at (200, 300) pixels; a box leaning 2 degrees forward 0.1 m in front of the back wall.
// The room: a floor, a side wall 5 mm beyond the stand's centre, which it faces, and a back wall
// at z = 2.3.
class SpatialExpectTest : public SimFixture, public testing::WithParamInterface<SpatialCase> {
protected:
    SpatialExpectTest() {
        VirtualRoom room;
        room.surfaces = {
            RoomSurface{.name = "Floor", .size = {9, 9}},
            RoomSurface{.name = "Side", .centre = {1.005f, 1, 2.5f}, .normal = {-1, 0, 0}, .size = {3, 3}},
            RoomSurface{.name = "Back", .centre = {0, 1.6f, 2.3f}, .normal = {0, 0, -1}, .size = {4, 3}}};
        phone_.Tracking().SetRoom(std::move(room));
        AddScene("shapes", [](Engine::Scene& scene) {
            Engine::GameObject& stand = scene.CreateObject("Stand");
            stand.GetTransform().SetPosition({1, 0.5f, 2});
            stand.GetTransform().SetRotation(Engine::Math3D::Euler({0, 90, 0}));
            AddMesh(stand, Engine::MeshKind::Box, {0.4f, 1, 0.2f});
            Engine::GameObject& screen = stand.CreateChild("Screen");
            screen.GetTransform().SetLocalPosition({0, 0.8f, 0});
            AddMesh(screen, Engine::MeshKind::Quad, {1.6f, 0.9f, 1});
            Engine::GameObject& label = stand.CreateChild("Label");
            label.GetTransform().SetLocalPosition({0, 1.4f, 0});
            label.AddComponent<Engine::WorldText>().SetText("75\"");
            Engine::GameObject& off = stand.CreateChild("Off");
            AddMesh(off, Engine::MeshKind::Box, {9, 9, 9});
            off.SetActive(false);
            AddMesh(stand.CreateChild("Glass"), Engine::MeshKind::Box, {9, 9, 9}).SetColor(Engine::Color::Clear());
            AddMesh(scene.CreateObject("Crate"), Engine::MeshKind::Box, {0.3f, 0.3f, 0.3f});
            scene.CreateObject("Marker");
            Engine::GameObject& leaning = scene.CreateObject("Leaning");
            leaning.GetTransform().SetPosition({0, 1, 2.2f});
            leaning.GetTransform().SetRotation(Engine::Math3D::Euler({2, 0, 0}));
            MakeRect(MakeCanvas(scene), "Badge", {200, 300, 100, 50});
        });
    }
};

TEST_P(SpatialExpectTest, HoldsOrSaysWhatWasFound) {
    const auto& [line, found] = GetParam();
    ExpectOutcome("start shapes", line, found);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpatialExpectTest,
    testing::Values(SpatialCase{"expect near Stand 1 0.5 2 0.0001", ""},
                    SpatialCase{"expect near Screen 1 1.3 2 0.0001", ""},
                    SpatialCase{"expect near Crate 0 0 0.1 0.05", "is at (0.000, 0.000, 0.000), 0.100 m away"},
                    SpatialCase{"expect near Nope 0 0 0 1", "no active object named Nope"},
                    SpatialCase{"expect near Badge 200 300 0 0.5", ""},
                    SpatialCase{"expect near Badge 200 60 0 1", "is at (200.000, 300.000, 0.000), 240.000 px away"},
                    SpatialCase{"expect facing Stand 1 0 0 0.01", ""},
                    SpatialCase{"expect facing Stand 3 0 0 0.01", ""},
                    SpatialCase{"expect facing Stand 1 0 1 45.01", ""},
                    SpatialCase{"expect facing Crate 1 0 0 5", "faces (0.000, 0.000, 1.000), 90.0 degrees off"},
                    SpatialCase{"expect upright Stand 0.01", ""},
                    SpatialCase{"expect upright Leaning 2.01", ""},
                    SpatialCase{"expect upright Leaning 1.5",
                                "its up is (0.000, 0.999, 0.035), 2.00 degrees off upright"},
                    // The nearest wall the origin is over counts, and only a wall: the crate on the floor is on none.
                    SpatialCase{"expect on-wall Stand 0.006 0.01", ""},
                    SpatialCase{"expect on-wall Stand 0.004 1",
                                "is 0.0050 m off the wall Side, facing 0.00 degrees away from straight into it"},
                    SpatialCase{"expect on-wall Leaning 0.1001 2.01", ""},
                    SpatialCase{"expect on-wall Leaning 0.2 1",
                                "is 0.1000 m off the wall Back, facing 2.00 degrees away from straight into it"},
                    SpatialCase{"expect on-wall Crate 1 90", "is at (0.000, 0.000, 0.000), over no wall of the room"},
                    SpatialCase{"expect size Screen 1.6 0.9 0.0001", ""},
                    // Along the stand's own axes: the box from -0.5 to 0.5 up, the screen to 1.25.
                    SpatialCase{"expect size Stand 1.6 1.75 0.0001", ""},
                    SpatialCase{"expect size Stand 1.6 0.9 0.01", "measures 1.6000 x 1.7500 m"},
                    SpatialCase{"expect size Marker 1 1 1", "Marker has no visible mesh on it or beneath it"},
                    SpatialCase{"expect text Label \"75\\\"\"", ""}, SpatialCase{"expect text Stand \"75\\\"\"", ""},
                    SpatialCase{"expect text Crate \"75\\\"\"", "Crate has no active text on it or beneath it"}));

}  // namespace
}  // namespace Sim::Testing
