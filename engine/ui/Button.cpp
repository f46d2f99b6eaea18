#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnTap() { OnClick.Invoke(); }

}  // namespace Engine::UI
