/*
 * Shows a frame once it is due, then picks the next index and due time, so those two change
 * together.
 */
#include "ar/ScanAnimation.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void ScanAnimation::Start() {
    image = GetComponent<Engine::UI::Image>();
    secondsPerImage = 1.0 / fps;
}

void ScanAnimation::FixedUpdate() {
    if (Engine::Time::SinceStart() >= nextImageTime) NextFrame();
}

void ScanAnimation::NextFrame() {
    // No frames: nothing to show. One frame: it stays, since there is nowhere to turn back from.
    const int count = sprites ? static_cast<int>(sprites->Sprites().size()) : 0;
    if (count == 0) return;
    if (image) image->SetSprite(sprites->Sprites()[currentFrame]);
    if (currentFrame >= count - 1) {
        direction = -direction;
    } else if (currentFrame <= 0 && direction == -1) {
        direction = 1;
    }
    // With four frames, showing index 3 has just turned the direction to -1, so index 2 follows
    // and the end frame is not shown twice.
    if (count > 1) currentFrame += direction;
    // Counted from now, so a late step delays the later frames instead of skipping any.
    nextImageTime = Engine::Time::SinceStart() + secondsPerImage;
}

void ScanAnimation::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("sprites", sprites);
    visitor.Field("fps", fps);
}
