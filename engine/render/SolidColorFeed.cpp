#include "engine/render/SolidColorFeed.h"

#include "engine/render/FrameBuffer.h"

namespace Engine {

void SolidColorFeed::Draw(FrameBuffer& target) { target.Clear(color_.WithAlpha(1.0f)); }

}  // namespace Engine
