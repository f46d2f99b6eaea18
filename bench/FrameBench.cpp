// Cost of drawing a whole frame of a representative screen through the scene renderer (layout,
// camera feed, canvas) with each backend, against the cheapest possible frame: one clear and one
// copy of a buffer of the screen's size, timed in the same iterations. Goal: under 6 times that
// baseline in software, under 1 with OpenGL ES.
#include "bench/ClearCopyBaseline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/ScreenDevice.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

// Builds a static listing screen of UI objects in a scene and times how long a scene renderer
// takes to draw it into an off-screen target. The benchmark installs a fixed-size screen device,
// fills the scene, makes the renderer for the requested backend and draws one untimed frame. It
// then hands the same draw to the shared timing helper, which sets it against the clear and copy.
// Nothing changes the scene between frames, so each timed frame repeats the same work.
constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 2340;

class PhoneScreen : public ScreenDevice {
public:
    int Width() const override { return ScreenWidth; }
    int Height() const override { return ScreenHeight; }
    ScreenOrientation Orientation() const override { return ScreenOrientation::Portrait; }
    // The safe area is the whole screen, so there is no notch or bar to inset for.
    Rect SafeArea() const override { return {0, 0, ScreenWidth, ScreenHeight}; }
    float Dpi() const override { return 420; }
};

// A picture with detail everywhere, so that scaling it really samples.
std::shared_ptr<Picture> Detailed(int width, int height, int seed) {
    auto image = std::make_shared<Picture>(width, height);
    // Red follows x and green follows y, each ending just below 255: at width 720 the last column
    // gives 719 * 255 / 720 = 254. The seed shifts only the blue pattern, which is enough to make
    // pictures of one size differ.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height),
                             static_cast<std::uint8_t>(((x + seed) ^ y) & 0xFF), 255});
    return image;
}

