/*
 * Builds a television from boxes and flat quads, in metres, with the origin at the centre of the
 * screen, y up and the viewer on the negative z side. The constructor fills the body and then has
 * AddStand fill the stand, passing it the panel's lower edge and the rear of the housing. The two
 * position methods measure the finished parts, so they follow changes in the dimensions: hanging
 * depends on the body alone and standing on the stand alone.
 */
#include "tools/tvgen/TelevisionModel.h"

#include "tools/tvgen/AssetPaths.h"

#include "engine/core/Math3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TvGen {
namespace {

constexpr float MetresPerInch = 0.0254f;
// Keeps the screen and the logo just in front of the panel's face.
constexpr float FaceGap = 0.0005f;
const Engine::Color LogoColor{0.74f, 0.75f, 0.78f};
const Engine::Color GrilleColor{0.06f, 0.06f, 0.07f};

// The lowest and highest extent of a part along one world axis, counting its yaw.
float Extent(const Part& part, int axis, float sign) {
    const glm::quat turn = Engine::Math3D::AngleAxis(part.yaw, Engine::Math3D::Up);
    // Multiplying by the sign lets one maximum serve both ends: with sign -1, heights 0.1 and 0.5
    // become -0.1 and -0.5, the larger is -0.1, and the return turns it back into 0.1.
    float best = -std::numeric_limits<float>::infinity();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the side on x, y and z, so 0 to 7 visits the eight
        // corners; 5 means +x, -y, +z.
        const glm::vec3 offset =
            0.5f * part.size * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const glm::vec3 point = part.position + turn * offset;
        best = std::max(best, sign * point[axis]);
    }
    return sign * best;
}

Part Box(std::string name, glm::vec3 size, glm::vec3 position, Engine::Color color, float yaw = 0) {
    return {std::move(name), Engine::MeshKind::Box, size, position, color, yaw, ""};
}

// A box whose top is at `top` and bottom at `bottom`.
Part Upright(std::string name, float width, float depth, float bottom, float top, glm::vec2 xz, Engine::Color color) {
    return Box(std::move(name), {width, top - bottom, depth}, {xz.x, (top + bottom) / 2, xz.y}, color);
}

}  // namespace

glm::vec2 TelevisionModel::ScreenSize(int inches) {
    // Splits the diagonal in the ratio 16 to 9: 55 inches is 1.397 m, which gives about 1.218 by
    // 0.685.
    const double diagonal = inches * double(MetresPerInch);
    const double root = std::sqrt(337.0);  // 16 x 16 + 9 x 9
    return {float(diagonal * 16 / root), float(diagonal * 9 / root)};
}

TelevisionModel::TelevisionModel(const TelevisionLine& line, int inches) {
    const TelevisionLook& look = line.look;
    const glm::vec2 screen = ScreenSize(inches);
    const float w = screen.x, h = screen.y, p = look.panelDepth;
    const float front = -p / 2 - FaceGap;

    // The panel must stay first, as the listing picture takes its scale from the front of this
    // list. Its centre shifts by half the difference of bezel and chin so that the screen stays at
    // the origin: for Lumen, 2.5 mm down.
    body_.push_back(Box("Panel", {w + 2 * look.bezel, h + look.bezel + look.chin, p},
                        {0, (look.bezel - look.chin) / 2, 0}, look.frame));
    body_.push_back({"Screen",
                     Engine::MeshKind::Quad,
                     {w, h, 0},
                     {0, 0, front},
                     Engine::Color::White(),
                     0,
                     AssetPaths::ScreenPicture(line.key),
                     true});
    // The width is 5 percent of the screen's, at most 6 cm. Being 1 mm thick and centred half a
    // millimetre out, the logo has its back exactly on the panel's face.
    body_.push_back(Box("Logo", {std::min(0.06f, 0.05f * w), look.chin * 0.3f, 0.001f},
                        {0, -h / 2 - look.chin / 2, front}, LogoColor));
    // The housing starts 45 percent of the screen height below the centre, whatever its own
    // height. For Lumen it ends at 0.29 of the height above it, so it sits low on the panel.
    const glm::vec2 back = look.backSpan * screen;
    body_.push_back(Box("Back", {back.x, back.y, look.backDepth},
                        {0, -0.45f * h + back.y / 2, p / 2 + look.backDepth / 2}, look.back));
    AddStand(look, w, -h / 2 - look.chin, p / 2 + look.backDepth);
}

