#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenCover.h"
#include "tests/ui/UiFixture.h"

#include <functional>
#include <vector>

namespace Engine::UI {
namespace {

using Testing::UiWorld;

// A canvas with a panel and, in it, a button's picture reaching out past the panel's right edge.
class CoveredScreen : public UiWorld {
public:
    CoveredScreen()
        : root(MakeCanvas()),
          panel(MakeImage(root, "Panel", {100, 100, 400, 200})),
          button(MakeImage(panel, "Button", {300, 50, 200, 100})) {}

    static GameObject& MakeImage(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& object = MakeBox(parent, name, rect);
        object.AddComponent<Image>();
        return object;
    }

    std::vector<Rect> Cover() {
        LayoutSystem::Apply(scene);
        std::vector<Rect> rects;
        ScreenCover::Collect(scene, rects);
        return rects;
    }

    GameObject& root;
    GameObject& panel;
    GameObject& button;
};

TEST(ScreenCoverTest, CoversWhatTheUIDraws) {
    const Rect panel{100, 100, 400, 200}, button{400, 150, 200, 100};
    const struct {
        const char* name;
        std::function<void(CoveredScreen&)> change;
        std::vector<Rect> cover;
    } cases[] = {
        {"both", {}, {panel, button}},
        {"a mask on the panel clips the button",
         [](CoveredScreen& s) { s.panel.AddComponent<RectMask>(); },
         {panel, {400, 150, 100, 100}}},
        {"a clear picture draws nothing",
         [](CoveredScreen& s) { s.panel.GetComponent<Image>()->SetColor(Color::Clear()); },
         {button}},
        {"a group faded out", [](CoveredScreen& s) { s.panel.AddComponent<CanvasGroup>().SetAlpha(0); }, {}},
        {"a group that lets touches through still draws",
         [](CoveredScreen& s) { s.panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         {panel, button}},
        {"an inactive button", [](CoveredScreen& s) { s.button.SetActive(false); }, {panel}},
        {"a disabled picture", [](CoveredScreen& s) { s.panel.GetComponent<Image>()->SetEnabled(false); }, {button}},
        {"pictures outside any canvas",
         [](CoveredScreen& s) {
             CoveredScreen::MakeImage(s.scene.CreateObject("Loose", GameObject::Kind::UI), "Cover", {0, 0, 50, 50});
         },
         {panel, button}},
    };
    for (const auto& c : cases) {
        CoveredScreen screen;
        if (c.change) c.change(screen);
        EXPECT_EQ(screen.Cover(), c.cover) << c.name;
    }
}

}  // namespace
}  // namespace Engine::UI
