/*
 * Forwards each call to the AppHost installed at that moment; with none installed, the lookup
 * throws InvalidOperationError.
 */
#include "engine/device/Application.h"

#include "engine/device/AppHost.h"
#include "engine/device/Platform.h"

namespace Engine {

void Application::Quit() { Platform::Get<AppHost>().Quit(); }
void Application::OpenURL(const std::string& url) { Platform::Get<AppHost>().OpenURL(url); }
std::string Application::PersistentDataPath() { return Platform::Get<AppHost>().PersistentDataPath(); }
// The Engine:: qualifier is needed because plain Platform names this member function here.
RuntimePlatform Application::Platform() { return Engine::Platform::Get<AppHost>().Platform(); }

}  // namespace Engine
