#include "capture/WrenSharePlugin.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"

#include <vector>

namespace {

constexpr std::string_view FileScheme = "file://";

void CallShareHelper(const std::string& method, std::vector<Engine::NativeArg> args) {
    auto& bridge = Engine::Platform::Get<Engine::NativeBridge>();
    const Engine::NativeObject helper =
        bridge.Construct(std::string(WrenSharePlugin::ShareClass), {bridge.CurrentActivity()});
    bridge.Call(helper, method, args);
}

}  // namespace

void WrenSharePlugin::_shareURL(const std::string& url) { _shareURLWithText(std::nullopt, url); }

void WrenSharePlugin::_shareURLWithText(const std::optional<std::string>& text, const std::string& url) {
    // An empty text is still passed as a string; only an absent one becomes null.
    const Engine::NativeArg textArg = text ? Engine::NativeArg(*text) : Engine::NativeArg(nullptr);
    CallShareHelper("share", {std::string(), textArg, FilePath(url), std::string(), 1});
}

void WrenSharePlugin::_Save(const std::string& /*text*/, const std::string& url) {
    CallShareHelper("addToPublicMediaAndView", {FilePath(url)});
}

std::string WrenSharePlugin::FilePath(std::string_view url) {
    // Only the scheme goes: the same text further on is part of the path (a folder named so).
    if (url.starts_with(FileScheme)) url.remove_prefix(FileScheme.size());
    return std::string(url);
}
