#include "capture/CaptureComponent.h"

#include "stores/PermissionsComponent.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

void CaptureComponent::CaptureScreenshot() {
    ::PermissionsComponent* permissions = Engine::FindFirstActive(PermissionsComponent);
    if (!permissions) {
        ReportMissing("no PermissionsComponent is set and the scene has none");
        return;
    }
    // The permission may come long after this call; the capture is made only if this component is still there.
    permissions->GetPermission(::PermissionsComponent::StoragePermission, [self = Engine::Ref<CaptureComponent>(this)] {
        if (self) self->Capture();
    });
}

void CaptureComponent::ReportMissing(std::string_view what) const {
    Engine::Log::Error(
        fmt::format("{} on \"{}\": {}", Engine::ComponentTypes::NameOf(*this), GetGameObject().Name(), what));
}

void CaptureComponent::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("PermissionsComponent", PermissionsComponent);
    visitor.Field("OnCapture", OnCapture);
}
