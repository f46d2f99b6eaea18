#include "ar/GuidanceLayout.h"

#include "ar/SetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

#include <algorithm>

namespace {

constexpr float Gap = 0.08f;  // metres from the set to the first row's plate
constexpr float RowGap = 0.03f;
// Off the surface, in front of the set's shadow and of the size hint's outline (5 mm out), whose
// bottom bar would otherwise cross a row it reaches; the plate lies 2 mm behind its text.
constexpr float Lift = 0.008f;
// Rows are as tall as two lines of text and their plate's margin, in ems.
constexpr float RowEms = 3.0f;
// The plate's size in ems: a character's advance, a line's height, the margin around the text.
constexpr float AdvanceEms = 0.6f;
constexpr float LineEms = 1.2f;
constexpr float MarginEms = 0.5f;

// Characters of the longest line (UTF-8 continuation bytes not counted), and the number of lines.
std::pair<int, int> Extent(const std::string& text) {
    int longest = 0, current = 0, lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    return {longest, lines};
}

}  // namespace

void GuidanceLayout::Place(Engine::Transform& label, const SetBounds& set, bool standing, int row) {
    const float em = label.GetGameObject().GetComponent<Engine::WorldText>()->Size();
    const float offset = Gap + (RowEms * em + RowGap) * (static_cast<float>(row) + 0.5f);
    const glm::vec3 centre = set.Center();
    if (standing) {
        // Face up, its top away from the viewer in front of the set.
        label.SetLocalPosition({centre.x, Lift, set.min.z - offset});
        label.SetLocalRotation(Engine::Math3D::LookRotation({0, -1, 0}, Engine::Math3D::Forward));
    } else {
        label.SetLocalPosition({centre.x, set.min.y - offset, -Lift});
        label.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void GuidanceLayout::Write(Engine::WorldText& label, std::string text) {
    const auto [characters, lines] = Extent(text);
    label.SetText(std::move(text));
    Engine::GameObject* plate = label.GetGameObject().Find("Plate");
    Engine::MeshRenderer* mesh = plate ? plate->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!mesh) return;
    const float em = label.Size();
    mesh->SetSize({em * (AdvanceEms * static_cast<float>(characters) + 2 * MarginEms),
                   em * (LineEms * static_cast<float>(lines) + 2 * MarginEms), 0});
}
