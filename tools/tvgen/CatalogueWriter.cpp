/*
 * Turns a television line into the JSON of its catalogue records, one for the line and one for
 * each size. The records refer to each other, to the listing picture and to the template by asset
 * path only, and the paths come from AssetPaths, which ContentWriter also uses to name the files,
 * so the two stay in step.
 */
#include "tools/tvgen/CatalogueWriter.h"

#include "tools/tvgen/AssetPaths.h"
#include "tools/tvgen/TelevisionModel.h"

#include <fmt/format.h>

#include <cmath>

namespace TvGen {
namespace {

constexpr float MetresPerInch = 0.0254f;

}  // namespace

Json CatalogueWriter::Line(const TelevisionLine& line) {
    Json devices = Json::array();
    // Keeps the order of line.sizes, so that order is the one the collection lists.
    for (const int inches : line.sizes) devices.push_back({{"asset", AssetPaths::Device(line.key, inches)}});
    return {{"type", "DeviceCollection"},
            {"fields",
             {{"index", line.index},
              {"modelName", line.modelName},
              {"description", line.description},
              {"series", line.series},
              {"resolution", line.resolution},
              {"sprite", {{"asset", AssetPaths::Line(line.key)}}},
              {"devices", devices}}}};
}

Json CatalogueWriter::Device(const TelevisionLine& line, int inches) {
    // Metres to centimetres, the unit the description prints.
    const glm::vec2 screen = TelevisionModel::ScreenSize(inches) * 100.0f;
    // Rounded to a tenth of a metre: 55 inches with a factor of 1.5 is 2.0955 m, times 10 rounds
    // to 21, giving 2.1.
    const float viewing = std::round(inches * MetresPerInch * line.viewingFactor * 10) / 10;
    const std::string description =
        fmt::format("{}-inch {} television. {} Screen {:.1f} x {:.1f} cm; best seen from about {:.1f} m.", inches,
                    line.resolution, line.sizeBlurb, screen.x, screen.y, viewing);
    return {{"type", "Device"},
            {"fields",
             {{"modelName", fmt::format("{} {}\"", line.modelName, inches)},
              {"description", description},
              {"size", inches},
              {"prefab", {{"asset", AssetPaths::Template(line.key, inches)}}},
              {"modelNumber", fmt::format("VT-{}{}{}", inches, line.series, line.modelSuffix)}}}};
}

}  // namespace TvGen
