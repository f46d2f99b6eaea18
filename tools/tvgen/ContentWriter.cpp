/*
 * Regenerates the content files of the television lines. WriteAll empties the owned folders, then
 * draws each line's screen picture once, using it both as an asset and inside the listing picture,
 * before writing the line's JSON and two JSON files per size. All writing goes through Output,
 * which turns asset paths into files and counts them.
 */
#include "tools/tvgen/ContentWriter.h"

#include "tools/tvgen/AssetPaths.h"
#include "tools/tvgen/CatalogueWriter.h"
#include "tools/tvgen/JsonText.h"
#include "tools/tvgen/ProductArt.h"
#include "tools/tvgen/ScreenArt.h"
#include "tools/tvgen/TelevisionModel.h"
#include "tools/tvgen/TemplateWriter.h"

#include "catalogue/DeviceConstants.h"
#include "engine/content/PngCodec.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace TvGen {
namespace {

namespace fs = std::filesystem;

class Output {
public:
    explicit Output(const fs::path& root) : root_(root) {}

    void Json(const std::string& asset, const TvGen::Json& value) {
        const fs::path file = Prepare("resources", asset, ".json");
        std::ofstream out(file, std::ios::binary);
        out << JsonText::Format(value);
        // A stream that failed to open stays failed through the insertion, so this one test covers
        // opening as well as writing.
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }

    void Picture(const std::string& asset, const Engine::Picture& image) {
        Engine::PngCodec::WriteFile(image, Prepare("sprites", asset, ".png"));
    }

    int Written() const { return written_; }

private:
    // Asset paths may contain folders of their own, so the parent is created each time: resources,
    // Catalogue/K/K55 and .json give root/resources/Catalogue/K/K55.json. The count rises here,
    // before the caller writes the file.
    fs::path Prepare(const char* folder, const std::string& asset, const char* extension) {
        const fs::path file = root_ / folder / (asset + extension);
        fs::create_directories(file.parent_path());
        ++written_;
        return file;
    }

    // Held by reference, so the root path must outlive this object; WriteAll passes its own
    // member.
    const fs::path& root_;
    int written_ = 0;
};

}  // namespace

int ContentWriter::WriteAll() const {
    // This has to come before the first write, or it would delete new files. A folder that does
    // not exist yet is no error for remove_all, so a first run works too.
    for (const char* folder : AssetPaths::Folders) fs::remove_all(root_ / folder);
    Output output(root_);
    for (const TelevisionLine& line : TelevisionLines()) {
        const Engine::Picture screen = ScreenArt::Draw(line.look.screen);
        output.Picture(AssetPaths::ScreenPicture(line.key), screen);
        // The listing shows the size every line sells.
        output.Picture(AssetPaths::Line(line.key),
                       ProductArt::Draw(TelevisionModel(line, DeviceConstants::SizeToSellMin), screen));
        output.Json(AssetPaths::Line(line.key), CatalogueWriter::Line(line));
        for (const int inches : line.sizes) {
            output.Json(AssetPaths::Device(line.key, inches), CatalogueWriter::Device(line, inches));
            output.Json(AssetPaths::Template(line.key, inches),
                        TemplateWriter::Template(TelevisionModel(line, inches)));
        }
    }
    return output.Written();
}

}  // namespace TvGen
