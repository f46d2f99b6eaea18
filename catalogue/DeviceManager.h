#pragma once

#include "catalogue/DeviceCollection.h"

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

// The scene's one holder of the catalogue: the model lines, in authored order (the listing orders
// by Index instead). Pages find it as the first active DeviceManager of the loaded scene.
class DeviceManager : public Engine::Component {
public:
    const std::vector<std::shared_ptr<DeviceCollection>>& DeviceCollections() const { return deviceCollections; }
    // The first line whose ModelName is `modelName`, or null.
    std::shared_ptr<DeviceCollection> FindLine(const std::string& modelName) const;

    // "deviceCollections".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Reports what the authored catalogue gets wrong as error lines, once, when the scene loads,
    // and drops the entries that name no line or no device. The rest stays as authored: the pages
    // say what they do about a missing name or size.
    void Awake() override;

private:
    void DropMissingEntries();

    std::vector<std::shared_ptr<DeviceCollection>> deviceCollections;
};
