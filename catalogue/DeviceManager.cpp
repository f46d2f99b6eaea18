/*
 * Holds the scene's model lines and looks them up by exact name. On waking it reports the
 * catalogue's problems, then erases null entries so that lookups can dereference what is left.
 */
#include "catalogue/DeviceManager.h"

#include "catalogue/CatalogueCheck.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

void DeviceManager::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("deviceCollections", deviceCollections);
}

std::shared_ptr<DeviceCollection> DeviceManager::FindLine(const std::string& modelName) const {
    const auto found = std::find_if(deviceCollections.begin(), deviceCollections.end(),
                                    [&](const auto& line) { return line->ModelName() == modelName; });
    return found == deviceCollections.end() ? nullptr : *found;
}

void DeviceManager::Awake() {
    const Engine::GameObject& object = GetGameObject();
    // Awake runs only in a scene.
    const Engine::ContentLocation holder{"scene '" + object.GetScene()->Name() + "'", object.Path(),
                                         "DeviceManager.deviceCollections"};
    // The report comes before the drop, because entries already erased could not be reported.
    for (const std::string& problem : CatalogueCheck::Problems(deviceCollections, holder)) Engine::Log::Error(problem);
    DropMissingEntries();
}

void DeviceManager::DropMissingEntries() {
    // Null lines go first, as the loop below dereferences each line that remains.
    std::erase(deviceCollections, nullptr);
    for (const auto& line : deviceCollections) std::erase(line->devices, nullptr);
}
