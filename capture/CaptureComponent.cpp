#include "capture/CaptureComponent.h"

void CaptureComponent::CaptureScreenshot() { Capture(); }

void CaptureComponent::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("OnCapture", OnCapture);
}