RectTransform& Place(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
                     glm::vec2 offsetMax) {
    // Dereferenced unchecked, so the object must have a RectTransform; the callers here pass
    // objects created with Kind::UI.
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

UI::Text& AddText(GameObject& parent, const std::string& name, const std::string& content, int size,
                  UI::TextAlignment alignment, const Color& color) {
    // The text gets a child of its own that fills the parent, so several texts can share one
    // parent and be kept apart by alignment alone, as an entry's name and sizes are.
    GameObject& object = parent.CreateChild(name, GameObject::Kind::UI);
    Place(object, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& text = object.AddComponent<UI::Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetColor(color);
    return text;
}

// A listing screen as the app builds its views: a full-screen picture, a header, a dozen labelled
// buttons in rows and a list of six entries with a picture, a title and a size each, arranged by
// layout containers.
void BuildListingScreen(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas", GameObject::Kind::UI);
    canvas.AddComponent<UI::Canvas>();

    GameObject& background = canvas.CreateChild("Background", GameObject::Kind::UI);
    Place(background, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // 720 x 1560 stretched to 1080 x 2340 is a factor of 1.5 both ways, so the picture is
    // resampled but not distorted.
    background.AddComponent<UI::Image>().SetSprite(Detailed(720, 1560, 0));

    GameObject& header = canvas.CreateChild("Header", GameObject::Kind::UI);
    Place(header, {0, 1}, {1, 1}, {0, -160}, {0, 0});
    header.AddComponent<UI::Image>().SetColor(Color(0.08f, 0.08f, 0.12f, 0.85f));
    AddText(header, "Title", "Vantora TV", 64, UI::TextAlignment::MiddleCenter, Color::White());

    GameObject& buttons = canvas.CreateChild("Buttons", GameObject::Kind::UI);
    // The band is 740 - 160 = 580 high, which the rows fill exactly: 4 * 110, plus 3 gaps of 20,
    // plus 40 of padding above and below.
    Place(buttons, {0, 1}, {1, 1}, {0, -740}, {0, -160});
    auto& rows = buttons.AddComponent<UI::VerticalLayoutGroup>();
    rows.SetPadding({40, 40, 40, 40});
    rows.SetSpacing(20);
    rows.SetChildControlWidth(true);
    rows.SetChildForceExpandHeight(false);
    const char* labels[] = {"55\"", "65\"", "75\"", "85\"", "98\"",  "All sizes",
                            "4K",   "8K",   "QLED", "Wall", "Stand", "Filter"};
    for (int row = 0; row < 4; ++row) {
        GameObject& line = buttons.CreateChild(fmt::format("Row {}", row), GameObject::Kind::UI);
        // Only the height counts here, since the column controls the width and leaves the height
        // alone.
        line.GetRectTransform()->SetSizeDelta({0, 110});
        auto& columns = line.AddComponent<UI::HorizontalLayoutGroup>();
        columns.SetSpacing(20);
        columns.SetChildControlWidth(true);
        columns.SetChildControlHeight(true);
        for (int column = 0; column < 3; ++column) {
            GameObject& button = line.CreateChild(fmt::format("Button {}", column), GameObject::Kind::UI);
            button.AddComponent<UI::Image>().SetColor(Color(0.12f, 0.35f, 0.75f, 0.9f));
            button.AddComponent<UI::Button>();
            // Row 3, column 2 reads index 11, the last label, so the loop bounds and the label
            // array must change together.
            AddText(button, "Label", labels[row * 3 + column], 40, UI::TextAlignment::MiddleCenter, Color::White());
        }
    }

    GameObject& list = canvas.CreateChild("List", GameObject::Kind::UI);
    Place(list, {0, 0}, {1, 1}, {0, 0}, {0, -740});
    auto& entries = list.AddComponent<UI::VerticalLayoutGroup>();
    entries.SetPadding({40, 40, 20, 40});
    entries.SetSpacing(16);
    entries.SetChildControlWidth(true);
    entries.SetChildForceExpandHeight(false);
    for (int i = 0; i < 6; ++i) {
        GameObject& entry = list.CreateChild(fmt::format("Entry {}", i), GameObject::Kind::UI);
        entry.GetRectTransform()->SetSizeDelta({0, 240});
        entry.AddComponent<UI::Image>().SetColor(Color(1, 1, 1, 0.92f));
        entry.AddComponent<UI::Button>();

        GameObject& thumb = entry.CreateChild("Picture", GameObject::Kind::UI);
        // Both x anchors are 0, so the offsets give a fixed width of 340 - 20 = 320. The height is
        // the entry's 240 less 20 at each end, which makes 320 x 200, the size of the picture set
        // below.
        Place(thumb, {0, 0}, {0, 1}, {20, 20}, {340, -20});
        auto& picture = thumb.AddComponent<UI::Image>();
        picture.SetSprite(Detailed(320, 200, i * 37));
        picture.SetPreserveAspect(true);

        GameObject& texts = entry.CreateChild("Texts", GameObject::Kind::UI);
        // Starts 30 to the right of the picture's edge at 340.
        Place(texts, {0, 0}, {1, 1}, {370, 20}, {-20, -20});
        AddText(texts, "Name", fmt::format("Vantora QLED Series {}", i + 1), 44, UI::TextAlignment::UpperLeft,
                Color(0.1f, 0.1f, 0.1f));
        // The first entry reads 55, 65 and 75 inches, the last 80, 90 and 100.
        AddText(texts, "Sizes", fmt::format("{}\" {}\" {}\"", 55 + i * 5, 65 + i * 5, 75 + i * 5), 36,
                UI::TextAlignment::LowerLeft, Color(0.8f, 0.1f, 0.2f));
    }
}

void BM_ListingFrame(benchmark::State& state, BackendKind kind) {
    // Locals are destroyed in reverse order, so the screen outlives the installation it is
    // registered with.
    PhoneScreen screen;
    DeviceInstallation devices;
    devices.Add<ScreenDevice>(screen);
    Scene scene("bench");
    BuildListingScreen(scene);
    const auto renderer =
        Bench::MadeOrSkipped(state, [kind] { return std::make_unique<SceneRenderer>(MakeBackend(kind)); });
    // Null means this backend could not be made and the run has been marked as skipped, so nothing
    // may be drawn.
    if (!renderer) return;
    // The target comes from the renderer's own backend and is declared after the renderer, so it
    // is released first.
    const auto frame = renderer->Backend().CreateTarget(ScreenWidth, ScreenHeight, TargetDepth::Kept);
    renderer->DrawFrame(scene, *frame);  // warms the glyph cache and the textures: steady frames are the goal
    Bench::TimeAgainstClearCopy(
        state, ScreenWidth, ScreenHeight, renderer->Backend(), [&] { renderer->DrawFrame(scene, *frame); },
        "listing frame", Bench::Goals{.software = 6, .gles = 1}.For(kind));
}
VANTORA_BENCHMARK_EACH_BACKEND(BM_ListingFrame);

}  // namespace
}  // namespace Engine
