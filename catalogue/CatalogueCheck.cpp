#include "catalogue/CatalogueCheck.h"

#include "catalogue/DeviceConstants.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/content/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

namespace {

using Engine::ContentLocation;

std::string FileOf(const Engine::DataAsset& asset) {
    if (asset.AssetPath().empty()) return Engine::DataAssetTypes::NameOf(asset) + " made in code";
    return Engine::ContentFolder::FileFor(asset.AssetPath(), std::type_index(typeid(asset))).string();
}

class Checker {
public:
    std::vector<std::string> problems;

    void CheckLines(const std::vector<std::shared_ptr<DeviceCollection>>& lines, const ContentLocation& holder) {
        if (lines.empty()) Add(holder, "holds no model line; pages opened without a line name use the first one");
        // The first line of each name, by its place in the array.
        std::map<std::string, std::size_t, std::less<>> firstByName;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i]) {
                Add(holder.WithField(fmt::format("{}[{}]", holder.field, i)),
                    "null: names no model line; it is left out");
                continue;
            }
            DeviceCollection& line = *lines[i];
            const ContentLocation where{FileOf(line), "", ""};
            CheckLine(line, where);
            if (line.ModelName().empty()) continue;  // missing, and said so
            auto [first, isFirst] = firstByName.emplace(line.ModelName(), i);
            if (!isFirst) {
                Add(where.WithField("DeviceCollection.modelName"),
                    fmt::format("\"{}\" is the name of {}[{}] ({}) too; lookups by name take the first",
                                line.ModelName(), holder.field, first->second, FileOf(*lines[first->second])));
            }
        }
    }

private:
    void Add(const ContentLocation& where, const std::string& problem) { problems.push_back(where.Describe(problem)); }

    // Says which fields the file leaves out; returns them.
    std::vector<std::string> CheckAuthored(Engine::DataAsset& asset, const std::string& type,
                                           const ContentLocation& where) {
        std::vector<std::string> leftOut = asset.FieldsLeftOut();
        for (const auto& field : leftOut) Add(where.WithField(type + "." + field), "missing: the file does not set it");
        return leftOut;
    }

    static bool Contains(const std::vector<std::string>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    void CheckLine(DeviceCollection& line, const ContentLocation& where) {
        if (!checked_.insert(&line).second) return;  // listed twice: said once
        const std::vector<std::string> leftOut = CheckAuthored(line, "DeviceCollection", where);
        // A sprite the file leaves out was reported by CheckAuthored; this catches one that is set
        // but null.
        if (!line.Sprite() && !Contains(leftOut, "sprite")) {
            Add(where.WithField("DeviceCollection.sprite"), "null: the line has no picture");
        }
        // Already reported as missing, so the empty list is not reported a second time.
        if (Contains(leftOut, "devices")) return;

        const ContentLocation devicesField = where.WithField("DeviceCollection.devices");
        if (line.Devices().empty()) {
            Add(devicesField, fmt::format("no sizes: a line needs at least one device, and one of {} inches",
                                          DeviceConstants::SizeToSellMin));
            // Stops here because the message above already asks for the required size.
            return;
        }
        std::map<int, std::size_t> firstBySize;
        for (std::size_t i = 0; i < line.Devices().size(); ++i) {
            const ContentLocation element = where.WithField(fmt::format("DeviceCollection.devices[{}]", i));
            const std::shared_ptr<Device>& device = line.Devices()[i];
            if (!device) {
                Add(element, "null: names no device; it is left out of the line");
                continue;
            }
            CheckDevice(*device);
            // Sizes 75, 85, 75 give the map 75 at 0 and 85 at 1; the third entry is then reported
            // against devices[0].
            auto [first, isFirst] = firstBySize.emplace(device->Size(), i);
            if (!isFirst) {
                Add(element, fmt::format("a second device of size {} (devices[{}] is the first); lookups by size take "
                                         "the first",
                                         device->Size(), first->second));
            }
        }
        // 75 is also the size the listing's main button opens and the pages' fallback size.
        if (!firstBySize.empty() && !firstBySize.contains(DeviceConstants::SizeToSellMin)) {
            Add(devicesField, fmt::format("no device of size {}: the listing's main button opens it, and the AR and "
                                          "where-to-buy pages fall back to it",
                                          DeviceConstants::SizeToSellMin));
        }
    }

    void CheckDevice(Device& device) {
        if (!checked_.insert(&device).second) return;  // shared by two lines
        const ContentLocation where{FileOf(device), "", ""};
        const std::vector<std::string> leftOut = CheckAuthored(device, "Device", where);
        const int size = device.Size();
        if ((size < DeviceConstants::SizeMin || size > DeviceConstants::SizeMax) && !Contains(leftOut, "size")) {
            Add(where.WithField("Device.size"), fmt::format("{} is no screen size: a television's is {} to {} inches",
                                                            size, DeviceConstants::SizeMin, DeviceConstants::SizeMax));
        }
        if (!device.Prefab() && !Contains(leftOut, "prefab")) {
            Add(where.WithField("Device.prefab"), "null: the device has no 3D model to place");
        }
    }

    // Lines and devices share this set through their base class. The pointers own nothing; the
    // caller's list keeps the assets alive during the run.
    std::set<const Engine::DataAsset*> checked_;
};

}  // namespace

std::vector<std::string> CatalogueCheck::Problems(const std::vector<std::shared_ptr<DeviceCollection>>& lines,
                                                  const ContentLocation& holder) {
    Checker checker;
    checker.CheckLines(lines, holder);
    // A member is not moved implicitly on return, so std::move avoids copying the list.
    return std::move(checker.problems);
}