void TelevisionModel::AddStand(const TelevisionLook& look, float w, float panelBottom, float rear) {
    // For a 55 inch Lumen the panel ends at -0.357, and a clearance of 0.075 puts the floor at
    // -0.432.
    const float floor = panelBottom - look.clearance;
    const float middle = rear / 2 - look.panelDepth / 2;  // halfway between the screen's face and the back
    const Engine::Color& c = look.standColor;
    // An upright from the floor up against the panel's back.
    const auto behindPanel = [&](std::string name, float width, float depth, float top, float x) {
        return Upright(std::move(name), width, depth, floor, top, {x, look.panelDepth / 2 + depth / 2}, c);
    };
    // Adds the parts that come in mirrored pairs; the second switch adds the single ones. A new
    // style needs a case in both.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "Left" : "Right";
        switch (look.stand) {
            case StandStyle::SplayedFeet:
                stand_.push_back(behindPanel(name + "Leg", 0.03f, 0.022f, panelBottom + 0.04f, side * 0.40f * w));
                // The side's sign mirrors the yaw as well as the position. These feet are the
                // parts that are turned, so measuring them has to take the yaw into account.
                stand_.push_back(Box(name + "Foot", {0.035f, 0.014f, 0.28f}, {side * 0.40f * w, floor + 0.007f, middle},
                                     c, side * 18.0f));
                break;
            case StandStyle::TwinPosts:
                stand_.push_back(behindPanel(name + "Post", 0.022f, 0.022f, panelBottom + 0.05f, side * 0.17f * w));
                break;
            case StandStyle::BlockFeet:
                stand_.push_back(
                    Upright(name + "Foot", 0.07f, 0.20f, floor, panelBottom + 0.02f, {side * 0.38f * w, middle}, c));
                break;
            case StandStyle::Soundbar:
                stand_.push_back(
                    Upright(name + "Foot", 0.08f, 0.09f, floor, floor + 0.02f, {side * 0.3f * w, middle}, c));
                break;
            case StandStyle::LowPlate:
            case StandStyle::Column: break;
        }
    }
    switch (look.stand) {
        case StandStyle::LowPlate:
            stand_.push_back(behindPanel("Neck", 0.16f, 0.03f, panelBottom + 0.03f, 0));
            // The plate grows with the screen up to 0.9 m: 0.79 at 65 inches, while 75 would give
            // 0.91 and is capped.
            stand_.push_back(Upright("Plate", std::min(0.55f * w, 0.9f), 0.26f, floor, floor + 0.012f, {0, middle}, c));
            break;
        case StandStyle::TwinPosts:
            stand_.push_back(Upright("Bar", 0.5f * w, 0.30f, floor, floor + 0.022f, {0, middle}, c));
            break;
        case StandStyle::Column:
            // Rises 10 cm past the panel's lower edge, with its back 5 mm short of the housing's
            // rear.
            stand_.push_back(Upright("Column", 0.09f, 0.05f, floor, panelBottom + 0.1f, {0, rear - 0.03f}, c));
            stand_.push_back(Upright("Base", 0.36f, 0.30f, floor, floor + 0.016f, {0, middle}, c));
            break;
        case StandStyle::Soundbar: {
            // The bar's front is flush with the panel's. It rests on feet 2 cm high and reaches up
            // to the panel, so a clearance of 0.095 leaves a bar 0.075 high.
            const float barFront = -look.panelDepth / 2;
            stand_.push_back(
                Upright("Soundbar", 0.88f * w, 0.11f, floor + 0.02f, panelBottom, {0, barFront + 0.055f}, c));
            const float barHeight = panelBottom - floor - 0.02f;
            stand_.push_back({"Grille",
                              Engine::MeshKind::Quad,
                              {0.86f * w, 0.7f * barHeight, 0},
                              {0, floor + 0.02f + barHeight / 2, barFront - FaceGap},
                              GrilleColor,
                              0,
                              ""});
            break;
        }
        case StandStyle::SplayedFeet:
        case StandStyle::BlockFeet: break;
    }
}

glm::vec3 TelevisionModel::VerticalPosition() const {
    // Moves the set towards the viewer by its rearmost point, so that the back touches the wall.
    // For Lumen that is 0.013 + 0.046, giving z = -0.059.
    float rear = -std::numeric_limits<float>::infinity();
    for (const Part& part : body_) rear = std::max(rear, Extent(part, 2, 1));
    return {0, 0, -rear};
}

glm::vec3 TelevisionModel::HorizontalPosition() const {
    // Lifts the set until its lowest stand part rests at height 0, by 0.432 for a 55 inch Lumen.
    // Each style adds at least one part; with an empty stand the result would be infinite.
    float lowest = std::numeric_limits<float>::infinity();
    for (const Part& part : stand_) lowest = std::min(lowest, Extent(part, 1, -1));
    return {0, -lowest, 0};
}

}  // namespace TvGen
